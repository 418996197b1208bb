/*
 * Checks that records written through SaveSystem come back equal, and that a load which cannot
 * succeed still leaves the caller with a fresh record. SampleRecord supplies the JSON hooks the
 * save and load calls use, while the fixture's helpers read and plant scrambled files directly
 * through Storage, so the bytes on disk can be checked apart from the loader. The key comes from a
 * cached value that depends on the environment, so tests that change it go through ScopedSaveKey.
 * The two scramble tests need no engine and use plain TEST.
 */
#include "game/frame/SaveSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/store/Storage.h"
#include "game/frame/GameTypes.h"
#include "engine/core/Utf8.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// A record with every kind of field the game saves.
struct SampleRecord {
    // The initial values are part of the tests: SampleRecord{} is what a missing or unreadable
    // file must load as, and fields a file does not name must end up with these values.
    int level = 1;
    float hp = 100.f;
    std::string name = "hero";
    BallColor color = BallColor::None;
    std::vector<int> days;
    bool done = false;
    bool operator==(const SampleRecord&) const = default;
};

// The order of the pairs here is the order in the file, because ordered_json keeps insertion
// order. The colour goes out as a number, so BallColor::Cyan is saved as 8.
void to_json(ordered_json& j, const SampleRecord& r) {
    j = ordered_json{{"level", r.level}, {"hp", r.hp},    {"name", r.name}, {"color", WriteEnum(r.color)},
                     {"days", r.days},   {"done", r.done}};
}

// RequireObject comes first so that valid JSON of another shape, such as [1,2], is turned down
// instead of loading as a record with no fields named.
void from_json(const ordered_json& j, SampleRecord& r) {
    RequireObject(j, "SampleRecord");
    ReadField(j, "level", r.level);
    ReadField(j, "hp", r.hp);
    ReadField(j, "name", r.name);
    ReadField(j, "color", r.color);
    ReadField(j, "days", r.days);
    ReadField(j, "done", r.done);
}

class SaveSystemTest : public testing_support::EngineTest {
  protected:
    // Scrambling is its own inverse, so the call that scrambled the file also reads it back. An
    // absent file gives "<missing>", which cannot be mistaken for saved JSON.
    std::string FileText(const std::string& name) {
        auto bytes = Storage::ReadFile(Storage::PathOf(name));
        return bytes ? SaveSystem::XOROperator(*bytes, SaveSystem::KEY()) : std::string("<missing>");
    }
    // ASSERT_TRUE returns only from this helper, which is why it must return void; the calling
    // test carries on after a failed write.
    void WriteScrambled(const std::string& name, const std::string& json) {
        ASSERT_TRUE(Storage::WriteFileAtomic(Storage::PathOf(name),
                                             SaveSystem::XOROperator(json, SaveSystem::KEY())));
    }
};

// Runs a body with HEXFALL_SAVE_KEY set, putting the environment and the cached key back afterwards.
class ScopedSaveKey {
  public:
    // The old value is copied before setenv, since the pointer from getenv may not outlive a
    // change to the variable. Resetting the statics afterwards drops the cached key, so the next
    // KEY call sees the new setting.
    explicit ScopedSaveKey(const char* key) {
        if (const char* old = std::getenv("HEXFALL_SAVE_KEY")) previous_ = old;
        setenv("HEXFALL_SAVE_KEY", key, 1);
        ResetStatics();
    }
    // The environment is put back before the statics are reset; in the other order, a key cached
    // in between could still come from the temporary setting.
    ~ScopedSaveKey() {
        if (previous_.empty())
            unsetenv("HEXFALL_SAVE_KEY");
        else
            setenv("HEXFALL_SAVE_KEY", previous_.c_str(), 1);
        ResetStatics();
    }

  private:
    std::string previous_;
};

