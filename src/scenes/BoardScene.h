#pragma once
// The level scenes "GamePlay" and "Boss": camera, background, walls, the grid and the level field,
// with the values authored in assets/config/board.json.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace hexfall::scenes {

// One burst effect of the ball template: a particle burst of count particles.
struct BurstConfig {
    float duration = 1;  // seconds; the ring's duration is also how long a burst ball stays shown
    float lifetimeMin = 0.5f, lifetimeMax = 0.5f;
    float speedMin = 5, speedMax = 5;      // world units per second
    float sizeMin = 0.3f, sizeMax = 0.3f;  // world units
    int count = 12;
    float gravity = 0;
    std::string color = "#FFFFFF";  // start colour until the ball's colour is set
};

// The ball template's removal effects: sparkle, ring, the special (blast) burst, the flight trail and
// the points popup.
struct BallEffectsConfig {
    BurstConfig sparkle, ring, blast;
    float trailTime = 0.25f, trailStartWidth = 0.9f, trailEndWidth = 0.1f;
    std::string trailHeadColor = "#FFFFFF";
    engine::Vector3 popupZoomIn{1.4f, 1.4f, 1}, popupZoomOut{1, 1, 1}, popupTransformUp{0, 1.5f, 0};
    float popupZoomInDuration = 0.15f, popupZoomOutDuration = 0.15f, popupUpDuration = 0.5f,
          popupFadeDuration = 0.5f;
    float popupFontSize = 0.9f;  // world units
    std::string popupTextColor = "#FFFFFF";
};

struct BoardConfig {
    std::vector<std::string> sortingLayers{"Background", "Default",     "Cell",   "Wall",
                                           "Ball",       "FallingBall", "Effects"};
    float cameraSize = 23.2f;
    engine::Vector2 cameraPosition{0, 0};
    engine::Color cameraBackground{0.063f, 0.078f, 0.157f, 1};
    int gridWidth = 11;
    int fallbackHeight = 17;
    float topRowY = 19.4f;
    bool debugMode = false;
    float cellColliderRadius = 0.9f;
    std::string cellMarker = "sprites/board/CellMarker.svg";
    int bossBlockCount = 4;
    int bossBlockRows = 5;
    std::string blockFolder = "blocks";
    std::vector<std::string> easyBlocks, mediumBlocks, hardBlocks;
    float ballDiameter = 2.078461f;
    float ballColliderRadius = 0.95f;
    std::string ballHighlight = "sprites/board/BallHighlight.svg";
    float wallThickness = 1.0f;
    float wallTopY = 21.4f;
    float wallBottomY = -24.5f;
    std::string wallLeft = "sprites/board/WallLeft.svg";
    std::string wallRight = "sprites/board/WallRight.svg";
    std::string wallTop = "sprites/board/WallTop.svg";
    BallEffectsConfig ballEffects;

    // The catapult ("shooter"): place, sprites, anchors, pointer areas, aim cone and preview lines.
    struct Shooter {
        engine::Vector2 position{0, -16.5f};
        std::string base = "sprites/board/CatapultBase.svg";
        std::string arm = "sprites/board/CatapultArm.svg";
        std::string changeBallCircle = "sprites/board/ChangeBallCircle.svg";
        float baseWidth = 5.0f;
        float armHeight = 5.0f;
        engine::Vector2 armPivot{0, 0};
        engine::Vector2 ballCurrent{0, 0};
        engine::Vector2 ballNext{4.2f, -1.6f};
        engine::Vector2 boxSize{22.5f, 21.0f};
        engine::Vector2 boxOffset{0, 5.5f};
        float changeBallRadius = 1.7f;
        float maxMoveBallAngle = 80;
        int linesCount = 4;
        int linePoints = 60;
        float lineWidth = 0.35f;
        std::string lineColor = "#ffffff";
        float previewSpeed = 30;
        float selfUnlockDelay = 1.0f;
        engine::Vector2 countTextPosition{0, -820};
        int landingRows = 14;
        // Drawn width of the preview's reference ball; a quarter of it is the margin at the side walls,
        // so 4 x (the ball's collider radius + a little) bounces the preview where the ball meets a wall.
        float referenceBallDiameter = 4.0f;  // empty grid rows under the level's text, where shots can land
    } shooter;

    // assets/config/board.json over the defaults above; a missing or broken file is logged.
    static BoardConfig Load();
};

// The ball template of the level field (ball, cover and highlight sprites, body and collider).
engine::Prefab MakeBallTemplate(const BoardConfig& config);
// The cell template of the grid (cell, trigger, hidden marker).
engine::Prefab MakeCellTemplate(const BoardConfig& config);
// Builds a level scene for the held level (a boss field when boss).
void BuildBoardScene(engine::Scene& scene, bool boss);
// Registers "GamePlay" and "Boss"; a --level N on the command line selects that level and its scene.
void RegisterBoardScenes();

}  // namespace hexfall::scenes
