#pragma once
// LevelField (object "LevelField"): reads the level text or builds the boss field from blocks, makes
// the balls, places each in its cell with a joint, and tracks the highest and lowest ball. The rules
// that run after a ball lands live in the rest of this class, added with the shot resolution.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/Common.h"
#include "game/board/Ball.h"
#include "game/board/HexGrid.h"
#include "game/board/LevelData.h"
#include "game/board/TextContainer.h"

namespace hexfall {

class LevelField final : public Component {
public:
    HexGrid* FieldGrid() const { return _fieldGrid.get(); }
    // Scene values: set before the field wakes.
    void SetFieldGrid(HexGrid* grid) { _fieldGrid = grid; }
    void SetCamera(Camera* camera) { _camera = camera; }
    void SetBallTemplate(Prefab ballTemplate) { _ballTemplate = std::move(ballTemplate); }

    const std::vector<Ref<Ball>>& BallsOnField() const { return _ballsOnField; }
    // The live balls on the field, in placing order, as the event channels carry them.
    std::vector<Ball*> BallsOnFieldList() const;
    const std::vector<BallColor>& BallColorsOnFields() const { return ballColors; }
    std::map<BallColor, int>& BallsDestroyedInTurn() { return _ballsDestroyedInTurn; }
    const std::vector<Ref<Ball>>& FirstLineBalls() const { return firstLineBalls; }
    const std::vector<Ref<HexCell>>& CellWithBalls() const { return cellWithBalls; }
    TextContainer* BossBlockContainer() const { return _bossBlockContainer.get(); }

    // Fills the grid from its top row down with the text's tokens, at most maxRows rows (every row of
    // the grid when maxRows < 0). Stops, with a log line, at the row budget or at a piece shorter than
    // two characters; what was placed before stays.
    void SpawnBallMapFromText(const TextAsset& data, int maxRows = -1);
    // The tokens of a level text: every line (ended by "\n", "\r" or "\r\n") cut at each '-'.
    static std::vector<std::string> SplitLevelText(const std::string& text);
    // A new ball from the template, set from a token: colour code, then the kind code (the rest).
    Ball* FromStringToBall(const std::string& ballStr);
    // Places the ball in the cell, registers it and holds it there with a joint.
    void SetBallAtField(Ball* ball, HexCell* cell);
    // Highest and lowest ball by world height (earliest wins ties); unchanged on an empty field.
    void CheckLastAndFirstBall();
    // Raises OnLevelDataLoaded, builds the field, then raises OnGameFieldGenerated.
    void GenerateGameField();
    // Four boss blocks on an empty grid.
    void SpawnBossMap();
    // Five new rows on top filled with a random easy block.
    void SpawnBlock();
    BlockDifficulty GetNextBlockDifficulty() const { return BlockDifficulty::Easy; }
    // A random block text of that difficulty, or nullptr when the list is empty.
    const TextAsset* GetRandomBlock(BlockDifficulty difficult) const;

    Ref<Ball> LastBallPos;
    Ref<Ball> FirstBallPos;
    bool isDropBallCompleted = false;
    bool canDestroyBall = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetUpLevelData();

    Ref<HexGrid> _fieldGrid;
    Ref<Camera> _camera;
    std::vector<Ref<HexCell>> cellWithBalls;
    std::vector<Ref<Ball>> _ballsOnField;
    Prefab _ballTemplate;
    std::vector<BallColor> ballColors;
    std::map<BallColor, int> _ballsDestroyedInTurn;
    std::shared_ptr<hexfall::LevelData> _levelData;
    std::optional<TextAsset> _levelTextData;
    std::vector<Ref<Ball>> firstLineBalls;
    Ref<TextContainer> _bossBlockContainer;
};

}  // namespace hexfall
