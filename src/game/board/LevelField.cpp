/*
 * Turns level text, or randomly picked boss blocks, into balls held in grid cells, and keeps lists
 * of those balls and cells. Awake hooks up the event channels and loads the level text, and Start
 * then builds the field, so the level data has to be in its holder before the object wakes. Each
 * token passes through FromStringToBall, which makes the ball, and SetBallAtField, which links it
 * with its cell and registers both. Boss blocks take the same path after a request for new rows on
 * top. The highest and lowest ball are worked out once the field is built and again on later
 * events.
 */
#include "game/board/LevelField.h"

#include "game/board/BallConverters.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {
namespace {

// Pieces of every line, in order: lines end at "\n", "\r" or "\r\n" (a final line end adds no line),
// and each line is cut at every '-' (empty pieces count).
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::vector<std::string> lines;
    std::string line;
    // True while the current line holds characters not yet stored. It lets a last line without a
    // line end be kept, while text that finishes with a line end gains no extra empty line.
    bool open = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            // Steps over the '\n' of a "\r\n" pair, which would otherwise count as a second, empty
            // line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so it is cleared before the next line
            // is collected.
            line.clear();
            open = false;
        } else {
            line.push_back(c);
            open = true;
        }
    }
    if (open) lines.push_back(std::move(line));
    for (const std::string& l : lines) {
        // "ab--cd" gives "ab", "" and "cd"; an empty line gives one empty piece, and a '-' at the
        // end of a line adds an empty last piece. Callers treat such short pieces as the end of
        // usable text.
        size_t start = 0;
        for (size_t dash = l.find('-'); dash != std::string::npos; dash = l.find('-', start)) {
            tokens.push_back(l.substr(start, dash - start));
            start = dash + 1;
        }
        tokens.push_back(l.substr(start));
    }
    return tokens;
}

}  // namespace

// Lets the level editor cut text by the same rules as the field, so a piece has the same number in
// both.
std::vector<std::string> LevelField::SplitLevelText(const std::string& text) {
    return Tokens(text);
}

// Builds a new list on each call and leaves out references whose ball is gone, so the result can
// be shorter than _ballsOnField.
std::vector<Ball*> LevelField::BallsOnFieldList() const {
    std::vector<Ball*> out;
    out.reserve(_ballsOnField.size());
    for (const Ref<Ball>& b : _ballsOnField)
        if (b) out.push_back(b.get());
    return out;
}

void LevelField::Awake() {
    AddListeners();
    // Has to come before SetUpLevelData, which reads it. Holding a share keeps this definition
    // alive even if the holder is given another level.
    _levelData = LevelDataHolder::Shared();
    _bossBlockContainer = gameObject().GetComponentInChildren<TextContainer>(true);
    SetUpLevelData();
}

void LevelField::OnDestroy() {
    RemoveListeners();
}

// The board-clear check runs ahead of the highest/lowest-ball update on OnAllFieldActionsEnd.
void LevelField::AddListeners() {
    GameplayEvent::OnActiveBallCollided().AddListener(this, &LevelField::SetActiveBallAtField);
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &LevelField::CheckCountBallsOnField);
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &LevelField::CheckLastAndFirstBall);
    GameplayEvent::OnGameFieldChanged().AddListener(this, &LevelField::CheckBallColorsOnField);
    HelperEvent::OnAllHelperTargetDestroyed().AddListener(this, &LevelField::TryDropBalls);
    BossEvent::OnCharacterTurnStart().AddListener(this, &LevelField::ResetBossData);
    BossEvent::OnBossDestroyBall().AddListener(this, &LevelField::TryDestroyBallGroup);
    BossEvent::OnPlayerShootBallEnd().AddListener(this, &LevelField::CheckLastAndFirstBall);
}

// Mirrors AddListeners pair for pair, so a listener added there needs its line here as well.
// CheckLastAndFirstBall is listed on two channels and is removed from both.
void LevelField::RemoveListeners() {
    GameplayEvent::OnActiveBallCollided().RemoveListener(this, &LevelField::SetActiveBallAtField);
    GameplayEvent::OnAllFieldActionsEnd().RemoveListener(this, &LevelField::CheckCountBallsOnField);
    GameplayEvent::OnAllFieldActionsEnd().RemoveListener(this, &LevelField::CheckLastAndFirstBall);
    GameplayEvent::OnGameFieldChanged().RemoveListener(this, &LevelField::CheckBallColorsOnField);
    HelperEvent::OnAllHelperTargetDestroyed().RemoveListener(this, &LevelField::TryDropBalls);
    BossEvent::OnCharacterTurnStart().RemoveListener(this, &LevelField::ResetBossData);
    BossEvent::OnBossDestroyBall().RemoveListener(this, &LevelField::TryDestroyBallGroup);
    BossEvent::OnPlayerShootBallEnd().RemoveListener(this, &LevelField::CheckLastAndFirstBall);
}

