#pragma once
// SdlRenderBackend: RenderBackend on an SDL window and SDL_Renderer. Images through SDL_image (SVG
// rasterised at the requested size, PNG as is), text through SDL_ttf with DejaVu Sans; textures and
// rendered text runs are cached. Included only inside src/engine/sdl.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::sdl {

class SdlRenderBackend final : public RenderBackend {
public:
    // Takes ownership of the window and its renderer.
    SdlRenderBackend(SDL_Window* window, SDL_Renderer* renderer);
    ~SdlRenderBackend() override;

    int width() const override;
    int height() const override;
    void BeginFrame(Color clearColor) override;
    void Present() override;
    bool LoadTexture(const std::string& path, int width, int height) override;
    void SetClipRect(const Rect& rect) override;
    void ClearClipRect() override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawLine(Vector2 from, Vector2 to, Color color, float width) override;
    void DrawText(const TextDraw& draw) override;
    void DrawGeometry(const GeometryDraw& draw) override;
    Vector2 MeasureText(const std::string& text, int pixelSize, bool bold) override;
    bool SaveScreenshot(const std::string& path) override;

private:
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
    };
    SDL_Texture* Texture(const std::string& path, int width, int height);
    TTF_Font* Font(int pixelSize, bool bold);
    void EvictText();
    float FlipY(float y, float h) const { return static_cast<float>(height()) - y - h; }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures_;
    std::vector<SDL_Vertex> vertexScratch_;  // reused by DrawGeometry
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool>, TextEntry> texts_;
    long frame_ = 0;
    bool fontWarned_ = false;
    bool clipEmpty_ =
        false;  // an empty clip: draw nothing (SDL reads a 0-sized clip as none on some drivers)
};

}  // namespace engine::sdl
