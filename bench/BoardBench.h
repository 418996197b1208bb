#pragma once
// The board benchmarks' shared world: a quiet App with the skin manager started (the balls take their
// pictures from it), the board's authored values, and level fields built as the level scene builds them.

#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/board/TextContainer.h"
#include "game/rewards/SkinDataController.h"
#include "scenes/BoardScene.h"

namespace hexfall::bench {

struct BoardBench {
    engine::App app;
    scenes::BoardConfig config = scenes::BoardConfig::Load();

    BoardBench() {
        engine::Debug::SetSink([](engine::LogType, std::string_view) {});
        SkinDataController::Instance();
        app.Step(0.02f);
    }

    // A field over a grid of width x rows cells (not started); with `blocks`, a block container holding
    // them as its easy blocks.
    LevelField& MakeField(int width, int rows, const std::vector<TextAsset>* blocks = nullptr) {
        engine::World& world = app.world();
        world.BeginBuild();
        engine::GameObject& fieldGo = engine::CreateGameObject("LevelField");
        engine::GameObject& gridGo = engine::CreateGameObject("HexGrid", &fieldGo.transform());
        auto& grid = gridGo.AddComponent<HexGrid>();
        grid.SetSize(width, rows);
        grid.SetDebugMode(false);
        grid.SetCellTemplate(scenes::MakeCellTemplate(config));
        if (blocks) {
            auto& container =
                engine::CreateGameObject("BossBlocks", &fieldGo.transform()).AddComponent<TextContainer>();
            container._easyBlocks = *blocks;
        }
        auto& field = fieldGo.AddComponent<LevelField>();
        field.SetFieldGrid(&grid);
        field.SetBallTemplate(scenes::MakeBallTemplate(config));
        world.EndBuild();
        return field;
    }

    // Removes a field built by MakeField and lets the world let go of it.
    void Drop(LevelField& field) {
        engine::Destroy(field.gameObject());
        app.Step(0.02f);
    }
};

}  // namespace hexfall::bench
