/*
 * Draws the engine's y-up pixel coordinates on SDL's y-down renderer, converting positions,
 * texture rows and rotation at each draw. A frame runs from BeginFrame through the draw calls to
 * Present, which also advances the frame count used to age cached text. Images, fonts and rendered
 * strings are created on first use and cached, failures included. Cached textures are shared, so
 * tint and blend mode are set again before use. An empty clip box is held in clipEmpty_, which
 * every draw call checks first.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Debug.h"

namespace engine::sdl {
namespace {
const char* const kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Both limits must be passed: text is dropped only when more than 256 strings are cached, and then
// only those unused for over 120 frames. The cache can therefore exceed 256 while its strings are
// in use.
constexpr size_t kTextCacheLimit = 256;
constexpr long kTextIdleFrames = 120;

// Rounds to the nearest step after clamping: 0.5 becomes 128, and values above 1 stay at 255
// instead of wrapping.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

SDL_BlendMode ToSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Compares backwards from the end and lowers only s, so tail must be given in lower case; ".SVG"
// then matches ".svg".
bool EndsWith(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    return std::equal(tail.rbegin(), tail.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}
}  // namespace

// Takes over both the window and the renderer; the destructor destroys them. Blending is switched
// on so that fills and lines respect their alpha.
SdlRenderBackend::SdlRenderBackend(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Textures belong to the renderer and go before it, and the renderer goes before its window. Null
// entries are remembered failures and are skipped.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, tex] : textures_)
        if (tex) SDL_DestroyTexture(tex);
    for (auto& [key, entry] : texts_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

int SdlRenderBackend::width() const {
    int w = 0, h = 0;
    // The output size is in real pixels, which can differ from the window size on high-density
    // displays.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderBackend::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderBackend::BeginFrame(Color c) {
    // SDL_RenderClear honours the clip rectangle: drop it first so the whole frame is cleared.
    ClearClipRect();
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::Present() {
    SDL_RenderPresent(renderer_);
    // Counted before eviction, so text drawn in the frame just shown has an age of 1.
    ++frame_;
    EvictText();
}

// The size is part of the key because an SVG is rasterised separately for each size. Other formats
// load at their own size whatever w and h say. The cache owns the texture, so callers must not
// destroy it.
SDL_Texture* SdlRenderBackend::Texture(const std::string& path, int w, int h) {
    auto key = std::make_tuple(path, w, h);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Surface* surface = nullptr;
    if (EndsWith(path, ".svg")) {
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, w, h);
            // The SVG loader leaves the stream open, so it is closed here.
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(path.c_str());
    }
    // The texture holds its own copy of the pixels, so the surface can be freed at once.
    SDL_Texture* tex = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (tex)
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    else
        Debug::LogWarning("image '" + path + "' could not be loaded: " + SDL_GetError());
    textures_[key] = tex;  // a failure is remembered so it is reported once
    return tex;
}

// Fills the same cache that drawing uses, so loading early spares the first draw the decoding.
bool SdlRenderBackend::LoadTexture(const std::string& path, int w, int h) {
    return Texture(path, w, h) != nullptr;
}

void SdlRenderBackend::SetClipRect(const Rect& r) {
    // Whole pixels covering the box edges as drawing rounds them; SDL's rows run top-down.
    int left = static_cast<int>(std::lround(r.x)), right = static_cast<int>(std::lround(r.x + r.width));
    int bottom = static_cast<int>(std::lround(r.y)), top = static_cast<int>(std::lround(r.y + r.height));
    // The edges are rounded, not the size, so neighbouring boxes meet without a gap: x 10.4 and
    // width 10.4 give 10 to 21. If nothing remains, SDL keeps its old clip and the flag alone
    // stops drawing.
    clipEmpty_ = right <= left || top <= bottom;
    if (clipEmpty_) return;
    // At height 600, a box from y 100 to 150 starts at SDL row 450 and is 50 high.
    SDL_Rect box{left, height() - top, right - left, top - bottom};
    SDL_RenderSetClipRect(renderer_, &box);
}

void SdlRenderBackend::ClearClipRect() {
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::DrawSprite(const SpriteDraw& d) {
    if (clipEmpty_) return;
    SDL_Texture* tex = Texture(d.texture, d.textureWidth, d.textureHeight);
    if (!tex) return;
    int tw = 0, th = 0;
    // The texture's real size is used because an image file may differ from the requested one. For
    // a texture 64 high, source.y 0.75 with height 0.25 selects rows 0 to 15. At least one pixel
    // is kept in each direction.
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Texture rows run top-down; the source rect's origin is bottom-left.
    SDL_Rect src{static_cast<int>(std::lround(d.source.x * static_cast<float>(tw))),
                 static_cast<int>(std::lround((1 - d.source.y - d.source.height) * static_cast<float>(th))),
                 std::max(1, static_cast<int>(std::lround(d.source.width * static_cast<float>(tw)))),
                 std::max(1, static_cast<int>(std::lround(d.source.height * static_cast<float>(th))))};
    SDL_FRect dst{d.dest.x, FlipY(d.dest.y, d.dest.height), d.dest.width, d.dest.height};
    // SDL measures the turning point from the rectangle's top-left corner, hence 1 - pivot.y.
    SDL_FPoint center{d.pivot.x * d.dest.width, (1 - d.pivot.y) * d.dest.height};
    // SDL mirrors inside the destination rectangle without moving it, so the caller must already
    // have placed dest and pivot for the flip.
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(tex, Channel(d.color.r), Channel(d.color.g), Channel(d.color.b));
    SDL_SetTextureAlphaMod(tex, Channel(d.color.a));
    // Textures are shared between draws, so the blend mode is set on every one.
    SDL_SetTextureBlendMode(tex, ToSdl(d.blend));
    // SDL turns clockwise on a y-down screen; the engine turns counter-clockwise on a y-up one.
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, -static_cast<double>(d.rotation), &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderBackend::FillRect(const Rect& r, Color c) {
    if (clipEmpty_) return;
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_FRect box{r.x, FlipY(r.y, r.height), r.width, r.height};
    SDL_RenderFillRectF(renderer_, &box);
}

void SdlRenderBackend::DrawLine(Vector2 from, Vector2 to, Color c, float w) {
    if (clipEmpty_) return;
    float H = static_cast<float>(height());
    // Thin lines use SDL's own line call, which takes no width.
    if (w <= 1.5f) {
        SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        SDL_RenderDrawLineF(renderer_, from.x, H - from.y, to.x, H - to.y);
        return;
    }
    Vector2 dir = (to - from).normalized();
    // Half the width to each side: a horizontal line of width 4 gets n (0, 2) and covers 2 pixels
    // above and below.
    Vector2 n{-dir.y * w / 2, dir.x * w / 2};
    SDL_Color col{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    auto vert = [&](Vector2 p) { return SDL_Vertex{SDL_FPoint{p.x, H - p.y}, col, SDL_FPoint{0, 0}}; };
    SDL_Vertex v[4] = {vert(from + n), vert(from - n), vert(to - n), vert(to + n)};
    // Two triangles sharing the diagonal between corners 0 and 2.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void SdlRenderBackend::DrawGeometry(const GeometryDraw& d) {
    if (clipEmpty_ || d.vertices.empty() || d.indices.empty()) return;
    SDL_Texture* tex = nullptr;
    if (!d.texture.empty()) {
        tex = Texture(d.texture, d.textureWidth, d.textureHeight);
        if (!tex) return;
        // The vertices carry the tint here, so any colour an earlier DrawSprite left on the shared
        // texture is reset to white.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, ToSdl(d.blend));
    }
    const float H = static_cast<float>(height());
    // Reused between calls to avoid a new allocation for each mesh.
    vertexScratch_.clear();
    for (const Vertex& v : d.vertices) {
        SDL_Color col{Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        // Texture rows run top-down; engine texture coordinates start at the bottom.
        vertexScratch_.push_back(
            {SDL_FPoint{v.position.x, H - v.position.y}, col, SDL_FPoint{v.uv.x, 1 - v.uv.y}});
    }
    // Untextured geometry uses the renderer's draw blend mode, which stays Alpha between calls.
    if (!tex) SDL_SetRenderDrawBlendMode(renderer_, ToSdl(d.blend));
    SDL_RenderGeometry(renderer_, tex, vertexScratch_.data(), static_cast<int>(vertexScratch_.size()),
                       d.indices.data(), static_cast<int>(d.indices.size()));
    // Put back because FillRect and DrawLine rely on the mode the constructor set.
    if (!tex) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

TTF_Font* SdlRenderBackend::Font(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kFontBold : kFontRegular, px);
    // One log line covers all sizes and both weights. The null font is cached below, so that size
    // is not tried again.
    if (!font && !fontWarned_) {
        fontWarned_ = true;
        Debug::LogError(std::string("font could not be opened: ") + TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

void SdlRenderBackend::DrawText(const TextDraw& d) {
    if (clipEmpty_ || d.text.empty() || d.pixelSize <= 0) return;
    // Each distinct string, size and weight gets its own texture, so text that changes every frame
    // adds an entry every frame.
    auto key = std::make_tuple(d.text, d.pixelSize, d.bold);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry entry;
        if (TTF_Font* font = Font(d.pixelSize, d.bold)) {
            // Rendered white once; colour and alpha are applied per draw, so the cache ignores them.
            if (SDL_Surface* s =
                    TTF_RenderUTF8_Blended(font, d.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
                entry.w = s->w;
                entry.h = s->h;
                SDL_FreeSurface(s);
            }
        }
        // Stored even without a texture, so a failed string is not rendered again until it is
        // evicted.
        it = texts_.emplace(key, entry).first;
    }
    TextEntry& e = it->second;
    e.lastUsed = frame_;
    if (!e.texture) return;
    SDL_SetTextureColorMod(e.texture, Channel(d.color.r), Channel(d.color.g), Channel(d.color.b));
    SDL_SetTextureAlphaMod(e.texture, Channel(d.color.a));
    // position is the text's top-left corner: in y-up coordinates its distance from the screen top
    // is height minus y.
    SDL_FRect dst{d.position.x, static_cast<float>(height()) - d.position.y, static_cast<float>(e.w),
                  static_cast<float>(e.h)};
    SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
}

// Without a font the size is estimated at half of px per byte of UTF-8 and 1.25 px in height:
// "abcd" at 20 gives 40 by 25. Empty text still has the font's line height.
Vector2 SdlRenderBackend::MeasureText(const std::string& text, int px, bool bold) {
    TTF_Font* font = px > 0 ? Font(px, bold) : nullptr;
    if (!font)
        return {0.5f * static_cast<float>(px * static_cast<int>(text.size())),
                1.25f * static_cast<float>(px)};
    int w = 0, h = TTF_FontHeight(font);
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderBackend::EvictText() {
    if (texts_.size() <= kTextCacheLimit) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, so the loop moves on by itself only when it keeps one.
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads the current render target, so call it after drawing and before Present, since the back
// buffer's content is undefined after presenting.
bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
    int w = width(), h = height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        std::error_code ec;
        auto parent = std::filesystem::path(path).parent_path();
        // An error here is not tested separately; a folder that could not be made shows up as a
        // failed save.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok)
        Debug::LogError("screenshot '" + path + "' failed: " + SDL_GetError());
    else
        Debug::Log("screenshot written: " + path);
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine::sdl
