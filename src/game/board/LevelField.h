#pragma once
// LevelField (object "LevelField"): reads the level text or builds the boss field from blocks, makes
// the balls, places each in its cell with a joint, and tracks the highest and lowest ball (LevelField.cpp).
// The rules half resolves a shot: landing, the group search and special balls (LevelFieldGroups.cpp),
// the destroy and drop routines, the per-colour tally, boss blocks, the colour list, the board-clear
// check and the one turn end every shot goes through (LevelFieldRules.cpp).

#include <cstdint>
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

    // ---- Shot resolution ----

    // A group set: cells in the order they joined, plus a per-cell mark for membership. Buffers are
    // kept between searches so that a search allocates nothing once they have grown.
    struct GroupSet {
        std::vector<HexCell*> cells;
        std::vector<HexCell*> queue;
        std::vector<std::uint32_t> mark;
        std::uint32_t stamp = 0;
    };

    // OnActiveBallCollided: places the shot ball in its target cell and resolves the group there; a
    // ball without a (free) target cell is removed and the shot ends.
    void SetActiveBallAtField(Ball* activeBall);
    // OnBossDestroyBall, and the second step of a landing: destroys the group at the cell, or ends the
    // shot when there is none.
    void TryDestroyBallGroup(HexCell* ballCell);
    // Breadth-first same-colour search from ballCell; specials next to firstCell go off. nullptr when
    // ballCell is missing or empty. The list is valid until the next search.
    const std::vector<HexCell*>* GetBallGroupCells(HexCell* firstCell, HexCell* ballCell, int ballCount);
    void TriggerSpecialBall(GroupSet& group, HexCell* firstCell, HexCell* ballCell);
    void TriggerBlastBall(GroupSet& group, HexCell* firstCell, HexCell* ballCell);
    void TriggerLightningBall(GroupSet& group, HexCell* firstCell, HexCell* ballCell);
    void TriggerZicZacBall(GroupSet& group, HexCell* firstCell, HexCell* ballCell);
    // Destroys the listed balls one at a time over 0.5 s in all, then looks for clusters to drop.
    Routine DestroyBallList(std::vector<Ref<HexCell>> ballGroupCells);
    // Lets the listed balls fall one at a time over 0.5 s in all.
    Routine DropBallList(std::vector<Ref<HexCell>> cellList);
    // OnAllHelperTargetDestroyed, and after every destruction: every cluster held by neither the top
    // row nor a web ball falls; with none the shot ends 0.5 s later.
    void TryDropBalls();
    // The search of TryDropBalls alone: the cells of every cluster that would fall, sorted as they fall.
    // Valid until the next drop search.
    const std::vector<HexCell*>& SearchDropCells();
    // By row ascending, then column descending; equal cells keep their order.
    std::vector<HexCell*> SortedBallList(const std::vector<HexCell*>& ballList) const;
    void OnNoBallToDrop();
    // The ball leaves its cell and starts to fall.
    void DropBallFromField(Ball* dropBall);
    // The cell's ball leaves the field's list and the cell; nothing when the cell holds no ball.
    void RemoveBallFromField(HexCell* cell);
    void AddToDestroyedList(BallColor ballColor, int number);
    // OnCharacterTurnStart: the tally starts empty.
    void ResetBossData();
    // The one end of every shot: OnShootBallTurnEnd with the tally in a boss level, else
    // OnAllFieldActionsEnd; then OnHelperDeactivated. path names the way the shot ended, for the log.
    void RaiseTurnEnd(const char* path);

    // OnGameFieldChanged: colours no listed ball has leave the colour list (and never come back).
    void CheckBallColorsOnField(const std::vector<Ball*>& ballOnField);
    // A random colour still on the field, Blue when none is left.
    BallColor GetRandomBallColor() const;
    // OnAllFieldActionsEnd: with balls left, OnCountBallsOnFieldChecked; else the level is cleared.
    void CheckCountBallsOnField();
    // A boss level with 88 or fewer balls gets one more block on top.
    void TrySpawnNewBlock();
    static constexpr int kBossRefillBalls = 88;
    // The cell's centre maps into the camera's viewport (both ends included).
    bool IsHexCellVisibleByCamera(HexCell* curCell) const;
    // Number of live balls on the field.
    int CountBallsOnField() const;

    Ref<Ball> LastBallPos;
    Ref<Ball> FirstBallPos;
    bool isDropBallCompleted = false;
    bool canDestroyBall = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetUpLevelData();
    void AddListeners();
    void RemoveListeners();
    bool IsBossLevel() const;
    // Index of a cell in the grid's array (row * width + column).
    size_t CellIndex(const HexCell* cell) const;
    GroupSet& BeginSearch();
    void EndSearch() { --_searchDepth; }
    bool InGroup(const GroupSet& group, const HexCell* cell) const;
    void AddToGroup(GroupSet& group, HexCell* cell);
    // Score keeper calls (LevelFieldScore.cpp).
    void ScoreIncreaseStack();
    void ScoreResetStack();
    void ScoreAdd(int ballCount, ScoreType type);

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

    // Search buffers, one per nesting level (a lightning strike searches inside a search).
    std::vector<std::unique_ptr<GroupSet>> _groupSets;
    int _searchDepth = 0;
    std::vector<HexCell*> _lightningCandidates;
    // Drop search buffers.
    struct DropKey {
        int y;
        int x;
        std::uint32_t order;
        HexCell* cell;
    };
    std::vector<HexCell*> _dropSeeds;
    std::vector<std::uint32_t> _seedTaken;
    std::vector<std::uint32_t> _inCluster;
    std::uint32_t _dropStamp = 0;
    std::vector<HexCell*> _cluster;
    std::vector<HexCell*> _dropList;
    std::vector<DropKey> _dropKeys;
};

}  // namespace hexfall
