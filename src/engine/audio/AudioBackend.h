#pragma once
// AudioBackend: what the audio system asks of a sound device. Each AudioSource owns one voice: the
// voice plays the source's own clip, and one-shots started on it overlap that clip. Volume and mute
// are per voice and apply to its clip and its one-shots alike.

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = int;

struct VoiceSettings {
    float volume = 1;  // 0..1
    bool mute = false;
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts clip from its beginning as the voice's own sound, replacing the previous one
    // (one-shots already playing go on). settings are the voice's current ones.
    virtual void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    // Stops the voice's own sound and its one-shots.
    virtual void Stop(VoiceId voice) = 0;
    // Holds / resumes everything the voice plays, keeping positions.
    virtual void Pause(VoiceId voice) = 0;
    virtual void UnPause(VoiceId voice) = 0;
    // Plays clip once on the voice at volumeScale times the voice volume, beside its own sound.
    virtual void PlayOneShot(VoiceId voice, const AudioClip& clip, float volumeScale,
                             const VoiceSettings& settings) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMute(VoiceId voice, bool mute) = 0;
    // Looping of the voice's own sound, also while it plays.
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // True while the voice's own sound plays (not paused, not ended).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the voice's own sound (0 when stopped).
    virtual float Time(VoiceId voice) const = 0;
    // The source is gone: stop the voice and forget it.
    virtual void Release(VoiceId voice) = 0;
    // Once per frame, at its start, with the real seconds of the frame.
    virtual void Advance(float /*unscaledDt*/) {}
    // Closes the device; later calls do nothing.
    virtual void Shutdown() {}
};

}  // namespace engine