// An ASCII key changes only the low seven bits of a UTF-16 unit, so a surrogate stays within its
// half of the range. For example, U+1F600 starts with 0xD83D, and XOR with 'x' (0x78) gives
// 0xD845, still a high surrogate.
TEST(SaveScramble, IsItsOwnInverseAndKeepsTextValid) {
    const std::string key = "Hx";
    const std::vector<std::string> texts = {
        R"({"Gem":12,"Coin":3400})",
        "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t: \xC4\x91\xE1\xBB\x93ng xu",  // Tiếng Việt: đồng xu
        "pair \xF0\x9F\x98\x80 and \xF0\x9D\x84\x9E",                   // U+1F600, U+1D11E
        "",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string scrambled = SaveSystem::XOROperator(text, key);
        EXPECT_EQ(SaveSystem::XOROperator(scrambled, key), text);
        // Surrogates stay surrogates: the unit count is unchanged and nothing was replaced.
        EXPECT_EQ(Utf8ToUtf16(scrambled).size(), Utf8ToUtf16(text).size());
        // These three bytes are U+FFFD in UTF-8, the character that converters put in place of
        // invalid units.
        EXPECT_EQ(scrambled.find("\xEF\xBF\xBD"), std::string::npos);
        // Empty text scrambles to empty text, so only the others can be expected to differ.
        if (!text.empty()) {
            EXPECT_NE(scrambled, text);
        }
    }
    // Both text and key are ASCII here, and the XOR of two values below 0x80 stays below 0x80.
    for (unsigned char c : SaveSystem::XOROperator(texts[0], key)) EXPECT_LT(c, 0x80);
}

TEST(SaveScramble, EmptyKeyReturnsTextUnchanged) {
    EXPECT_EQ(SaveSystem::XOROperator("{\"a\":1}", ""), "{\"a\":1}");
}

TEST_F(SaveSystemTest, RecordRoundTripsInFieldOrder) {
    // Each field differs from its default, so one that was not saved or not loaded would break the
    // comparison. 0.1f has no exact binary form, and operator== compares floats exactly, so the
    // text must carry enough digits to restore it.
    SampleRecord saved{7, 0.1f, "Vi\xE1\xBB\x87t", BallColor::Cyan, {1, 2, 3}, true};
    ASSERT_TRUE(SaveSystem::SaveData("sample.dat", saved));
    EXPECT_EQ(SaveSystem::dataPath, Storage::PathOf("sample.dat"));
    const std::string text = FileText("sample.dat");
    // rfind with position 0 tests for a prefix. The two checks leave out the digits of hp, so the
    // test does not depend on how a float is printed.
    EXPECT_EQ(text.rfind(R"({"level":7,"hp":)", 0), 0u) << text;
    EXPECT_NE(text.find(R"("color":8,"days":[1,2,3],"done":true})"), std::string::npos) << text;

    SampleRecord loaded;
    SaveSystem::LoadData("sample.dat", loaded);
    EXPECT_EQ(loaded, saved);
    EXPECT_TRUE(logs.Contains("LoadData sample.dat: \n" + text));
}

TEST_F(SaveSystemTest, LoadSetsOnlyNamedFieldsAndIgnoresUnknownKeys) {
    WriteScrambled("sample.dat", R"({"name":"mage","unknown":5,"level":4})");
    SampleRecord loaded;
    loaded.hp = 3.f;  // not named in the file: the fresh record's value wins
    SaveSystem::LoadData("sample.dat", loaded);
    EXPECT_EQ(loaded.name, "mage");
    EXPECT_EQ(loaded.level, 4);
    EXPECT_EQ(loaded.hp, 100.f);
    EXPECT_FALSE(Storage::Exists(Storage::PathOf("sample.dat.bak")));
}

