/*
 * Covers the two stages of styled text: parsing tags into runs of equal style, then breaking those
 * runs into lines that fit a width. Parser output feeds straight into the layout tests, with a
 * fixed-width measuring function so that line breaks can be worked out by counting characters.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

const Color kBase{0.5f, 0.5f, 0.5f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TEST(RichText, ParsesColourAndBoldTagsIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Colours nest, so closing the inner one brings the outer back, while bold is tracked apart
    // and may overlap a colour. A closing tag with nothing open stays as text and does not split
    // the run. Alpha 80 in hex is 128, hence 128/255.
    const Case cases[] = {
        {"plain", {{"plain", kBase, false}}},
        {"a<color=#FF0000>b</color>c", {{"a", kBase, false}, {"b", kRed, false}, {"c", kBase, false}}},
        {"<color=#ff0000>r<color=#00FF00>g</color>r</color>",
         {{"r", kRed, false}, {"g", kGreen, false}, {"r", kRed, false}}},
        {"<b>x<color=#FF0000>y</b>z</color>", {{"x", kBase, true}, {"y", kRed, true}, {"z", kRed, false}}},
        {"<color=\"#00FF00\">q</color>", {{"q", kGreen, false}}},
        {"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128 / 255.f}, false}}},
        {"open <b>to the end", {{"open ", kBase, false}, {"to the end", kBase, true}}},
        {"<b></b>", {}},
        {"", {}},
        // Not tags we know: shown as typed.
        {"a</b>b</color>", {{"a</b>b</color>", kBase, false}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", kBase, false}}},
        {"<color=#12345>x", {{"<color=#12345>x", kBase, false}}},
        {"<i>x</i> 1 < 2 <b", {{"<i>x</i> 1 < 2 <b", kBase, false}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", kBase, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRichText(c.text, kBase, false), c.runs);
    }
    EXPECT_EQ(StripRichText("<b>Tiếng</b> <color=#FF0000>Việt</color>"), "Tiếng Việt");
}

TEST(RichText, BaseBoldStaysBoldAfterClosingTags) {
    // Closing the tag returns to the base style, here bold, so both letters share one style and
    // must merge into a single run.
    EXPECT_EQ(ParseRichText("<b>a</b>b", kBase, true), (std::vector<TextRun>{{"ab", kBase, true}}));
}

std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines) {
        std::string s;
        for (auto& r : l.runs) s += r.text;
        out.push_back(s);
    }
    return out;
}

TEST(RichText, LayoutWrapsAtSpacesAndKeepsStyles) {
    auto measure = [](const std::string& s, bool) { return 10.f * static_cast<float>(s.size()); };
    auto runs = ParseRichText("one <color=#FF0000>two three</color> four\nfive  six", kBase, false);
    auto lines = LayoutText(runs, 95, measure);  // 9 characters per line
    // "three four" needs 100 units and wraps at 95, while "five  six" needs 90 and keeps its
    // double space. The space at a break is dropped, so the first line measures 70 rather than 80.
    EXPECT_EQ(LineTexts(lines), (std::vector<std::string>{"one two", "three", "four", "five  six"}));
    EXPECT_EQ(lines[0].width, 70);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[1].color, kRed);
    // The red run is split by the wrap, and the part on the next line must keep its colour.
    EXPECT_EQ(lines[1].runs[0].color, kRed);

    // A word longer than the line stands alone; no width means breaks only at newlines.
    EXPECT_EQ(LineTexts(LayoutText(ParseRichText("a verylongword b", kBase, false), 50, measure)),
              (std::vector<std::string>{"a", "verylongword", "b"}));
    EXPECT_EQ(LineTexts(LayoutText(runs, 0, measure)),
              (std::vector<std::string>{"one two three four", "five  six"}));
}

}  // namespace
