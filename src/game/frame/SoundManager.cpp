/*
 * Turns sound keys into clips and plays them on two audio sources, one for looping music and one
 * for effects. Awake must run first, since it provides the sources and the clip table that the
 * play methods use. Start then applies the stored settings and begins the music, and Update adds
 * the click sound. Every play method looks its clip up through GetSoundClip and does nothing when
 * the clip or source is absent. The small components at the end reach the shared instance and
 * request one sound each.
 */
#include "game/frame/SoundManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/frame/PlayerPrefsConst.h"

#ifndef HEXFALL_GENERATED_SOUNDS
#define HEXFALL_GENERATED_SOUNDS "sounds"
#endif

namespace hexfall {
namespace {
// The position in this list is the numeric SoundKey, so it must keep the order of that
// enumeration. "Click" at index 10 becomes SoundKey value 10 and, with the default folder, the
// file sounds/Click.wav.
constexpr const char* kSoundNames[] = {"MainMenu",  "Ingame", "BossMusic1", "BossMusic2", "BubblePop", "BuyItem",
                                       "RewardItem", "SpinWheel", "Victory", "Defeat", "Click", "Claw1",
                                       "Claw2", "SwordHit1", "SwordHit2", "Healing"};
}  // namespace

std::vector<Sound> SoundManager::DefaultSounds() {
    std::vector<Sound> table;
    for (int i = 0; i < static_cast<int>(std::size(kSoundNames)); ++i) {
        auto clip = AudioClip::Load(std::string(HEXFALL_GENERATED_SOUNDS) + "/" + kSoundNames[i] + ".wav");
        // A clip that fails to load gets no entry, so GetSoundClip later returns nullptr for its
        // key and the play methods stay silent.
        if (clip) table.push_back({static_cast<SoundKey>(i), std::move(clip)});
    }
    return table;
}

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    // If the base Awake left this object marked for destruction, it must not create child objects
    // or load clips.
    if (gameObject().destroyPending()) return;
    if (!bgmSource) bgmSource = &CreateGameObject("BGM", &transform()).AddComponent<AudioSource>();
    if (!sfxSource) sfxSource = &CreateGameObject("SFX", &transform()).AddComponent<AudioSource>();
    if (sounds.empty()) sounds = DefaultSounds();
}

void SoundManager::Start() {
    // Only a stored 1 acts here; any other value leaves the source's mute state as it was.
    if (bgmSource && PlayerPrefs::GetInt(PlayerPrefsConst::MUTEBGM) == 1) bgmSource->setMute(true);
    if (sfxSource && PlayerPrefs::GetInt(PlayerPrefsConst::MUTESFX) == 1) sfxSource->setMute(true);
    Debug::Log("Sound3");
    // With nothing stored the volume is full. The setter also writes the value back, so a stored
    // 1.5 becomes 1.
    SetBGMVolume(PlayerPrefs::GetFloat(PlayerPrefsConst::VOLUMEBGM, 1.0f));
    SetSFXVolume(PlayerPrefs::GetFloat(PlayerPrefsConst::VOLUMESFX, 1.0f));
    PlayBGM(SoundKey::Ingame);
    Debug::Log("Sound");
}

void SoundManager::Update() {
    if (Input::GetMouseButtonDown(0)) {
        Debug::Log("Sound1");
        PlayOneShotSFX(SoundKey::Click);
    }
}

AudioClipPtr SoundManager::GetSoundClip(SoundKey key) {
    for (auto& s : sounds) {
        if (s.soundKey == key) {
            Debug::Log("Sound5");
            return s.soundClip;
        }
    }
    return nullptr;
}

void SoundManager::PlayBGM(SoundKey key) {
    AudioClipPtr clip = GetSoundClip(key);
    // Checked before the source is touched, so a missing clip leaves the current music playing.
    if (!bgmSource || !clip) return;
    Debug::Log("Sound4");
    bgmSource->setClip(clip);
    bgmSource->setLoop(true);
    bgmSource->Play();
}

void SoundManager::PlayOneShotSFX(SoundKey key) {
    AudioClipPtr clip = GetSoundClip(key);
    if (!sfxSource || !clip) return;
    sfxSource->PlayOneShot(clip);
}

void SoundManager::PlaySFXDuration(SoundKey key, float duration) {
    AudioClipPtr clip = GetSoundClip(key);
    if (!sfxSource || !clip) return;
    sfxSource->setClip(clip);
    sfxSource->Play();
    StartCoroutine(StopSfxAfter(duration));
}

Routine SoundManager::StopSfxAfter(float duration) {
    // Game time: a paused game (time scale 0) holds the sound until it resumes.
    co_await WaitForSeconds{duration};
    // The source is tested again because it may have gone during the wait.
    if (sfxSource) sfxSource->Stop();
}

void SoundManager::SetBGMVolume(float value) {
    // Clamping comes first so that the source and the preference get the same value: 1.4 gives 1
    // and -0.2 gives 0.
    value = std::clamp(value, 0.f, 1.f);
    Debug::Log("Sound2");
    if (bgmSource) bgmSource->setVolume(value);
    PlayerPrefs::SetFloat(PlayerPrefsConst::VOLUMEBGM, value);
}

void SoundManager::SetSFXVolume(float value) {
    value = std::clamp(value, 0.f, 1.f);
    if (sfxSource) sfxSource->setVolume(value);
    PlayerPrefs::SetFloat(PlayerPrefsConst::VOLUMESFX, value);
}

void SoundManager::ToggleBGMMute() {
    if (!bgmSource) return;
    // The flip comes before the write, so the preference holds the new state. Without a source
    // nothing is stored.
    bgmSource->setMute(!bgmSource->mute());
    PlayerPrefs::SetInt(PlayerPrefsConst::MUTEBGM, bgmSource->mute() ? 1 : 0);
}

void SoundManager::TogggleSFXMute() {
    if (!sfxSource) return;
    sfxSource->setMute(!sfxSource->mute());
    PlayerPrefs::SetInt(PlayerPrefsConst::MUTESFX, sfxSource->mute() ? 1 : 0);
}

void GameplayBGM::Start() {
    if (auto* s = SoundManager::Instance()) s->PlayBGM(SoundKey::Ingame);
}
void MenuSceneSoundManager::Start() {
    if (auto* s = SoundManager::Instance()) s->PlayBGM(SoundKey::MainMenu);
}
void RetrySoundController::Start() {
    if (auto* s = SoundManager::Instance()) s->PlayOneShotSFX(SoundKey::Defeat);
}

}  // namespace hexfall
