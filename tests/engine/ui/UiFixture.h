/*
 * Gives UI tests a recording backend in place of a real screen, plus shortcuts that build objects
 * and feed input. Set-up installs a 1080x1920 backend before a test makes its canvas, and each
 * pointer helper runs a frame so that the UI reacts before the next line of the test.
 */
#pragma once
// A null-backed screen with helpers to build canvases and buttons and to press the pointer.

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace ui_test {

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseScreen(1080, 1920);
    }
    void UseScreen(int w, int h) {
        auto b = std::make_unique<engine::NullRenderBackend>(w, h);
        // The plain pointer is taken before ownership moves to the render system. Each call
        // replaces it, so a copy kept by a test refers to the earlier backend.
        backend = b.get();
        engine::RenderSystem::Get().SetBackend(std::move(b));
    }
    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& c = engine::CreateGameObject(name).AddComponent<engine::Canvas>();
        c.sortingOrder = sortingOrder;
        return c;
    }
    // A centred box of size at pos (canvas units) under parent.
    engine::RectTransform& MakeBox(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                                   engine::Vector2 size) {
        auto& go = engine::CreateGameObject(name, &parent);
        auto& rt = engine::RectTransform::Of(go);
        rt.anchoredPosition = pos;
        rt.sizeDelta = size;
        return rt;
    }
    // A button with an image, counting its clicks into clicks[name].
    engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                               engine::Vector2 size, int* counter) {
        auto& rt = MakeBox(name, parent, pos, size);
        rt.gameObject().AddComponent<engine::Image>();
        auto& b = rt.gameObject().AddComponent<engine::Button>();
        // The listener holds the raw pointer, so the counter must live as long as the button can
        // be clicked; null adds no listener.
        if (counter) b.onClick.AddListener(nullptr, "count", [counter] { ++*counter; });
        return b;
    }
    void Press(engine::Vector2 at) {
        // The position is fed before the button so that the press counts at the new place.
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedButton(0, true);
        Step();
    }
    // Leaves the button state alone, so between a press and a release this is a drag.
    void MoveTo(engine::Vector2 at) {
        engine::Input::FeedPointerMove(at);
        Step();
    }
    void Release(engine::Vector2 at) {
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedButton(0, false);
        Step();
    }
    void Click(engine::Vector2 at) {
        // Press and release fall in separate frames, so the UI sees the button go down and then
        // up.
        Press(at);
        Release(at);
    }

    engine::NullRenderBackend* backend = nullptr;
};

}  // namespace ui_test
