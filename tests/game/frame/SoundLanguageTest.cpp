/*
 * Exercises the sound manager and the language classes through stored preferences, fed input and
 * frame steps. The sound tests start a manager, then look at its two audio sources and at the
 * values written back to PlayerPrefs. The language tests follow a text from the CSV table to a
 * label, which reads the language flag when it is activated and again on each Observer
 * notification. The flag is 0 for English and 1 for Vietnamese, and it has to be set before the
 * activation or notification that should pick it up.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/locale/LocalizationSettings.h"
#include "engine/ui/Text.h"
#include "game/frame/Language.h"
#include "game/frame/Observer.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SoundManager.h"
#include "support/Harness.h"

using namespace hexfall;
using testing_support::EngineTest;

namespace {

class SoundTest : public EngineTest {
  protected:
    // Runs one frame after adding the component, so that its start-up work is done before a test
    // looks at the sources or stored volumes.
    SoundManager& MakeManager() {
        auto& m = CreateGameObject("SoundManager").AddComponent<SoundManager>();
        Step();
        return m;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& t : logs.Texts()) n += t == line;
        return n;
    }
};

TEST_F(SoundTest, EveryKeyHasAGeneratedClip) {
    auto table = SoundManager::DefaultSounds();
    ASSERT_EQ(table.size(), 16u);
    for (auto& s : table) EXPECT_GT(s.soundClip->length(), 0.f);
}

TEST_F(SoundTest, FirstStartStoresFullVolumesAndPlaysInGameMusicLooped) {
    SoundManager& m = MakeManager();
    // The fallback of -1 lies outside the volume range, so a key that was never stored fails the
    // check instead of passing as full volume.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PlayerPrefsConst::VOLUMEBGM, -1), 1.f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PlayerPrefsConst::VOLUMESFX, -1), 1.f);
    ASSERT_TRUE(m.BGMSource()->clip());
    EXPECT_EQ(m.BGMSource()->clip()->name(), "Ingame");
    EXPECT_TRUE(m.BGMSource()->loop());
    EXPECT_TRUE(m.BGMSource()->isPlaying());
}

// Values outside 0 to 1 are pulled to the nearest end: 1.7 gives 1 and -0.5 gives 0, and the
// corrected effect volume is written back. Only the music is muted, so the second manager must
// restore the two mutes separately.
TEST_F(SoundTest, StoredVolumesAreClampedAndMutesSurviveARestart) {
    PlayerPrefs::SetFloat(PlayerPrefsConst::VOLUMEBGM, 1.7f);
    PlayerPrefs::SetFloat(PlayerPrefsConst::VOLUMESFX, -0.5f);
    SoundManager& first = MakeManager();
    EXPECT_FLOAT_EQ(first.BGMSource()->volume(), 1.f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PlayerPrefsConst::VOLUMESFX), 0.f);
    first.ToggleBGMMute();
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::MUTEBGM), 1);
    Restart();
    SoundManager& second = MakeManager();
    EXPECT_TRUE(second.BGMSource()->mute());
    EXPECT_FALSE(second.SFXSource()->mute());
}

// The button stays down for five frames and is then released; only the press itself may log
// "Sound1".
TEST_F(SoundTest, OneClickPerPressHoweverLongItIsHeld) {
    MakeManager();
    Input::FeedButton(0, true);
    Step(5);
    Input::FeedButton(0, false);
    Step(2);
    EXPECT_EQ(Count("Sound1"), 1);
}

// Each stop is scheduled in game time and is not cancelled by a later effect. With 0.125 s frames,
// the first stop falls due after four frames, two of them into the second clip.
TEST_F(SoundTest, TimedEffectStopsAtItsOwnTimeAndNeverWhileTimeIsStopped) {
    SoundManager& m = MakeManager();
    m.PlaySFXDuration(SoundKey::SpinWheel, 0.5f);
    Step(2);
    m.PlaySFXDuration(SoundKey::SpinWheel, 2.f);
    Step(2);  // the first stop, due at 0.5 s, cuts the second clip short
    EXPECT_FALSE(m.SFXSource()->isPlaying());

    m.PlaySFXDuration(SoundKey::SpinWheel, 0.25f);
    // Eight frames with time stopped must not use up the 0.25 s. Three more at normal speed add
    // 0.375 s, enough for this stop. The 2 s effect's own stop, due at 2.25 s, cannot be the
    // cause, since game time ends at 0.875 s.
    Time::timeScale = 0;
    Step(8);
    EXPECT_TRUE(m.SFXSource()->isPlaying());
    Time::timeScale = 1;
    Step(3);
    EXPECT_FALSE(m.SFXSource()->isPlaying());
}

TEST_F(SoundTest, MissingClipOrSourceDoesNothing) {
    SoundManager& m = MakeManager();
    // With the table empty, a request for other music finds no clip and must leave the current one
    // in place.
    m.sounds.clear();
    m.PlayBGM(SoundKey::MainMenu);
    EXPECT_EQ(m.BGMSource()->clip()->name(), "Ingame");
    EXPECT_EQ(m.GetSoundClip(SoundKey::Victory), nullptr);
}

class LanguageTest : public EngineTest {};

TEST_F(LanguageTest, TableReadsBothLanguagesCrLfAndCapitalKeysAndStopsAtABadLine) {
    struct Case {
        const char* name;
        const char* table;
        size_t entries;
    };
    // Columns are key, Vietnamese, English, and the first row is an entry like any other, not a
    // header. Reading ends at the first bad row but keeps what came before, so in the third case
    // the valid Test2 row is never reached and one entry remains.
    const Case cases[] = {
        {"plain", "Key,Xin chào,Hello\nTest1,Cửa hàng,Shop\n", 2},
        {"crlf and capitals", "KEY,Xin chào,Hello\r\nTEST1,Cửa hàng,Shop\r\n", 2},
        {"bad line ends reading", "Key,Xin chào,Hello\nTest1,only two\nTest2,Ba,Three\n", 1},
        {"unknown key ends reading", "Key,a,b\nNope,c,d\nTest2,e,f\n", 1},
        {"repeated key ends reading", "Key,a,b\nKey,c,d\nTest2,e,f\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadCSVFile table;
        table.ReadTable(c.table);
        EXPECT_EQ(table.dic.size(), c.entries);
        // Wrapped in std::string because comparing two const char pointers would compare
        // addresses.
        if (std::string(c.name) == "crlf and capitals") {
            EXPECT_EQ(table.dic[LanguageKey::Key].txEN, "Hello");  // no carriage return kept
            EXPECT_EQ(table.dic[LanguageKey::Test1].txVN, "Cửa hàng");
        }
    }
}

TEST_F(LanguageTest, LabelShowsEnglishAtZeroVietnameseOtherwiseAndKeepsTextWithoutEntry) {
    auto& go = CreateGameObject("Label");
    // Kept inactive until the text and key are assigned, because the label fills in its text as
    // soon as the object becomes active.
    go.SetActive(false);
    Text& text = go.AddComponent<Text>();
    text.setText("unchanged");
    auto& label = go.AddComponent<ChangeTextEvent>();
    label.m_tx = &text;
    label.m_lk = LanguageKey::Test1;
    ReadCSVFile* table = ReadCSVFile::Instance();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->dic.count(LanguageKey::Test1), 1u);  // from the shipped asset
    PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, 0);
    go.SetActive(true);
    EXPECT_EQ(text.text(), table->dic[LanguageKey::Test1].txEN);
    PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, 1);
    Observer::Instance()->Notify(ObserverString::CHANGELANGUAGE_ACTION);
    EXPECT_EQ(text.text(), table->dic[LanguageKey::Test1].txVN);

    // The flag goes back to English while the text is Vietnamese, so a label that did anything on
    // a missing entry would show a change.
    const std::string shown = text.text();
    table->dic.erase(LanguageKey::Test1);
    PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, 0);
    Observer::Instance()->Notify(ObserverString::CHANGELANGUAGE_ACTION);
    EXPECT_EQ(text.text(), shown);  // no entry: the label keeps what it showed
    // Deactivating the label must also unsubscribe it, which leaves the topic present but empty.
    go.SetActive(false);
    EXPECT_TRUE(Observer::Instance()->dictObserver[ObserverString::CHANGELANGUAGE_ACTION].empty());
}

TEST_F(LanguageTest, MenuSelectsLocaleFromFlagAndStoresEnglishWhenAbsent) {
    struct Case {
        std::optional<int> flag;
        int locale;
    };
    for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{std::nullopt, 0}}) {
        SCOPED_TRACE(c.flag ? *c.flag : -1);
        // The opposite locale is selected first, so the expected one can only come from the
        // controller. In the last case the flag is absent: locale 0 is chosen and the key must
        // exist afterwards.
        LocalizationSettings::SetSelectedLocale(1 - c.locale);
        if (c.flag)
            PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, *c.flag);
        else
            PlayerPrefs::DeleteKey(PlayerPrefsConst::CHANGELANGUAGE);
        CreateGameObject("Languages").AddComponent<LanaguagesController>();
        Step();
        EXPECT_EQ(LocalizationSettings::SelectedLocaleIndex(), c.locale);
        EXPECT_TRUE(PlayerPrefs::HasKey(PlayerPrefsConst::CHANGELANGUAGE));
    }
}

}  // namespace
