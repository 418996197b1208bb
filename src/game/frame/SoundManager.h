#pragma once
// SoundManager: the one audio service. A looping music source and an effect source fed from a table of
// clips keyed by SoundKey; volumes and mutes live in the stored preferences. Kept across scenes.
// The music starters (GameplayBGM, MenuSceneSoundManager, RetrySoundController) act once at their start.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/frame/GameTypes.h"
#include "game/frame/Singleton.h"

namespace hexfall {

struct Sound {
    SoundKey soundKey = SoundKey::MainMenu;
    AudioClipPtr soundClip;
};

class SoundManager final : public Singleton<SoundManager> {
  public:
    static constexpr const char* kTypeName = "SoundManager";

    // Makes the two sources when the scene gave none, and fills an empty table with the game's clips.
    void Awake() override;
    // Applies the stored mutes and volumes, then plays the in-game music.
    void Start() override;
    // A press of the primary pointer plays Click.
    void Update() override;

    // Plays the key's clip looped on the music source, from its start. Nothing without source or clip.
    void PlayBGM(SoundKey key);
    // Plays the key's clip once on the effect source, over whatever it plays.
    void PlayOneShotSFX(SoundKey key);
    // Plays the key's clip on the effect source and stops that source after duration seconds of game time.
    void PlaySFXDuration(SoundKey key, float duration);
    // Volumes 0..1 (clamped), stored as "VOLUMEBGM" / "VOLUMESFX".
    void SetBGMVolume(float value);
    void SetSFXVolume(float value);
    // Flip a mute and store it as "MUTEBGM" / "MUTESFX" (1 muted).
    void ToggleBGMMute();
    void TogggleSFXMute();
    // The clip of the first table entry with that key, or nullptr.
    AudioClipPtr GetSoundClip(SoundKey key);

    AudioSource* BGMSource() const { return bgmSource.get(); }
    AudioSource* SFXSource() const { return sfxSource.get(); }

    std::vector<Sound> sounds;
    Ref<AudioSource> bgmSource;
    Ref<AudioSource> sfxSource;

    // The game's own clip table: every SoundKey from the generated sounds folder.
    static std::vector<Sound> DefaultSounds();

  private:
    Routine StopSfxAfter(float duration);
};

class GameplayBGM final : public Component {
  public:
    void Start() override;
};
class MenuSceneSoundManager final : public Component {
  public:
    void Start() override;
};
class RetrySoundController final : public Component {
  public:
    void Start() override;
};

}  // namespace hexfall