void LevelField::SetUpLevelData() {
    // Without a definition the colour list and the text stay empty, and GenerateGameField later
    // places no balls.
    if (!_levelData) {
        Debug::LogWarning("Level data is not set!");
        return;
    }
    // A copy, so colours can leave the field's own list during play without changing the level
    // definition.
    ballColors = _levelData->BallColorsInLevel();
    _levelTextData = TextAsset::Load(_levelData->PathToLevelFile(), _levelData->LevelFile().name);
    if (!_levelTextData) Debug::LogError("Level file is not found!");
}

void LevelField::Start() {
    GenerateGameField();
}

// A boss level is built from blocks even when a level text was loaded. With neither, the field
// stays empty, but OnGameFieldGenerated is still raised with an empty list.
void LevelField::GenerateGameField() {
    if (_levelData) GameplayEvent::OnLevelDataLoaded().Invoke(_levelData.get());
    if (_levelData && _levelData->IsBossLevel())
        SpawnBossMap();
    else if (_levelTextData)
        SpawnBallMapFromText(*_levelTextData);
    // Done before the event, so its listeners find FirstBallPos and LastBallPos already set for
    // the new field.
    CheckLastAndFirstBall();
    GameplayEvent::OnGameFieldGenerated().Invoke(BallsOnFieldList());
}

void LevelField::SpawnBallMapFromText(const TextAsset& data, int maxRows) {
    HexGrid* grid = _fieldGrid.get();
    if (!grid) {
        Debug::LogWarning("Field grid is not set: " + data.name + " places nothing");
        return;
    }
    const int width = grid->Width();
    const int rows = maxRows < 0 ? grid->Height() : std::min(maxRows, grid->Height());
    // The inner max stops a negative product from turning into a huge unsigned number. A width of
    // 0 gives a budget of 0, so the loop returns on its first token before it can divide by width.
    // With width 11 and 5 rows the budget is 55: tokens 0 to 54 are used.
    const size_t budget = static_cast<size_t>(std::max(0, width * rows));
    const std::vector<std::string> tokens = Tokens(data.text);
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (i >= budget) {
            Debug::LogWarning("Level text " + data.name + ": token " + std::to_string(i) + " is past the " +
                              std::to_string(rows) + " rows of the field; the rest is ignored");
            return;
        }
        if (token.size() < 2) {
            Debug::LogWarning("Level text " + data.name + ": token " + std::to_string(i) + " '" + token +
                              "' is shorter than two characters; the rest is ignored");
            return;
        }
        // An empty place still uses up its token number, so the balls after it keep their columns.
        if (token == "ZR") continue;
        // Row numbers grow upwards, so the text starts at Height() - 1. On a grid 20 high and 11
        // wide, token 23 lands in row 20 - 1 - 2 = 17, column 1. The full grid height is used here
        // even when maxRows is smaller, which puts a short block in the top rows.
        const int row = grid->Height() - 1 - static_cast<int>(i) / width;
        const int column = static_cast<int>(i) % width;
        SetBallAtField(FromStringToBall(token), grid->CellAt(column, row));
    }
}

Ball* LevelField::FromStringToBall(const std::string& ballStr) {
    const BallColor color = BallColorConverter::TextToBallColor(ballStr.substr(0, 2));
    // A token of just two characters names a colour alone, and the converter then gets an empty
    // kind code.
    const BallType kind =
        BallTypeConverter::TextToBallType(ballStr.size() > 2 ? ballStr.substr(2) : std::string());
    // With no template set, a bare object named "Ball" is made instead; the component is added
    // below if the object does not have one.
    GameObject& go = _ballTemplate.build ? Instantiate(_ballTemplate, &transform())
                                         : CreateGameObject("Ball", &transform());
    Ball* ball = go.GetComponent<Ball>();
    if (!ball) ball = &go.AddComponent<Ball>();
    return ball->SetBall(color, kind);
}

