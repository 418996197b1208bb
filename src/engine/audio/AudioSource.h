#pragma once
// AudioSource: a component that plays one clip at a time (music or a timed effect) and any number of
// one-shots over it. Volume and mute cover both. Disabling the source stops it.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    void OnDisable() override;
    void OnDestroy() override;

    const AudioClipPtr& clip() const { return clip_; }
    // Sets the source's own clip; a different clip stops what the source was playing.
    void setClip(AudioClipPtr clip);
    float volume() const { return settings_.volume; }
    // Loudness 0..1 (clamped), applied at once to the clip and the one-shots.
    void setVolume(float volume);
    bool mute() const { return settings_.mute; }
    void setMute(bool mute);
    bool loop() const { return settings_.loop; }
    void setLoop(bool loop);

    // Plays the clip from its beginning (also when it was already playing). Nothing without a clip;
    // refused with a warning while the source is not active and enabled.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // Holds playback where it is; UnPause continues from there.
    void Pause();
    void UnPause();
    // Plays clip once at volumeScale times the source volume without touching the source's own clip.
    // Nothing for a null clip or an inactive source.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    // True while the source's own clip plays (false when paused or ended).
    bool isPlaying() const;
    // Seconds into the source's own clip.
    float time() const;

private:
    VoiceId Voice();
    bool CanPlay(const char* what);

    AudioClipPtr clip_;
    VoiceSettings settings_;
    VoiceId voice_ = 0;
    bool paused_ = false;
};

}  // namespace engine
