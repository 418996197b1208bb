#pragma once
// SDL_mixer audio: every voice plays on mixer channels (its own clip on one, each one-shot on
// another), so volume and mute stay per source for music and effects alike.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine::sdl {

// Opens the audio device (44.1 kHz stereo) through SDL_mixer. nullptr, with an error logged, when no
// device opens (no sound card and no SDL_AUDIODRIVER=dummy); the caller keeps the silent backend.
std::unique_ptr<engine::AudioBackend> CreateMixerAudioBackend();

}  // namespace engine::sdl
