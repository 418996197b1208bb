/*
 * Turns a ball colour into a hex string and parses that into channels from 0 to 1, with opaque
 * white as the answer for anything unmapped or unreadable. The gradient helper only wraps a
 * finished colour.
 */
#include "game/board/ColorCtrl.h"

#include <cctype>

namespace hexfall {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // signed char can hold.
    const int l = std::tolower(static_cast<unsigned char>(c));
    if (l >= 'a' && l <= 'f') return l - 'a' + 10;
    return -1;
}

}  // namespace

engine::Color ColorCtrl::GetColor(BallColor ballColor) {
    switch (ballColor) {
        case BallColor::Blue:
            return GetColorFromHex("#73d9e3");
        case BallColor::Green:
            return GetColorFromHex("#68b138");
        case BallColor::Yellow:
            return GetColorFromHex("#fbc910");
        case BallColor::Red:
            return GetColorFromHex("#e5473e");
        case BallColor::Orange:
            return GetColorFromHex("#ff7f10");
        case BallColor::Violet:
            return GetColorFromHex("#d517ff");
        case BallColor::Pink:
            return GetColorFromHex("#fd4aeb");
        case BallColor::Cyan:
            return GetColorFromHex("#3169eb");
        case BallColor::None:
            break;
    }
    return engine::Color::white();
}

engine::Color ColorCtrl::GetColorFromHex(const std::string& hex) {
    std::string s = !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex;
    std::vector<int> d;
    for (char c : s) {
        const int v = HexDigit(c);
        // One bad character rejects the whole text; nothing is parsed partially.
        if (v < 0) return engine::Color::white();
        d.push_back(v);
    }
    auto channel = [&](size_t i, bool shortForm) {
        // A short digit counts twice, so "f" is 15 * 17 = 255, the same as "ff". In the long form
        // "73" is 7 * 16 + 3 = 115, or about 0.451.
        const int v = shortForm ? d[i] * 17 : d[2 * i] * 16 + d[2 * i + 1];
        return static_cast<float>(v) / 255.f;
    };
    // A fourth digit is the alpha; without it the colour is opaque.
    if (d.size() == 3 || d.size() == 4) {
        return {channel(0, true), channel(1, true), channel(2, true), d.size() == 4 ? channel(3, true) : 1.f};
    }
    if (d.size() == 6 || d.size() == 8) {
        return {channel(0, false), channel(1, false), channel(2, false),
                d.size() == 8 ? channel(3, false) : 1.f};
    }
    return engine::Color::white();
}

ColorGradient ColorCtrl::ConvertColorToGradient(engine::Color color) {
    ColorGradient g;
    // Equal keys at both ends keep the colour constant along the line.
    g.colorKeys = {{color, 0.f}, {color, 1.f}};
    g.alphaKeys = {{color.a, 0.f}, {color.a, 1.f}};
    return g;
}

}  // namespace hexfall
