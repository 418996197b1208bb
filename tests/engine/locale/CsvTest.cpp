/*
 * Checks CSV reading at two levels. ParseCsv turns text into records that carry fields, an error
 * and a starting line, while StringTable::Parse turns such text into a lookup by key and locale
 * and logs the rows it leaves out. The parser tests run on plain strings. The table tests need the
 * engine fixture, because they read the log lines it captures.
 */
#include "engine/locale/Csv.h"

#include <gtest/gtest.h>

#include "engine/locale/StringTable.h"
#include "support/Harness.h"

using namespace engine;

namespace {

using Fields = std::vector<std::string>;

TEST(Csv, SplitsQuotedFieldsAsSpreadsheetsWriteThem) {
    // A lone CR ends a record just as LF and CRLF do, but CRLF inside quotes is stored as a single
    // LF. Blank lines give no record, so the case with three of them still expects two.
    struct Case {
        const char* name;
        std::string text;
        std::vector<Fields> records;
    } cases[] = {
        {"plain", "key,en,vi\na,b,c", {{"key", "en", "vi"}, {"a", "b", "c"}}},
        {"comma in quotes", "k,\"Ready, aim, pop!\",x\n", {{"k", "Ready, aim, pop!", "x"}}},
        {"doubled quotes", "k,\"He said \"\"hi\"\"\",\"\"\"\"", {{"k", "He said \"hi\"", "\""}}},
        {"CRLF lines", "a,b\r\nc,d\r\ne,f\r", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"line break in quotes", "k,\"one\r\ntwo\"\nk2,x", {{"k", "one\ntwo"}, {"k2", "x"}}},
        {"blank lines and empty fields", "\n\na,,\n\r\n,b\n", {{"a", "", ""}, {"", "b"}}},
        {"byte order mark", "\xEF\xBB\xBFkey,en", {{"key", "en"}}},
        {"UTF-8 text", "k,Chào mừng", {{"k", "Chào mừng"}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto records = ParseCsv(c.text);
        // Stops the test on a wrong count, since the loop below indexes c.records by the parser's
        // own size.
        ASSERT_EQ(records.size(), c.records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].error, "");
            EXPECT_EQ(records[i].fields, c.records[i]);
        }
    }
}

TEST(Csv, MalformedRecordIsFlaggedAndReadingResumesOnTheNextLine) {
    struct Case {
        const char* name;
        std::string bad;
    } cases[] = {
        {"quote inside a field", "a,b\"c\",d"},
        {"text after closing quote", "a,\"b\"c,d"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto records = ParseCsv("h1,h2\n" + c.bad + "\nok,1\n");
        ASSERT_EQ(records.size(), 3u);
        EXPECT_NE(records[1].error, "");
        EXPECT_EQ(records[1].line, 2);
        EXPECT_EQ(records[2].fields, (Fields{"ok", "1"}));
        EXPECT_EQ(records[2].line, 3);
    }
    // An open quote takes in the rest of the text, so "d,e" becomes part of the bad record and the
    // count is 2, not 3.
    auto unclosed = ParseCsv("a,b\nc,\"never closed\nd,e");
    ASSERT_EQ(unclosed.size(), 2u);
    EXPECT_NE(unclosed[1].error, "");
}

TEST(Csv, RecordsKnowTheLineTheyStartOn) {
    auto records = ParseCsv("a\n\"multi\nline\"\n\nb\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[1].line, 2);
    EXPECT_EQ(records[2].line, 5);
}

class StringTableTest : public testing_support::EngineTest {};

TEST_F(StringTableTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    auto table = StringTable::Parse(
        "key,en,vi\r\n"
        "hello,Hello,Xin chào\r\n"
        "short,only English\r\n"
        ",no key,không\r\n"
        "hello,Again,Lại\r\n"
        "broken,\"x\"y,z\r\n"
        "bye,\"Bye, then\",Tạm biệt\r\n",
        "Sample");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(*table.Find("hello", "en"), "Hello") << "the first of a repeated key is kept";
    EXPECT_EQ(*table.Find("bye", "en"), "Bye, then");
    EXPECT_EQ(*table.Find("bye", "vi"), "Tạm biệt");
    EXPECT_EQ(table.Find("short", "en"), nullptr);
    EXPECT_EQ(table.Find("hello", "fr"), nullptr);
    for (const char* line : {"line 3", "line 4", "line 5", "line 6"})
        EXPECT_TRUE(logs.Contains(line)) << line;
    EXPECT_FALSE(logs.Contains("line 7"));
}

TEST_F(StringTableTest, TableWithoutHeaderIsEmptyAndLogged) {
    // No text at all, a first row that is already data, and a header whose first cell is not "key"
    // are all treated alike.
    for (const char* text : {"", "hello,Hello,Xin chào\n", "name,en\nhello,Hello\n"}) {
        SCOPED_TRACE(text);
        logs.Clear();
        EXPECT_EQ(StringTable::Parse(text, "NoHeader").size(), 0u);
        EXPECT_TRUE(logs.Contains("NoHeader has no"));
    }
}

}  // namespace
