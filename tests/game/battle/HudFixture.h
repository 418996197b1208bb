#pragma once
// Fixture of the battle HUD tests: a scene holding only the HUD on a canvas, stepped at 1/16 s.

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/frame/BossEvent.h"
#include "game/frame/BossUIEvent.h"
#include "scenes/BattleHudScene.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {

inline constexpr float kHudDt = 0.0625f;

class HudTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("HudTest", [this](Scene&) {
            Canvas& canvas = scenes::MakeCanvas("Canvas");
            hud = scenes::BuildBattleHud(canvas.transform());
        });
        SceneManager::Register("Empty", [](Scene&) { CreateGameObject("EmptyMarker"); });
        OpenHud();
    }
    // Loads the HUD scene afresh and lets every component start.
    void OpenHud() {
        app().world().LoadSceneNow("HudTest");
        Step(1, kHudDt);
    }
    void Frames(int n) { Step(n, kHudDt); }

    scenes::BattleHud hud;
};

}  // namespace hexfall