TEST_F(SaveSystemTest, UnreadableFileIsKeptAsBackupAndReplacedByDefault) {
    struct Case {
        const char* label;
        std::string json;
    };
    const std::vector<Case> cases = {
        {"wrong type", R"({"level":"seven"})"},
        {"not an object", "[1,2]"},
        {"cut short", R"({"level":7,"hp")"},
        {"empty", ""},
    };
    // Each case starts from a planted bad file and a record with level 99. The load must reset the
    // whole record, so a level of 7 read from the cut-short text must not show up either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        logs.Clear();
        const std::string bytes = SaveSystem::XOROperator(c.json, SaveSystem::KEY());
        ASSERT_TRUE(Storage::WriteFileAtomic(Storage::PathOf("sample.dat"), bytes));
        SampleRecord loaded;
        loaded.level = 99;
        SaveSystem::LoadData("sample.dat", loaded);
        EXPECT_EQ(loaded, SampleRecord{});
        EXPECT_TRUE(logs.Contains("Error loading data: "));
        EXPECT_EQ(Storage::ReadFile(Storage::PathOf("sample.dat.bak")).value_or("<none>"), bytes);
        SampleRecord reread;
        SaveSystem::LoadData("sample.dat", reread);
        EXPECT_EQ(reread, SampleRecord{});
    }
}

TEST_F(SaveSystemTest, MissingFileLogsAndWritesDefault) {
    SampleRecord loaded;
    // A value other than the default shows that the load overwrites the caller's record even when
    // there is nothing to read.
    loaded.level = 42;
    SaveSystem::LoadData("sample.dat", loaded);
    EXPECT_EQ(loaded, SampleRecord{});
    EXPECT_TRUE(logs.Contains("sample.dat does not exist!"));
    EXPECT_TRUE(logs.Contains("Data saved to: " + Storage::PathOf("sample.dat")));
    EXPECT_FALSE(logs.Contains("Error loading data"));
    EXPECT_TRUE(Storage::Exists(Storage::PathOf("sample.dat")));
}

TEST_F(SaveSystemTest, FailedWriteIsReportedNotClaimedAsSaved) {
    // The flag is static and would affect later writes, so it is cleared right after the save. The
    // check between the two lines is an EXPECT, which lets the clearing line run even when it
    // fails.
    Storage::simulateCrashBeforeRename = true;
    EXPECT_FALSE(SaveSystem::SaveData("sample.dat", SampleRecord{}));
    Storage::simulateCrashBeforeRename = false;
    EXPECT_TRUE(logs.Contains("Error saving data: sample.dat"));
    EXPECT_FALSE(logs.Contains("Data saved to:"));
    EXPECT_FALSE(Storage::Exists(Storage::PathOf("sample.dat")));
}

TEST_F(SaveSystemTest, ConfiguredKeyIsUsedAndNulBytesSurviveTheFile) {
    ScopedSaveKey scoped("{x");  // '{' ^ '{' puts a NUL first in the file
    EXPECT_EQ(SaveSystem::KEY(), "{x");
    SampleRecord saved{3, 2.5f, "n", BallColor::Red, {}, false};
    ASSERT_TRUE(SaveSystem::SaveData("sample.dat", saved));
    const std::string bytes = *Storage::ReadFile(Storage::PathOf("sample.dat"));
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], '\0');
    SampleRecord loaded;
    SaveSystem::LoadData("sample.dat", loaded);
    EXPECT_EQ(loaded, saved);
    // The key must not reach the log. The logged JSON cannot match by accident, since its opening
    // brace is followed by a quote.
    for (const std::string& line : logs.Texts()) EXPECT_EQ(line.find("{x"), std::string::npos) << line;
}

TEST_F(SaveSystemTest, NonAsciiKeySettingFallsBackToBuiltInKey) {
    std::string builtIn;
    {
        ScopedSaveKey scoped("\xC3\xA9\xC3\xA9");  // "éé": its units would break surrogates
        // Read inside the scope, while the rejected setting is still in force, so this is the key
        // actually used in its place.
        builtIn = SaveSystem::KEY();
        EXPECT_TRUE(logs.Contains("HEXFALL_SAVE_KEY is not an ASCII text"));
    }
    EXPECT_EQ(builtIn.size(), 2u);
    for (unsigned char c : builtIn) EXPECT_LT(c, 0x80);
    for (const std::string& line : logs.Texts()) EXPECT_EQ(line.find(builtIn), std::string::npos) << line;
}

}  // namespace
}  // namespace hexfall
