/*
 * Tests text lookup through StringDatabase together with the locale chosen in
 * LocalizationSettings. The fixture writes a small Menu table to disk and points Resources at it,
 * so lookups go through real files. Both direct and delayed lookups follow the selected locale,
 * and delayed ones are delivered as the tests step frames. Failed lookups are judged by the
 * fallback text and by how many log lines they leave. The last test instead reads the table in the
 * source assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/locale/LocalizationSettings.h"
#include "engine/locale/StringDatabase.h"
#include "engine/locale/StringTable.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Tables of the test's own, in a private assets folder.
class LocalizationTest : public testing_support::EngineTest {
protected:
    // The base set-up comes first because the assets folder is made under dataDir(). The root must
    // be set before a test looks anything up. In the Menu table "soon" has an empty vi cell, which
    // the fallback test relies on.
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = (std::filesystem::path(dataDir()) / "assets").string();
        std::filesystem::create_directories(assets_ + "/locale");
        Resources::SetRoot(assets_);
        WriteTable("Menu", "key,en,vi\nplay,Play,Chơi\nquit,\"Quit, really?\",Thoát\nsoon,Soon,\n");
    }
    // The root is static state that outlives the fixture, so it is reset here to keep later tests
    // from reading this folder.
    void TearDown() override {
        Resources::SetRoot("");
        EngineTest::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on return. Binary mode keeps the line endings exactly as given.
    void WriteTable(const std::string& name, const std::string& csv) {
        std::ofstream(assets_ + "/locale/" + name + ".csv", std::ios::binary) << csv;
    }
    // Counts log lines that contain the text, not occurrences: a line holding it twice still adds
    // 1.
    int CountLogs(const std::string& text) const {
        int n = 0;
        for (auto& line : logs.Texts()) n += line.find(text) != std::string::npos;
        return n;
    }
    std::string assets_;
};

TEST_F(LocalizationTest, EnglishThenVietnameseAndEachChangeRaisedOnce) {
    const auto& locales = LocalizationSettings::AvailableLocales();
    ASSERT_EQ(locales.size(), 2u);
    EXPECT_EQ(locales[0].code, "en");
    EXPECT_EQ(locales[1].code, "vi");
    EXPECT_EQ(LocalizationSettings::SelectedLocaleIndex(), 0);

    std::vector<std::string> seen;
    // The listener records each change, so the final check on seen covers the calls that should
    // raise nothing as well as those that should.
    LocalizationSettings::SelectedLocaleChanged().AddListener(
        nullptr, "t", [&](const Locale& l) { seen.push_back(l.code); });
    EXPECT_EQ(StringDatabase::GetLocalizedString("Menu", "quit"), "Quit, really?");
    EXPECT_TRUE(LocalizationSettings::SetSelectedLocale(1));
    // Selecting the current locale again succeeds but raises no event, which is why seen holds
    // "vi" once.
    EXPECT_TRUE(LocalizationSettings::SetSelectedLocale(1));
    EXPECT_EQ(StringDatabase::GetLocalizedString("Menu", "quit"), "Thoát");
    // With two locales the valid indexes are 0 and 1. A refused index returns false and leaves the
    // selection at "vi".
    EXPECT_FALSE(LocalizationSettings::SetSelectedLocale(2));
    EXPECT_FALSE(LocalizationSettings::SetSelectedLocale(-1));
    EXPECT_EQ(LocalizationSettings::SelectedLocale().code, "vi");
    EXPECT_TRUE(LocalizationSettings::SetSelectedLocale(0));
    EXPECT_EQ(seen, (std::vector<std::string>{"vi", "en"}));
    EXPECT_TRUE(logs.Contains("No locale at index 2"));
}

TEST_F(LocalizationTest, AsyncLookupArrivesOnTheNextFrameInTheLocaleSelectedThen) {
    std::vector<std::string> got;
    StringDatabase::GetLocalizedStringAsync("Menu", "play", [&](const std::string& t) { got.push_back(t); });
    EXPECT_TRUE(got.empty()) << "never delivered during the call";
    // The locale changes between the request and its delivery. Getting "Chơi" rather than "Play"
    // shows that the text is looked up at delivery.
    LocalizationSettings::SetSelectedLocale(1);
    Step(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Chơi"}));

    // A request made while a delivery runs waits for the frame after.
    StringDatabase::GetLocalizedStringAsync("Menu", "play", [&](const std::string&) {
        StringDatabase::GetLocalizedStringAsync("Menu", "quit",
                                                [&](const std::string& t) { got.push_back(t); });
    });
    // This frame runs only the outer callback, which adds nothing to got itself, so the size stays
    // 1 until the next step delivers "Thoát".
    Step(1);
    EXPECT_EQ(got.size(), 1u);
    Step(1);
    EXPECT_EQ(got.back(), "Thoát");
    Step(3);
    EXPECT_EQ(got.size(), 2u) << "each request is delivered once";
}

TEST_F(LocalizationTest, AsyncLookupForADestroyedOwnerIsDropped) {
    GameObject& label = CreateGameObject("Label");
    bool delivered = false;
    // Asked during a frame whose end destroys the label: the answer, due next frame, has no one to go to.
    StringDatabase::GetLocalizedStringAsync("Menu", "play", [&](const std::string&) {
        // The last argument ties the request to the label, and the lookup is dropped once that
        // owner is gone.
        StringDatabase::GetLocalizedStringAsync(
            "Menu", "play", [&](const std::string&) { delivered = true; }, &label);
        Destroy(label);
    });
    // The first frame runs the outer callback, the second is when the inner answer would be due,
    // and the third is a spare.
    Step(3);
    EXPECT_FALSE(delivered);
}

TEST_F(LocalizationTest, MissingEntriesReadAsFallbackAndAreLoggedOnce) {
    // The path case names a table that really exists once "../locale/Menu" is resolved inside the
    // locale folder, so it shows that such a name is refused rather than just not found.
    struct Case {
        const char* name;
        std::string table, key, log;
    } cases[] = {
        {"missing key", "Menu", "nothing", "No en text for key 'nothing' in string table Menu"},
        {"missing table", "Nowhere", "play", "String table not found: Nowhere"},
        {"path as table name", "../locale/Menu", "play", "String table not found: ../locale/Menu"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringDatabase::GetLocalizedString(c.table, c.key),
                  StringDatabase::FallbackText(c.table, c.key));
        // A second identical lookup must not log again, so the count below stays at 1.
        StringDatabase::GetLocalizedString(c.table, c.key);
        EXPECT_EQ(CountLogs(c.log), 1);
    }
    EXPECT_EQ(StringDatabase::FallbackText("Menu", "nothing"), "[Menu:nothing]");
    // An empty cell counts as missing, per locale.
    EXPECT_EQ(StringDatabase::GetLocalizedString("Menu", "soon"), "Soon");
    LocalizationSettings::SetSelectedLocale(1);
    EXPECT_EQ(StringDatabase::GetLocalizedString("Menu", "soon"), "[Menu:soon]");
    // This key was already reported for en in the loop above. A miss is remembered per locale, so
    // vi logs its own line.
    EXPECT_EQ(StringDatabase::GetLocalizedString("Menu", "nothing"), "[Menu:nothing]");
    EXPECT_EQ(CountLogs("No vi text for key 'soon'"), 1);
    EXPECT_EQ(CountLogs("No vi text for key 'nothing'"), 1) << "each locale's miss is reported";
}

// The shipped table must stay readable as others add to it.
TEST(LocaleAssets, MainSceneTableParsesCleanly) {
    // Without the fixture there is no shared log capture. This one is created before the table is
    // read, so that parsing messages reach it.
    testing_support::LogCapture logs;
    Resources::SetRoot(HEXFALL_SOURCE_ASSETS);
    const StringTable* table = StringDatabase::GetTable("MainScene");
    // The root is put back before the first ASSERT, which could leave the test early. The table is
    // still read afterwards.
    Resources::SetRoot("");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->localeCodes(), (std::vector<std::string>{"en", "vi"}));
    EXPECT_GT(table->size(), 0u);
    EXPECT_TRUE(logs.lines().empty());
}

}  // namespace
