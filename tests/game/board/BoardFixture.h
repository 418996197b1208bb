#pragma once
// A level field on a small grid, with the skin manager started so balls get their sprites.

#include <string>

#include "engine/core/World.h"
#include "game/board/HexGrid.h"
#include "game/board/LevelField.h"
#include "game/rewards/SkinDataController.h"
#include "scenes/BoardScene.h"
#include "support/Harness.h"

namespace hexfall::boardtest {

class BoardTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateGameObject("Skins").AddComponent<SkinDataController>();
        Step(1);
    }

    // A field (not yet started) over a width x height grid at the origin.
    LevelField& MakeField(int width, int height) {
        World& world = app().world();
        world.BeginBuild();
        GameObject& fieldGo = CreateGameObject("LevelField");
        GameObject& gridGo = CreateGameObject("HexGrid", &fieldGo.transform());
        auto& g = gridGo.AddComponent<HexGrid>();
        g.SetSize(width, height);
        g.SetCellTemplate(scenes::MakeCellTemplate(scenes::BoardConfig{}));
        auto& f = fieldGo.AddComponent<LevelField>();
        f.SetFieldGrid(&g);
        f.SetBallTemplate(scenes::MakeBallTemplate(scenes::BoardConfig{}));
        world.EndBuild();
        grid = &g;
        return f;
    }

    // The ball in (column, row), or nullptr.
    Ball* BallAt(int column, int row) const {
        HexCell* cell = grid->CellAt(column, row);
        return cell ? cell->GetBall() : nullptr;
    }

    // One "CcKk" token per cell from the top row down ("ZR" for empty), rows joined by '|'.
    std::string FieldText() const;

    HexGrid* grid = nullptr;
};

}  // namespace hexfall::boardtest
