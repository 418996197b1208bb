#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

using namespace engine;

namespace {

using AnimAssetCacheTest = testing_support::EngineTest;

int LinesNaming(const testing_support::LogCapture& logs, const std::string& word) {
    int n = 0;
    for (const auto& line : logs.lines())
        if (line.text.find(word) != std::string::npos) ++n;
    return n;
}

// A looping clip that swaps between a real sprite and two missing ones.
std::shared_ptr<const AnimatorController> SpriteSwapController() {
    auto clip = AnimationClip::FromJson(R"({"name": "Swap", "length": 1, "loop": true, "tracks": [
        {"property": "sprite", "keys": [{"t": 0, "v": "sprites/board/CellMarker.svg"},
                                        {"t": 0.25, "v": "sprites/missing_a.svg"},
                                        {"t": 0.5, "v": "sprites/missing_b.svg"}]}]})",
                                        "swap");
    EXPECT_TRUE(clip);
    AnimatorController c;
    AnimatorState state;
    state.name = "Swap";
    state.clip = std::make_shared<const AnimationClip>(*clip);
    state.loop = true;
    c.states.push_back(state);
    return std::make_shared<const AnimatorController>(c);
}

TEST_F(AnimAssetCacheTest, MissingSpriteKeyIsTriedAndLoggedOncePerPath) {
    GameObject& go = CreateGameObject("Flag");
    auto& sr = go.AddComponent<SpriteRenderer>();
    go.AddComponent<Animator>().setController(SpriteSwapController());
    // Three loops at 1/8 s: each missing key is sampled many times.
    Step(24, 0.125f);
    EXPECT_EQ(LinesNaming(logs, "missing_a.svg"), 1);
    EXPECT_EQ(LinesNaming(logs, "missing_b.svg"), 1);
    EXPECT_EQ(LinesNaming(logs, "CellMarker.svg"), 0);
    Step(1, 0.125f);  // back at the first key: the real sprite shows again
    ASSERT_NE(sr.sprite(), nullptr);
    Step(2, 0.125f);  // on a missing key: no sprite
    EXPECT_EQ(sr.sprite(), nullptr);

    // A reset forgets the failures, so a file that has since appeared would be found.
    ResetStatics();
    Step(8, 0.125f);
    EXPECT_EQ(LinesNaming(logs, "missing_a.svg"), 2);
}

TEST_F(AnimAssetCacheTest, ResetStaticsDropsClipControllerAndSpriteCaches) {
    auto clip = AnimationClip::Load("anim/sample_idle");
    auto controller = AnimatorController::Load("anim/sample_controller");
    auto sprite = Sprite::Load("sprites/board/CellMarker.svg");
    ASSERT_TRUE(clip && controller && sprite);
    EXPECT_EQ(AnimationClip::Load("anim/sample_idle"), clip);
    EXPECT_EQ(AnimatorController::Load("anim/sample_controller"), controller);
    EXPECT_EQ(Sprite::Load("sprites/board/CellMarker.svg"), sprite);

    ResetStatics();
    // The old values are still held here, so a fresh load cannot reuse their addresses.
    EXPECT_NE(AnimationClip::Load("anim/sample_idle"), clip);
    EXPECT_NE(AnimatorController::Load("anim/sample_controller"), controller);
    EXPECT_NE(Sprite::Load("sprites/board/CellMarker.svg"), sprite);
}

}  // namespace
