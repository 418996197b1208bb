/*
 * Checks what sprite rendering hands to the backend, using a recording backend of 540x960 pixels
 * in place of a real one. The fixture installs that backend and a camera first; the tests then
 * create sprites, step a frame and read the recorded calls back. Most expected positions rest on
 * the camera's scale of 96 pixels per unit. The tests cover drawing order, the fallback for
 * unknown layers, pivots with flipping and rotation, a scene without an active camera, and loading
 * sprite files with their sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class SpriteRendererTest : public testing_support::EngineTest {
protected:
    // The base set-up has to run first. RenderSystem takes ownership of the backend, so the raw
    // pointer is kept before the move and only observes it. An orthographic size of 5 is half the
    // visible height: 10 units over 960 pixels.
    void SetUp() override {
        EngineTest::SetUp();
        auto b = std::make_unique<NullRenderBackend>(540, 960);
        backend = b.get();
        RenderSystem::Get().SetBackend(std::move(b));
        auto& cam = CreateGameObject("Main Camera");
        cam.setTag("MainCamera");
        cam.AddComponent<Camera>().setOrthographicSize(5);  // 96 pixels per unit
    }
    // The path doubles as the object's name and as the text by which a draw is recognised later.
    // At 100 pixels and 100 pixels per unit, the sprite is one world unit on each side.
    SpriteRenderer& MakeSprite(const std::string& path, const std::string& layer, int order,
                               Vector2 pivot = {0.5f, 0.5f}) {
        auto& go = CreateGameObject(path);
        auto& r = go.AddComponent<SpriteRenderer>();
        r.setSprite(Sprite::Create(path, 100, 100, 100, pivot));
        r.sortingLayerName = layer;
        r.sortingOrder = order;
        return r;
    }
    std::vector<std::string> DrawnSprites() const {
        std::vector<std::string> out;
        for (auto& c : backend->CallsOfKind(DrawKind::Sprite)) out.push_back(c.sprite);
        return out;
    }
    NullRenderBackend* backend = nullptr;
};

TEST_F(SpriteRendererTest, DrawsByLayerThenOrderThenCreation) {
    // A layer's rank is its position in this list, so "Foreground" is 3, the number checked on the
    // last call.
    SortingLayers::Set({"Background", "Default", "Board", "Foreground"});
    // The orders are chosen to pull against the layers: -5 must still come last and 100 still
    // first. "board-2" is created before both order-1 sprites, so creation can only break ties
    // between equal orders.
    MakeSprite("fg", "Foreground", -5);
    MakeSprite("board-2", "Board", 2);
    MakeSprite("board-1a", "Board", 1);
    MakeSprite("bg", "Background", 100);
    MakeSprite("board-1b", "Board", 1);
    MakeSprite("default", "Default", 0);
    MakeSprite("hidden", "Board", 0).setEnabled(false);
    Step();
    EXPECT_EQ(DrawnSprites(),
              (std::vector<std::string>{"bg", "default", "board-1a", "board-1b", "board-2", "fg"}));
    auto calls = backend->CallsOfKind(DrawKind::Sprite);
    EXPECT_EQ(calls.back().sortingLayer, 3);
    EXPECT_EQ(calls.back().sortingOrder, -5);
}

TEST_F(SpriteRendererTest, UnknownLayerSortsAsDefaultAndIsReportedOnce) {
    SortingLayers::Set({"Background", "Foreground"});  // "Default" goes first
    MakeSprite("bg", "Background", 0);
    // The misspelt layer falls back to the implicit "Default". This sprite is created second yet
    // draws first, so creation order cannot explain the result.
    MakeSprite("typo", "Forground", 0);
    // Two frames, so that a report repeated every frame would be counted twice.
    Step(2);
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"typo", "bg"}));
    int reports = 0;
    for (auto& t : logs.Texts()) reports += t.find("Forground") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(SpriteRendererTest, PlacesTheSpriteAtItsPivotInScreenPixels) {
    auto& r = MakeSprite("corner", "Default", 0, {0, 0});
    // Screen centre is (270, 480) and y grows upwards: x = 270 + 96 = 366, y = 480 - 96 = 384.
    r.transform().setPosition({1, -1, 0});
    r.transform().setLocalScale({2, 1, 1});
    r.color = {1, 0, 0, 0.5f};
    r.flipY = true;
    Step();
    auto calls = backend->CallsOfKind(DrawKind::Sprite);
    ASSERT_EQ(calls.size(), 1u);
    // Pivot (0,0) at world (1,-1) -> screen (366, 384); 2x1 units -> 192x96 px; flipY mirrors about it.
    EXPECT_EQ(calls[0].rect, (Rect{366, 384 - 96, 192, 96}));
    EXPECT_TRUE(calls[0].flipY);
    EXPECT_EQ(calls[0].color, (Color{1, 0, 0, 0.5f}));

    // Seen from the pivot, the flipped sprite spans x 0..2 and y -1..0. A quarter turn maps (x, y)
    // to (-y, x), giving x 0..1 and y 0..2, so the box starts at world x = 1 and measures 1x2. Had
    // the flip been ignored, it would start at 0.
    r.transform().setLocalEulerZ(90);
    Bounds b = r.bounds();
    EXPECT_NEAR(b.min().x, 1 - 0, 1e-4f);  // flipped pivot is the top-left: turned 90 degrees
    EXPECT_NEAR(b.size.x, 1, 1e-4f);
    EXPECT_NEAR(b.size.y, 2, 1e-4f);
}

TEST_F(SpriteRendererTest, NothingDrawsWithoutACamera) {
    MakeSprite("a", "Default", 0);
    // The set-up always creates a camera, so the lookup is not checked for null.
    FindObjectOfType<Camera>()->gameObject().SetActive(false);
    Step();
    EXPECT_TRUE(DrawnSprites().empty());
}

TEST_F(SpriteRendererTest, LoadsSizesFromFilesAndCaches) {
    namespace fs = std::filesystem;
    std::string svg = (fs::path(dataDir()) / "hex.svg").string();
    // The stream is a temporary: it closes, and so flushes, at the end of this statement, before
    // Load reads the file.
    std::ofstream(svg)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 120 60\" stroke-width=\"3\">"
           "<rect width=\"120\" height=\"60\"/></svg>";
    std::string png = (fs::path(dataDir()) / "tile.png").string();
    // The explicit length keeps the embedded zero bytes, since building from a plain literal would
    // stop at the first one. Binary mode keeps line-end bytes from being translated on Windows.
    std::ofstream(png, std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x40", 24);

    auto own = Sprite::Load(svg);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->width, 120);
    EXPECT_EQ(own->height, 60);
    // A requested width of 240 doubles the file's 120x60, so the height becomes 120.
    auto wide = Sprite::Load(svg, 240);
    EXPECT_EQ(wide->height, 120);  // aspect kept
    // The same path and width must give back the very same sprite, as the handles are compared,
    // not their contents.
    EXPECT_EQ(Sprite::Load(svg, 240), wide);
    EXPECT_TRUE(backend->textures().count({svg, 240, 120}));

    auto tile = Sprite::Load(png);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->width, 256);
    EXPECT_EQ(tile->height, 64);

    EXPECT_EQ(Sprite::Load((fs::path(dataDir()) / "missing.svg").string()), nullptr);
    EXPECT_TRUE(logs.Contains("missing.svg"));
    // A folder, or an empty path (the assets folder itself), is no sprite and throws nothing.
    EXPECT_EQ(Sprite::Load(dataDir()), nullptr);
    EXPECT_EQ(Sprite::Load(""), nullptr);
}

}  // namespace
