/*
 * Passes playback requests to the App's audio backend under one voice number, which is acquired at
 * the first Play or PlayOneShot; 0 means none yet. Volume, mute and loop live in settings_, so
 * they can be set before a voice exists and go along with the call that starts a sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

VoiceId AudioSource::Voice() {
    if (voice_ == 0) voice_ = AudioSystem::Get().AcquireVoice();
    return voice_;
}

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("AudioSource.") + what + " on an inactive or disabled source '" +
                      gameObject().name() + "' is ignored");
    return false;
}

void AudioSource::OnDisable() {
    if (voice_ != 0) Stop();
}

// Clearing voice_ makes a second call harmless and keeps later setters from reaching a released
// voice.
void AudioSource::OnDestroy() {
    if (voice_ == 0) return;
    AudioSystem::Get().ReleaseVoice(voice_);
    voice_ = 0;
}

void AudioSource::setClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    // A paused source reports isPlaying() as false, so paused_ is tested too; otherwise the old
    // clip would stay held on the voice. Stop also ends the one-shots, but when the own clip is
    // neither playing nor paused they carry on.
    if (voice_ != 0 && (paused_ || isPlaying())) AudioSystem::Get().backend().Stop(voice_);
    clip_ = std::move(clip);
    paused_ = false;
}

void AudioSource::setVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.f, 1.f);
    if (voice_ != 0) AudioSystem::Get().backend().SetVolume(voice_, settings_.volume);
}

void AudioSource::setMute(bool mute) {
    settings_.mute = mute;
    if (voice_ != 0) AudioSystem::Get().backend().SetMute(voice_, mute);
}

void AudioSource::setLoop(bool loop) {
    settings_.loop = loop;
    if (voice_ != 0) AudioSystem::Get().backend().SetLoop(voice_, loop);
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play")) return;
    AudioSystem::Get().backend().Play(Voice(), *clip_, settings_);
    // Play restarts a paused source as well, so the flag must drop or the next Pause would be
    // ignored.
    paused_ = false;
}

void AudioSource::Stop() {
    paused_ = false;
    if (voice_ != 0) AudioSystem::Get().backend().Stop(voice_);
}

void AudioSource::Pause() {
    if (voice_ == 0 || paused_) return;
    paused_ = true;
    AudioSystem::Get().backend().Pause(voice_);
}

void AudioSource::UnPause() {
    if (voice_ == 0 || !paused_) return;
    paused_ = false;
    AudioSystem::Get().backend().UnPause(voice_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    AudioSystem::Get().backend().PlayOneShot(Voice(), *clip, std::clamp(volumeScale, 0.f, 1.f), settings_);
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && AudioSystem::Get().backend().IsPlaying(voice_);
}

float AudioSource::time() const {
    return voice_ != 0 ? AudioSystem::Get().backend().Time(voice_) : 0.f;
}

}  // namespace engine
