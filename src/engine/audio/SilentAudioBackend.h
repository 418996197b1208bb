#pragma once
// SilentAudioBackend: plays nothing, records every call and follows playback positions on the frame
// clock, so a non-looping clip stops "playing" once its length has passed. Headless runs and tests.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioCallKind { Play, Stop, Pause, UnPause, OneShot, Volume, Mute, Loop, Release };

struct AudioCall {
    AudioCallKind kind;
    VoiceId voice;
    std::string clip;  // clip name for Play and OneShot
    float value = 0;   // volume, volume scale of a one-shot, or 1/0 for Mute and Loop
};

class SilentAudioBackend final : public AudioBackend {
public:
    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void UnPause(VoiceId voice) override;
    void PlayOneShot(VoiceId voice, const AudioClip& clip, float volumeScale,
                     const VoiceSettings& settings) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMute(VoiceId voice, bool mute) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    float Time(VoiceId voice) const override;
    void Release(VoiceId voice) override;
    void Advance(float unscaledDt) override;

    // Every call so far, in order.
    const std::vector<AudioCall>& calls() const { return calls_; }
    // The calls made on one voice, in order.
    std::vector<AudioCall> CallsOf(VoiceId voice) const;
    void ClearCalls() { calls_.clear(); }
    // One-shots of the voice still sounding.
    int ActiveOneShots(VoiceId voice) const;
    // Loudness the voice's own sound would have now: 0 when muted.
    float EffectiveVolume(VoiceId voice) const;

private:
    struct Voice {
        std::string clip;
        double length = 0;
        double position = 0;
        bool playing = false;
        bool paused = false;
        VoiceSettings settings;
        std::vector<double> oneShotsLeft;  // seconds each one-shot still sounds
    };
    Voice& At(VoiceId voice) { return voices_[voice]; }
    const Voice* Find(VoiceId voice) const;

    std::map<VoiceId, Voice> voices_;
    std::vector<AudioCall> calls_;
};

}  // namespace engine
