/*
 * Turns tagged text into styled runs, then breaks runs into lines. The parser makes one pass,
 * gathering characters in a pending string that is flushed as a run when a tag changes the style;
 * open colours sit on a stack and bold is a depth count. The line breaker takes runs token by
 * token, a token being a stretch of spaces or of other characters, and asks the caller's function
 * for widths.
 */
#include "engine/ui/RichText.h"

namespace engine {
namespace {

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA", optionally quoted.
bool ParseColorValue(std::string_view v, Color& out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
    float ch[4] = {1, 1, 1, 1};
    // Two hex digits per channel: "#FF8000" gives 255, 128 and 0, each over 255, and alpha keeps
    // its 1 without a fourth pair.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        int hi = HexDigit(v[i + 1]), lo = i + 2 < v.size() ? HexDigit(v[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color, bool bold) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color && runs.back().bold == bold)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color, bold});
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, bool baseBold) {
    std::vector<TextRun> runs;
    // The base colour at the bottom is never popped, so back() is valid throughout.
    std::vector<Color> colors{baseColor};
    int boldDepth = 0;
    std::string pending;
    auto flush = [&] {
        Append(runs, pending, colors.back(), baseBold || boldDepth > 0);
        pending.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending += text[i];
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        Color c;
        if (tag == "b") {
            // Flush before the style changes, so the text gathered so far keeps the old style.
            flush();
            ++boldDepth;
        } else if (tag == "/b" && boldDepth > 0) {
            flush();
            --boldDepth;
        } else if (tag.substr(0, 6) == "color=" && ParseColorValue(tag.substr(6), c)) {
            flush();
            colors.push_back(c);
        } else if (tag == "/color" && colors.size() > 1) {
            flush();
            colors.pop_back();
        } else {
            // Only the '<' is taken and scanning goes on right after it, so "<x<b>" shows "<x" and
            // still turns bold on.
            pending += text[i];  // not a tag we know: shown as typed
            continue;
        }
        i = close;
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (auto& r : ParseRichText(text, Color::white(), false)) out += r.text;
    return out;
}

std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, float maxWidth,
                                 const MeasureRun& measure) {
    // Starting with one line means empty input yields one empty line.
    std::vector<TextLine> lines(1);
    bool wrapped = false;  // the current line began at a wrap: its leading spaces are dropped
    auto put = [&](const std::string& piece, const TextRun& style, float w) {
        TextLine& line = lines.back();
        if (!line.runs.empty() && line.runs.back().color == style.color &&
            line.runs.back().bold == style.bold)
            line.runs.back().text += piece;
        else
            line.runs.push_back({piece, style.color, style.bold});
        line.width += w;
    };
    // Trailing spaces may span several runs, so a run left empty is removed and the search goes on
    // in the one before. Each stretch is measured in its own weight.
    auto trimTrailingSpaces = [&] {
        TextLine& line = lines.back();
        while (!line.runs.empty()) {
            TextRun& last = line.runs.back();
            size_t end = last.text.find_last_not_of(' ');
            std::string spaces = last.text.substr(end == std::string::npos ? 0 : end + 1);
            if (!spaces.empty()) {
                line.width -= measure(spaces, last.bold);
                last.text.resize(last.text.size() - spaces.size());
            }
            if (!last.text.empty()) break;
            line.runs.pop_back();
        }
    };
    for (const TextRun& run : runs) {
        const std::string& s = run.text;
        for (size_t i = 0; i < s.size();) {
            if (s[i] == '\n') {
                lines.emplace_back();
                wrapped = false;
                ++i;
                continue;
            }
            bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            std::string token = s.substr(i, j - i);
            i = j;
            // Indentation after '\n' stays, as wrapped is false there.
            if (space && wrapped && lines.back().runs.empty()) continue;
            float w = measure(token, run.bold);
            // A word moves down only if the line already holds something, so one wider than
            // maxWidth is kept whole. With maxWidth 100, a line at 70 and a word of 40, 110 is too
            // much and the word starts the next line.
            if (!space && maxWidth > 0 && !lines.back().runs.empty() && lines.back().width + w > maxWidth) {
                trimTrailingSpaces();
                lines.emplace_back();
                wrapped = true;
            }
            put(token, run, w);
        }
    }
    return lines;
}

}  // namespace engine