// The checks come before any change to the ball or the lists, so a ball that is turned away is not
// registered and gets no joint.
void LevelField::SetBallAtField(Ball* ball, HexCell* cell) {
    if (!ball) {
        Debug::LogWarning("Attached ball is null!");
        return;
    }
    if (!cell) {
        Debug::LogWarning("Cell is not found");
        return;
    }
    if (cell->GetBall()) {
        cell->SetBall(ball);  // logs the refusal; the cell keeps its ball and this one stays unplaced
        return;
    }
    // Balls made by FromStringToBall already have this parent; a ball that arrives from elsewhere
    // is moved under the field here.
    ball->transform().SetParent(&transform(), true);
    if (ball->trailEfx) ball->trailEfx->setEnabled(false);
    cell->SetBall(ball);
    ball->parentCell = cell;
    // Ball and cell are appended together, so at this point each list gains one entry for the same
    // placement.
    _ballsOnField.emplace_back(ball);
    cellWithBalls.emplace_back(cell);
    // Both upper neighbours must be missing. A cell at the side of a lower row that lacks just one
    // of them is not counted as first line.
    if (!cell->GetNeighbor(HexDirection::NW) && !cell->GetNeighbor(HexDirection::NE)) {
        ball->isFirstLineBall = true;
        firstLineBalls.emplace_back(ball);
    }
    // The ball is moved to the cell's centre before the joint is added at that same point, so the
    // joint starts without an offset.
    ball->transform().setPosition(cell->transform().position());
    ball->transform().setEulerZ(cell->transform().eulerZ());
    ball->AddJoint(cell->transform().position());
    if (Rigidbody2D* rb = ball->rb2d()) {
        rb->setGravityScale(1);
        rb->setMass(1);
    }
}

void LevelField::CheckLastAndFirstBall() {
    std::vector<Ball*> balls = BallsOnFieldList();
    // Leaves the earlier references as they are, and protects the front() calls below, which need
    // at least one ball.
    if (balls.empty()) return;
    FirstBallPos = balls.front();
    LastBallPos = balls.front();
    // For heights 3, 5, 5, 1 the second ball becomes FirstBallPos and the fourth LastBallPos; the
    // strict comparisons keep the earlier ball on a tie.
    for (Ball* b : balls) {
        const float y = b->transform().position().y;
        if (y > FirstBallPos->transform().position().y) FirstBallPos = b;
        if (y < LastBallPos->transform().position().y) LastBallPos = b;
    }
}

void LevelField::SpawnBossMap() {
    if (!_bossBlockContainer) {
        Debug::LogWarning("No boss block container: the boss field stays empty");
        return;
    }
    // Each pass asks for five rows, 20 in all, and puts its block in the top rows, so the block
    // made last ends up highest.
    for (int i = 0; i < 4; ++i) SpawnBlock();
}

const TextAsset* LevelField::GetRandomBlock(BlockDifficulty difficult) const {
    if (!_bossBlockContainer) return nullptr;
    const std::vector<TextAsset>& list = difficult == BlockDifficulty::Easy ? _bossBlockContainer->EasyBlock()
                                         : difficult == BlockDifficulty::Medium
                                             ? _bossBlockContainer->MediumBlock()
                                             : _bossBlockContainer->HardBlock();
    // An empty list has no valid index to draw, so the caller gets nullptr and must check for it.
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

void LevelField::SpawnBlock() {
    const TextAsset* block = GetRandomBlock(GetNextBlockDifficulty());
    // Tested before the grid grows, so a missing block does not leave five empty rows on top.
    if (!block || !_fieldGrid) {
        Debug::LogWarning("No easy boss block: no block added");
        return;
    }
    // Must run before the block is placed, since placing counts down from the grid's current top
    // row. The 5 here and the row limit passed below belong together: a larger limit would let the
    // block reach into the older rows.
    _fieldGrid->AddCellRowToTopGrid(5);
    // The balls that were on top now have rows above them, so they lose the first-line mark. This
    // has to happen before placing, because SetBallAtField fills firstLineBalls again with the
    // balls of the new top row.
    for (const Ref<Ball>& b : firstLineBalls)
        if (b) b->isFirstLineBall = false;
    firstLineBalls.clear();
    SpawnBallMapFromText(*block, 5);
    // Raised after placing, so the list handed to listeners already includes the new block's
    // balls.
    GameplayEvent::OnGameFieldChanged().Invoke(BallsOnFieldList());
}

}  // namespace hexfall
