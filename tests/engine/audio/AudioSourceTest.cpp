/*
 * Drives AudioSource components and checks both their own state and what the backend recorded.
 * Each test writes short WAV files, gives a source a clip and moves time on with Step, since
 * playback only advances between frames. Backend calls are read as a log in which every entry
 * carries the voice it was made on, so tests first take a voice id from an early entry and then
 * ask about that voice. Frame times of 0.125 s are exact in binary, so positions add up without
 * rounding.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class AudioTest : public testing_support::EngineTest {
protected:
    // A WAV clip of that many seconds, written into the test's own folder.
    AudioClipPtr Clip(const std::string& name, double seconds) {
        // The clip takes its name from the file stem, so "Music" here is the text the backend log
        // later shows for it.
        std::string path = (std::filesystem::path(dataDir()) / (name + ".wav")).string();
        // At 8000 Hz mono, 0.25 s becomes 2000 frames, or 4000 bytes of 16-bit samples.
        audio_test::WriteFile(path, audio_test::WavBytes(seconds, 8000, 1));
        return AudioClip::Load(path);
    }
    // Every call makes a new object, even under the same name, so a test that needs two sources
    // calls it twice.
    AudioSource& Source(const std::string& name = "Speaker") {
        return CreateGameObject(name).AddComponent<AudioSource>();
    }
    // Looks the backend up again on each call. A test that swaps the backend therefore reads the
    // new one's log, while a reference kept from before the swap would not follow.
    SilentAudioBackend& Silent() { return *AudioSystem::Get().silent(); }
};

TEST_F(AudioTest, SourceCallsReachTheBackendInOrder) {
    auto music = Clip("Music", 2.0);
    auto pop = Clip("Pop", 0.25);
    AudioSource& source = Source();
    source.setClip(music);
    source.Play();
    // The loop is switched on after Play so that it shows up in the log as a call of its own,
    // between Play and the one-shot.
    source.setLoop(true);
    source.PlayOneShot(pop, 0.5f);
    source.Stop();

    const auto& calls = Silent().calls();
    // Stops the test on a wrong count, because the lines below index the log directly.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, AudioCallKind::Play);
    EXPECT_EQ(calls[0].clip, "Music");
    EXPECT_EQ(calls[1].kind, AudioCallKind::Loop);
    EXPECT_EQ(calls[1].value, 1.f);
    EXPECT_EQ(calls[2].kind, AudioCallKind::OneShot);
    EXPECT_EQ(calls[2].clip, "Pop");
    EXPECT_EQ(calls[2].value, 0.5f);
    EXPECT_EQ(calls[3].kind, AudioCallKind::Stop);
    // One-shots share the voice of their source, which is why Stop, volume and mute can reach
    // them.
    for (auto& c : calls) EXPECT_EQ(c.voice, calls[0].voice);
    EXPECT_EQ(source.clip(), music) << "a one-shot leaves the source's own clip alone";
}

TEST_F(AudioTest, NonLoopingClipEndsAfterItsLengthOnTheRealClock) {
    AudioSource& source = Source();
    source.setClip(Clip("One", 1.0));
    source.Play();
    Time::timeScale = 0;  // sound runs on real time, not game time
    // Seven steps of 0.125 s give 0.875 s, just short of the 1 s clip. The eighth reaches 1.0,
    // which ends playback and puts the position back to 0.
    Step(7, 0.125f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.875f);
    Step(1, 0.125f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.f);
}

TEST_F(AudioTest, LoopingClipWrapsAndPlayRestartsFromTheBeginning) {
    AudioSource& source = Source();
    source.setClip(Clip("Loop", 1.0));
    source.setLoop(true);
    source.Play();
    // Ten steps make 1.25 s, so the 1 s loop has wrapped once and stands at 0.25.
    Step(10, 0.125f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
    source.Play();
    EXPECT_EQ(source.time(), 0.f);
    // Turning the loop off while it plays lets the current pass finish.
    Step(4, 0.125f);
    // Four steps after the restart the position is 0.5. Three more bring it to 0.875, still
    // playing, and the last one reaches the end with no loop left to wrap it.
    source.setLoop(false);
    Step(3, 0.125f);
    EXPECT_TRUE(source.isPlaying());
    Step(1, 0.125f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapTheClipAndEachOther) {
    AudioSource& source = Source();
    source.setClip(Clip("Long", 2.0));
    auto pop = Clip("Pop", 0.25);
    source.Play();
    source.PlayOneShot(pop);
    // The two pops start 0.125 s apart and last 0.25 s each. Both sound at 0.125 s, the first is
    // over at 0.25 and the second at 0.375, when the 2 s clip is still running.
    Step(1, 0.125f);
    source.PlayOneShot(pop);
    // The first log entry is the Play above, and its voice serves for the one-shots as well.
    VoiceId voice = Silent().calls().front().voice;
    EXPECT_EQ(Silent().ActiveOneShots(voice), 2);
    Step(1, 0.125f);
    EXPECT_EQ(Silent().ActiveOneShots(voice), 1);
    Step(1, 0.125f);
    EXPECT_EQ(Silent().ActiveOneShots(voice), 0);
    EXPECT_TRUE(source.isPlaying()) << "one-shots do not end the source's own clip";
    // A fresh pop is started first, so that the count of 0 after Stop comes from Stop and not from
    // the pop having run out.
    source.PlayOneShot(pop);
    source.Stop();
    EXPECT_EQ(Silent().ActiveOneShots(voice), 0) << "Stop silences one-shots too";
}

TEST_F(AudioTest, PauseHoldsThePosition) {
    AudioSource& source = Source();
    source.setClip(Clip("Clip", 1.0));
    source.Play();
    Step(2, 0.125f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // The 0.5 s spent paused must not count: the position stays at 0.25, and two steps after
    // UnPause it is 0.5.
    Step(4, 0.125f);
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
    source.UnPause();
    Step(2, 0.125f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
}

TEST_F(AudioTest, VolumeAndMuteArePerSourceAndCoverOneShots) {
    AudioSource& music = Source("Music");
    AudioSource& effects = Source("Effects");
    music.setClip(Clip("Bgm", 4.0));
    music.Play();
    effects.PlayOneShot(Clip("Pop", 0.25));
    // Entry 0 is the music's Play and entry 1 the pop. The effects source never had a clip, yet
    // its one-shot alone gets it a voice.
    const VoiceId musicVoice = Silent().calls()[0].voice;
    const VoiceId effectsVoice = Silent().calls()[1].voice;
    ASSERT_NE(musicVoice, effectsVoice);

    // Volume is held to at most 1, so 1.5 reads back as 1.
    music.setVolume(1.5f);
    EXPECT_EQ(music.volume(), 1.f);
    music.setVolume(0.25f);
    effects.setMute(true);
    EXPECT_EQ(Silent().EffectiveVolume(musicVoice), 0.25f);
    EXPECT_EQ(Silent().EffectiveVolume(effectsVoice), 0.f);
    music.setMute(true);
    music.setMute(false);
    EXPECT_EQ(Silent().EffectiveVolume(musicVoice), 0.25f) << "unmuting brings the volume back";

    // Only the one-shot and the mute belong to this voice. The music's volume and mute changes
    // must not appear here.
    auto calls = Silent().CallsOf(effectsVoice);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].kind, AudioCallKind::Mute);
    EXPECT_EQ(calls[1].value, 1.f);
}

TEST_F(AudioTest, MissingClipPlaysNothing) {
    AudioSource& source = Source();
    EXPECT_EQ(AudioClip::Load("sounds/NoSuchClip.wav"), nullptr);
    EXPECT_TRUE(logs.Contains("NoSuchClip.wav"));
    // Three ways of having nothing to play: no clip set, a null one-shot and a clip that failed to
    // load. None may leave an entry in the backend log.
    source.Play();
    source.PlayOneShot(nullptr);
    source.setClip(AudioClip::Load("sounds/NoSuchClip.wav"));
    source.Play();
    Step(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Silent().calls().empty());
}

TEST_F(AudioTest, DisabledSourceRefusesToPlayAndDisablingStopsIt) {
    AudioSource& source = Source();
    source.setClip(Clip("Clip", 1.0));
    source.Play();
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // Play on a disabled source is refused with a log message, and a later Play works again once
    // the source is enabled.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(logs.Contains("inactive or disabled"));
    source.setEnabled(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& source = Source();
    source.setClip(Clip("First", 1.0));
    source.Play();
    // Setting another clip stops the old one and does not start the new one by itself.
    source.setClip(Clip("Second", 1.0));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ReplacedBackendGetsTheSourceSettingsOnTheNextPlay) {
    AudioSource& source = Source();
    source.setClip(Clip("Clip", 1.0));
    source.setVolume(0.25f);
    source.setMute(true);
    source.Play();
    AudioSystem::Get().SetBackend(std::make_unique<SilentAudioBackend>());
    EXPECT_FALSE(source.isPlaying()) << "the old backend's sounds are gone";
    source.Play();
    // Volume and mute were set before the swap, yet the new backend sees a single call: Play
    // carries the volume as its value, and the mute shows in the effective volume of 0.
    ASSERT_EQ(Silent().calls().size(), 1u);
    EXPECT_EQ(Silent().calls()[0].value, 0.25f);
    EXPECT_EQ(Silent().EffectiveVolume(Silent().calls()[0].voice), 0.f);
}

TEST_F(AudioTest, DestroyedSourceReleasesItsVoice) {
    AudioSource& source = Source();
    source.setClip(Clip("Clip", 1.0));
    source.Play();
    Destroy(source.gameObject());
    // Destroy takes effect at the end of a frame, so the voice is released during this step. The
    // source reference must not be used afterwards.
    Step(1);
    EXPECT_EQ(Silent().calls().back().kind, AudioCallKind::Release);
}

}  // namespace
