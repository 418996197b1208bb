// Stored preferences: typed values, persistence across restarts and scene loads, damaged files kept aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Storage.h"
#include "support/Harness.h"
#include "support/Probe.h"

using namespace engine;

namespace {

// Checks the preference store from two sides: the values the getters return from memory, and the
// JSON left in prefs.json inside the test's data folder. Setters change memory only, and the file
// is written by Save, by quitting and by scene activation. Persistence tests therefore change a
// value, pass one of those points, then read back through OnDisk, or through the getters after
// Restart or Reload.
class Prefs : public testing_support::EngineTest {
  protected:
    std::string PrefsPath() const { return dataDir() + "/prefs.json"; }
    // The values on disk (not the in-memory copy).
    nlohmann::json OnDisk() const {
        // A missing file gives null JSON instead of an error, while malformed text makes parse
        // throw and fails the test.
        auto bytes = Storage::ReadFile(PrefsPath());
        return bytes ? nlohmann::json::parse(*bytes) : nlohmann::json();
    }
};

TEST_F(Prefs, ValuesKeepTheirTypeAndAMismatchReadsAsDefault) {
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Người chơi");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Người chơi");
    // The defaults differ from what a conversion would give: 0.75 cut to an int is 0 and the int
    // 12 as a float is 12, so -1 shows that the types are not converted.
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("level", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("level", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteKey("volume");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::SetFloat("level", 2.5f);  // a new type replaces the old value
    // Reading 12 here would mean the old int survived, and 2 that the float was truncated.
    EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 0);
}

TEST_F(Prefs, ValuesSurviveARestartBecauseQuitFlushes) {
    PlayerPrefs::SetInt("coins", 250);
    // 0.1f has no exact binary form, so the exact comparison after the restart also checks that
    // the file keeps enough digits to rebuild the same float.
    PlayerPrefs::SetFloat("music", 0.1f);
    PlayerPrefs::SetString("lang", "vi");
    EXPECT_FALSE(Storage::Exists(PrefsPath()));  // nothing written before a save point
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);
    EXPECT_EQ(PlayerPrefs::GetFloat("music"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "vi");
}

TEST_F(Prefs, WritesMadeInOnDestroyAtQuitAreKept) {
    testing_support::CallList calls;
    auto& p = CreateGameObject("saver").AddComponent<testing_support::Probe>(calls, "s");
    // Both callbacks run during shutdown, so the flush has to come after the last OnDestroy.
    // Flushing any earlier would lose savedOnDestroy.
    p.onDestroy = [] { PlayerPrefs::SetInt("savedOnDestroy", 1); };
    p.onQuit = [] { PlayerPrefs::SetInt("savedOnQuit", 1); };
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("savedOnQuit"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("savedOnDestroy"), 1);
}

TEST_F(Prefs, SceneActivationFlushesToDisk) {
    testing_support::CallList calls;
    SceneManager::Register("Next", [](Scene&) {});
    auto& p = CreateGameObject("old").AddComponent<testing_support::Probe>(calls, "old");
    p.onDestroy = [] { PlayerPrefs::SetInt("fromOldScene", 3); };
    PlayerPrefs::SetInt("best", 9);
    // An ordinary frame is not a save point, so "best" is still only in memory after it.
    Step();
    EXPECT_FALSE(Storage::Exists(PrefsPath()));
    SceneManager::LoadScene("Next");
    Step();
    nlohmann::json disk = OnDisk();
    EXPECT_EQ(disk["best"]["v"], 9);
    // This value is set while the old scene is being destroyed, so finding it on disk shows that
    // the flush follows that teardown.
    EXPECT_EQ(disk["fromOldScene"]["v"], 3);
    EXPECT_FALSE(std::filesystem::exists(PrefsPath() + ".tmp"));
}

TEST_F(Prefs, UnreadableFileIsKeptAsBackupAndDefaultsApply) {
    // Cut-off JSON, valid JSON that is not an object, an entry that is a bare number, and bytes
    // that are not JSON. The space after \x02 ends the hex escape; without it the b would be taken
    // as another hex digit.
    const std::string damaged[] = {"{\"coins\": {\"t\": \"i\", \"v\": 5", "[1, 2]", "{\"coins\": 5}",
                                   "\x01\x02 binary"};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // The app goes before the damaged file is planted, because quitting flushes and could
        // overwrite it. Reload then drops the coins value left in memory by the previous round.
        app_.reset();
        PlayerPrefs::Reload();
        std::filesystem::remove(PrefsPath() + ".bak");
        ASSERT_TRUE(Storage::WriteFileAtomic(PrefsPath(), bytes));
        app_ = std::make_unique<App>();
        // The warning is expected after this point, so the file is read on first access, not by
        // Reload or the App constructor.
        logs.Clear();
        EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
        EXPECT_TRUE(logs.Contains("Stored preferences unreadable"));
        EXPECT_EQ(Storage::ReadFile(PrefsPath() + ".bak"), bytes);
        PlayerPrefs::SetInt("coins", 1);
        PlayerPrefs::Save();
        EXPECT_EQ(OnDisk()["coins"]["v"], 1);
        EXPECT_EQ(Storage::ReadFile(PrefsPath() + ".bak"), bytes);  // the backup is left alone
    }
}

TEST_F(Prefs, CrashDuringSaveKeepsThePreviousFile) {
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("coins", 20);
    // The flag is static and stays set until cleared, so it is switched off right after the one
    // save it should interrupt.
    Storage::simulateCrashBeforeRename = true;
    PlayerPrefs::Save();
    Storage::simulateCrashBeforeRename = false;
    EXPECT_EQ(OnDisk()["coins"]["v"], 10);
    // Without this the getter would answer 20 from memory and say nothing about the file.
    PlayerPrefs::Reload();  // as after a restart
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
}

TEST_F(Prefs, DeleteAllEmptiesTheStoreOnDisk) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    EXPECT_TRUE(OnDisk().empty());
}

}  // namespace
