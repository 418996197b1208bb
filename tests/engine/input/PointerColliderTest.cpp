// Pointer input on colliders: press, drag, release, enter and exit in order, and UI that takes the press.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerColliders.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldHarness.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

class PointerLog final : public Component, public IPointerColliderHandler {
public:
    PointerLog(Calls& calls, std::string label) : calls_(&calls), label_(std::move(label)) {}
    void OnMouseEnter() override { Add("Enter"); }
    void OnMouseExit() override { Add("Exit"); }
    void OnMouseDown() override { Add("Down"); }
    void OnMouseDrag() override { Add("Drag"); }
    void OnMouseUp() override { Add("Up"); }
    void OnMouseUpAsButton() override { Add("UpAsButton"); }

private:
    void Add(const char* what) { calls_->push_back(label_ + "." + what); }
    Calls* calls_;
    std::string label_;
};

class PointerColliderTest : public testing_support::WorldTest {
protected:
    // A 2x2 box at world x = -1.5 ("Left") and one at x = 1.5 ("Right").
    void SetUp() override {
        WorldTest::SetUp();
        BuildScene([this](Scene&) {
            left = &MakeBox("Left", {-1.5f, 0, 0});
            right = &MakeBox("Right", {1.5f, 0, 0});
        });
    }
    BoxCollider2D& MakeBox(const std::string& name, Vector3 at) {
        auto& go = CreateGameObject(name);
        go.transform().setPosition(at);
        go.AddComponent<PointerLog>(calls, name);
        auto& box = go.AddComponent<BoxCollider2D>();
        box.setSize({2, 2});
        return box;
    }
    // The calls of one frame.
    Calls Frame() {
        calls.clear();
        Step(1, 0.0625f);
        return calls;
    }
    Calls calls;
    BoxCollider2D* left = nullptr;
    BoxCollider2D* right = nullptr;
};

TEST_F(PointerColliderTest, PressDragReleaseOnOneColliderInOrder) {
    PointerMoveWorld({-1.5f, 0});
    EXPECT_EQ(Frame(), (Calls{"Left.Enter"}));
    PointerPressWorld({-1.5f, 0.5f});
    EXPECT_EQ(Frame(), (Calls{"Left.Down"}));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Frame(), (Calls{"Left.Drag"}));  // held still: still a drag frame
    PointerMoveWorld({-1, -0.5f});
    EXPECT_EQ(Frame(), (Calls{"Left.Drag"}));
    EXPECT_NEAR(PointerColliderSystem::PointerWorldPosition().x, -1, 1e-5f);
    EXPECT_NEAR(PointerColliderSystem::PointerWorldPosition().y, -0.5f, 1e-5f);
    PointerRelease();
    EXPECT_EQ(Frame(), (Calls{"Left.UpAsButton", "Left.Up"}));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Frame(), Calls{});
}

TEST_F(PointerColliderTest, DraggingOffTheColliderExitsAndTheReleaseIsNoButtonPress) {
    PointerPressWorld({-1.5f, 0});
    EXPECT_EQ(Frame(), (Calls{"Left.Down", "Left.Enter"}));
    PointerMoveWorld({0, 0});  // the gap between the boxes
    EXPECT_EQ(Frame(), (Calls{"Left.Drag", "Left.Exit"}));
    PointerMoveWorld({1.5f, 0});  // over the other box: it is entered, the drag stays with the pressed one
    EXPECT_EQ(Frame(), (Calls{"Left.Drag", "Right.Enter"}));
    PointerRelease();
    EXPECT_EQ(Frame(), (Calls{"Left.Up"}));
}

TEST_F(PointerColliderTest, ATapInsideOneFrameIsDownThenUpAsButton) {
    PointerPressWorld({1.5f, 0});
    PointerRelease();
    EXPECT_EQ(Frame(), (Calls{"Right.Down", "Right.Enter"}));
    EXPECT_EQ(Frame(), (Calls{"Right.UpAsButton", "Right.Up"}));
}

TEST_F(PointerColliderTest, DisabledCollidersAndHandlersHearNothing) {
    left->setEnabled(false);
    PointerPressWorld({-1.5f, 0});
    EXPECT_EQ(Frame(), Calls{});
    PointerRelease();
    Frame();
    left->setEnabled(true);
    left->GetComponent<PointerLog>()->setEnabled(false);
    PointerPressWorld({-1.5f, 0});
    EXPECT_EQ(Frame(), Calls{});
    PointerRelease();
    Frame();
}

TEST_F(PointerColliderTest, TheColliderNearestTheCameraTakesThePointer) {
    // Right moves over Left and in front of it (lower z, the camera looks along +z from -10).
    right->transform().setPosition({-1.5f, 0, -1});
    PointerPressWorld({-1.5f, 0});
    EXPECT_EQ(Frame(), (Calls{"Right.Down", "Right.Enter"}));
    EXPECT_EQ(PointerColliderSystem::ObjectAt(ToScreen({-1.5f, 0})), &right->gameObject());
    right->transform().setPosition({-1.5f, 0, 1});
    EXPECT_EQ(PointerColliderSystem::ObjectAt(ToScreen({-1.5f, 0})), &left->gameObject());
}

TEST_F(PointerColliderTest, APressOverUiNeverReachesTheCollider) {
    // A 400x400 canvas-unit image at the centre: 200x200 pixels on the half-size screen, covering
    // world x in [-1.04, 1.04]. The left box pokes out beyond it.
    Transform* panel = nullptr;
    BuildScene([&](Scene&) {
        left = &MakeBox("Left", {-1.5f, 0, 0});
        auto& canvas = CreateGameObject("Canvas").AddComponent<Canvas>();
        auto& go = CreateGameObject("Panel", &canvas.transform());
        auto& rt = RectTransform::Of(go);
        rt.sizeDelta = {400, 400};
        go.AddComponent<Image>();
        panel = &go.transform();
    });
    EventSystem::Get();
    ASSERT_NE(panel, nullptr);
    PointerPressWorld({-0.75f, 0});  // on the box, under the panel
    EXPECT_EQ(Frame(), (Calls{"Left.Enter"}));
    PointerMoveWorld({-2, 0});  // still held, now clear of the panel: the press was never the box's
    EXPECT_EQ(Frame(), Calls{});
    PointerRelease();
    EXPECT_EQ(Frame(), Calls{});
    PointerPressWorld({-2, 0});
    EXPECT_EQ(Frame(), (Calls{"Left.Down"}));
    PointerMoveWorld({-0.75f, 0});  // a press that began clear of the UI keeps dragging over it
    EXPECT_EQ(Frame(), (Calls{"Left.Drag"}));
    PointerRelease();
    EXPECT_EQ(Frame(), (Calls{"Left.UpAsButton", "Left.Up"}));
}

}  // namespace
