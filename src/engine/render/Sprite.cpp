/*
 * Finds an image's pixel size from its file contents and builds shared, cached sprites from it.
 * Load looks in the cache, probes the file, fills in missing dimensions, has the backend prepare
 * the texture and only then stores the sprite, so a failed load is tried again on the next call.
 * Create builds a sprite from given values without touching the file or the cache.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Sprite>> cache;
    return cache;
}

[[maybe_unused]] const bool g_reset = (RegisterStaticReset([] { Cache().clear(); }), true);

ImageSize ProbePng(const std::string& bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and name, then width at
    // byte 16 and height at byte 20, so 24 bytes are enough.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {};
    auto be32 = [&](size_t at) {
        // PNG numbers are big-endian: bytes 0, 0, 1, 0 make 256. The cast to unsigned char stops
        // bytes above 127 from being sign-extended where char is signed.
        return (static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 24) |
               (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 3]));
    };
    return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

// Value of attr="..." inside the first <svg ...> tag, or "".
std::string SvgAttribute(const std::string& text, const std::string& attr) {
    size_t tag = text.find("<svg");
    if (tag == std::string::npos) return {};
    size_t end = text.find('>', tag);
    std::string head = text.substr(tag, end == std::string::npos ? std::string::npos : end - tag);
    // A match inside a longer name or without a quote after the equals sign is skipped and the
    // search goes on. Either quote character works, but the value must close with the one that
    // opened it.
    for (size_t at = head.find(attr + "="); at != std::string::npos; at = head.find(attr + "=", at + 1)) {
        // Must be a whole attribute name (not "stroke-width").
        if (at > 0 && !std::isspace(static_cast<unsigned char>(head[at - 1]))) continue;
        size_t q = at + attr.size() + 1;
        if (q >= head.size() || (head[q] != '"' && head[q] != '\'')) continue;
        size_t close = head.find(head[q], q + 1);
        if (close == std::string::npos) return {};
        return head.substr(q + 1, close - q - 1);
    }
    return {};
}

ImageSize ProbeSvg(const std::string& text) {
    // strtof stops at the first character that is not part of a number, so "24px" gives 24.
    auto number = [](const std::string& s) { return s.empty() ? 0.f : std::strtof(s.c_str(), nullptr); };
    std::string w = SvgAttribute(text, "width"), h = SvgAttribute(text, "height");
    // Percent sizes say nothing about pixels: fall back to the viewBox.
    if (!w.empty() && !h.empty() && w.find('%') == std::string::npos && h.find('%') == std::string::npos)
        return {static_cast<int>(std::lround(number(w))), static_cast<int>(std::lround(number(h)))};
    std::string box = SvgAttribute(text, "viewBox");
    float v[4] = {0, 0, 0, 0};
    const char* p = box.c_str();
    for (float& f : v) {
        char* next = nullptr;
        f = std::strtof(p, &next);
        // No progress means a missing or malformed number, which includes an absent viewBox. A box
        // of "0 0 32 16" gives 32 by 16; the first two numbers are read only to get past them.
        if (next == p) return {};
        p = next;
        while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
    }
    return {static_cast<int>(std::lround(v[2])), static_cast<int>(std::lround(v[3]))};
}

std::string FullPath(const std::string& path) {
    return std::filesystem::path(path).is_absolute() ? path : Resources::PathOf(path);
}

}  // namespace

ImageSize ProbeImageSize(const std::string& fullPath) {
    // A folder (an empty path names the assets folder itself) is no image; reading one would throw.
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(fullPath, ec)) return {};
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return {};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ImageSize size = ProbePng(bytes);
    // Whatever is not recognised as PNG is tried as SVG text; the file extension plays no part.
    if (size.width <= 0) size = ProbeSvg(bytes);
    if (size.width <= 0 || size.height <= 0) return {};
    return size;
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path, int width, int height,
                                           float pixelsPerUnit, Vector2 pivot) {
    // The key holds the size as requested, not as resolved: asking for 0x0 and for the image's own
    // 64x64 makes two entries.
    std::string key = path + "|" + std::to_string(width) + "x" + std::to_string(height) + "|" +
                      std::to_string(pixelsPerUnit) + "|" + std::to_string(pivot.x) + "," +
                      std::to_string(pivot.y);
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;

    std::string full = FullPath(path);
    ImageSize own = ProbeImageSize(full);
    if (own.width <= 0) {
        Debug::LogWarning("sprite '" + path + "' could not be read");
        return nullptr;
    }
    if (width <= 0 && height <= 0) {
        width = own.width;
        height = own.height;
    } else if (width <= 0) {
        // Keeps the image's proportions: a 200x100 image asked for at height 50 becomes 100 wide.
        // Working in double avoids integer division and overflow, and the minimum of 1 keeps very
        // thin images from rounding to nothing.
        width =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * own.width / own.height)));
    } else if (height <= 0) {
        height =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * own.height / own.width)));
    }
    // Without a render system this step is skipped, and Find does not create one.
    if (auto* rs = RenderSystem::Find(); rs && !rs->backend().LoadTexture(full, width, height))
        return nullptr;
    auto sprite = Create(full, width, height, pixelsPerUnit, pivot);
    Cache()[key] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::string texturePath, int width, int height,
                                             float pixelsPerUnit, Vector2 pivot, SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    s->texturePath = std::move(texturePath);
    s->width = width;
    s->height = height;
    // Zero or negative values fall back to 100.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->pivot = pivot;
    s->border = border;
    return s;
}

void Sprite::ClearCache() {
    // Sprites still held elsewhere stay alive through their shared pointers; only later loads
    // build new ones.
    Cache().clear();
}

}  // namespace engine
