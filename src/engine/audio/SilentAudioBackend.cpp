/*
 * Stands in for a sound device by keeping time without making sound. Commands are appended to
 * calls_ and change the voice's entry in voices_; Advance then moves positions and one-shot
 * countdowns by the frame's seconds. Queries look voices up through Find, so asking about an
 * unknown voice gives 0 or false and creates no entry.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void SilentAudioBackend::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    calls_.push_back({AudioCallKind::Play, voice, clip.name(), settings.volume});
    Voice& v = At(voice);
    v.clip = clip.name();
    // Seconds are frames over rate: 22050 frames at 44100 give 0.5. The max avoids dividing by a
    // rate of 0.
    v.length = static_cast<double>(clip.samples()) / std::max(1, clip.frequency());
    v.position = 0;
    // An empty clip never counts as playing, which also keeps Advance from calling fmod with a
    // length of 0.
    v.playing = v.length > 0;
    v.paused = false;
    v.settings = settings;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    calls_.push_back({AudioCallKind::Stop, voice, {}, 0});
    Voice& v = At(voice);
    v.playing = v.paused = false;
    v.position = 0;
    v.oneShotsLeft.clear();
}

void SilentAudioBackend::Pause(VoiceId voice) {
    calls_.push_back({AudioCallKind::Pause, voice, {}, 0});
    // playing stays true while paused, so the position is kept and UnPause only has to clear this
    // flag.
    At(voice).paused = true;
}

void SilentAudioBackend::UnPause(VoiceId voice) {
    calls_.push_back({AudioCallKind::UnPause, voice, {}, 0});
    At(voice).paused = false;
}

void SilentAudioBackend::PlayOneShot(VoiceId voice, const AudioClip& clip, float volumeScale,
                                     const VoiceSettings& settings) {
    calls_.push_back({AudioCallKind::OneShot, voice, clip.name(), volumeScale});
    Voice& v = At(voice);
    // Loop is left out because it concerns the voice's own sound, which a one-shot must not
    // change.
    v.settings.volume = settings.volume;
    v.settings.mute = settings.mute;
    double length = static_cast<double>(clip.samples()) / std::max(1, clip.frequency());
    if (length > 0) v.oneShotsLeft.push_back(length);
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    calls_.push_back({AudioCallKind::Volume, voice, {}, volume});
    At(voice).settings.volume = volume;
}

void SilentAudioBackend::SetMute(VoiceId voice, bool mute) {
    calls_.push_back({AudioCallKind::Mute, voice, {}, mute ? 1.f : 0.f});
    At(voice).settings.mute = mute;
}

void SilentAudioBackend::SetLoop(VoiceId voice, bool loop) {
    calls_.push_back({AudioCallKind::Loop, voice, {}, loop ? 1.f : 0.f});
    At(voice).settings.loop = loop;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->playing && !v->paused;
}

float SilentAudioBackend::Time(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->playing ? static_cast<float>(v->position) : 0.f;
}

void SilentAudioBackend::Release(VoiceId voice) {
    calls_.push_back({AudioCallKind::Release, voice, {}, 0});
    // Only the voice's state goes; its entries in calls_ remain, so CallsOf still reports a
    // released voice.
    voices_.erase(voice);
}

void SilentAudioBackend::Advance(float unscaledDt) {
    const double dt = unscaledDt;
    for (auto& [id, v] : voices_) {
        // Skips the whole voice, so its one-shots hold their remaining time too.
        if (v.paused) continue;
        if (v.playing) {
            v.position += dt;
            if (v.position >= v.length) {
                if (v.settings.loop) {
                    // Carries the overshoot into the next pass, even across several loops: length
                    // 2 and position 4.5 continue at 0.5.
                    v.position = std::fmod(v.position, v.length);
                } else {
                    v.playing = false;
                    v.position = 0;
                }
            }
        }
        for (double& left : v.oneShotsLeft) left -= dt;
        // One-shots end when their time runs out, whatever the voice's loop setting.
        std::erase_if(v.oneShotsLeft, [](double left) { return left <= 0; });
    }
}

std::vector<AudioCall> SilentAudioBackend::CallsOf(VoiceId voice) const {
    std::vector<AudioCall> out;
    for (auto& c : calls_)
        if (c.voice == voice) out.push_back(c);
    return out;
}

int SilentAudioBackend::ActiveOneShots(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<int>(v->oneShotsLeft.size()) : 0;
}

float SilentAudioBackend::EffectiveVolume(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0;
    // Mute leaves the stored volume alone, so unmuting brings it back. A one-shot's volumeScale is
    // not part of this figure.
    return v->settings.mute ? 0.f : v->settings.volume;
}

}  // namespace engine
