// LevelField: the group search and the special balls it sets off. The search buffers live in the field
// and are reused, so a search allocates nothing once they have grown to the grid's size.

#include "game/board/LevelField.h"

namespace hexfall {
namespace {

// The order is fixed because it decides the order of cells in a group, and so the order in which
// the balls of a matched group disappear.
constexpr HexDirection kDirections[] = {HexDirection::NE, HexDirection::E, HexDirection::SE,
                                        HexDirection::SW, HexDirection::W, HexDirection::NW};

// Lightning strikes inside a search start a search of their own; past this depth a strike adds only
// the lightning ball, so a chain of strikes always ends.
constexpr int kMaxSearchDepth = 16;

}  // namespace

// Maps a cell to its slot in the mark buffers, row by row. The cell must not be null and the grid
// must exist.
size_t LevelField::CellIndex(const HexCell* cell) const {
    const HexCoordinates& c = *cell->Coordinates();
    const int row = c.Y();
    // X slides back by one every two rows, and row / 2 undoes that: in row 4, X = -2 is column 0,
    // which on a grid 10 wide is index 40.
    const int column = c.X() + row / 2;
    return static_cast<size_t>(row) * static_cast<size_t>(_fieldGrid->Width()) + static_cast<size_t>(column);
}

// Opens a search with a buffer set of its own per nesting depth, so a lightning strike inside a
// search cannot overwrite the outer group. Each call must be matched by EndSearch.
LevelField::GroupSet& LevelField::BeginSearch() {
    const size_t depth = static_cast<size_t>(_searchDepth++);
    // The sets are held by pointer, so growing this vector does not move a set that an outer
    // search still refers to.
    if (_groupSets.size() <= depth) _groupSets.push_back(std::make_unique<GroupSet>());
    GroupSet& set = *_groupSets[depth];
    const size_t cells = _fieldGrid ? _fieldGrid->Cells().size() : 0;
    if (set.mark.size() < cells) set.mark.resize(cells, 0);
    // A cell belongs to the group when its mark equals the stamp, so raising the stamp empties the
    // set without touching the marks.
    if (++set.stamp == 0) {  // wrapped: old marks could read as current
        std::fill(set.mark.begin(), set.mark.end(), 0);
        set.stamp = 1;
    }
    set.cells.clear();
    set.queue.clear();
    return set;
}

bool LevelField::InGroup(const GroupSet& group, const HexCell* cell) const {
    return group.mark[CellIndex(cell)] == group.stamp;
}

// Adding a cell twice has no effect. The cell is not queued, so cells brought in by special balls
// are not searched onwards.
void LevelField::AddToGroup(GroupSet& group, HexCell* cell) {
    std::uint32_t& m = group.mark[CellIndex(cell)];
    if (m == group.stamp) return;
    m = group.stamp;
    group.cells.push_back(cell);
}

// Breadth-first search from ballCell over balls of matching colour. Returns null if there is no
// ball or grid; otherwise the result stays valid only until the next search at the same depth, so
// callers that keep it must copy it.
const std::vector<HexCell*>* LevelField::GetBallGroupCells(HexCell* firstCell, HexCell* ballCell,
                                                           int ballCount) {
    if (!ballCell || !ballCell->GetBall() || !_fieldGrid) return nullptr;
    GroupSet& group = BeginSearch();
    const BallColor startColor = ballCell->GetBall()->color;
    AddToGroup(group, ballCell);
    group.queue.push_back(ballCell);
    // The count starts at ballCount and rises with each joined ball. Starting from 1, two more
    // balls are needed to pass the limit of 2; starting from 2, one is enough.
    int counter = ballCount;
    for (size_t head = 0; head < group.queue.size(); ++head) {
        HexCell* current = group.queue[head];
        const BallColor currentColor = current->GetBall()->color;
        for (HexDirection d : kDirections) {
            HexCell* next = current->GetNeighbor(d);
            if (!next) continue;
            Ball* ball = next->GetBall();
            if (!ball) continue;
            switch (ball->ballType) {
                case BallType::Normal:
                case BallType::Web:
                    if (!InGroup(group, next) && ball->color == currentColor) {
                        AddToGroup(group, next);
                        group.queue.push_back(next);
                        ++counter;
                    }
                    break;
                case BallType::Grass:
                    // The cover breaks on any touch of the search, joined or not.
                    ball->DestroyCover();
                    if (!InGroup(group, next) && ball->color == startColor) {
                        AddToGroup(group, next);
                        group.queue.push_back(next);
                        ++counter;
                    }
                    break;
                default:
                    // Special balls go off only beside firstCell. A lightning strike passes on the
                    // outer firstCell, so its own search sets off specials only if it reaches that
                    // cell.
                    if (current == firstCell) TriggerSpecialBall(group, firstCell, next);
                    break;
            }
        }
    }
    // The flag is only ever raised here, as a special ball or an outer search may have set it
    // already; callers clear it before they start.
    if (!canDestroyBall) canDestroyBall = counter > 2;
    EndSearch();
    return &group.cells;
}

void LevelField::TriggerSpecialBall(GroupSet& group, HexCell* firstCell, HexCell* ballCell) {
    Ball* ball = ballCell ? ballCell->GetBall() : nullptr;
    if (!ball) return;
    switch (ball->ballType) {
        case BallType::Ziczac:
            // The ball joins the group before its effect runs. Two blast balls side by side would
            // otherwise set each other off without end.
            AddToGroup(group, ballCell);
            canDestroyBall = true;
            TriggerZicZacBall(group, firstCell, ballCell);
            break;
        case BallType::Blast:
            AddToGroup(group, ballCell);
            canDestroyBall = true;
            TriggerBlastBall(group, firstCell, ballCell);
            break;
        case BallType::Lightning:
            AddToGroup(group, ballCell);
            canDestroyBall = true;
            TriggerLightningBall(group, firstCell, ballCell);
            break;
        default:
            break;
    }
}

void LevelField::TriggerZicZacBall(GroupSet& group, HexCell* firstCell, HexCell* ballCell) {
    for (HexDirection diagonal : {HexDirection::NW, HexDirection::NE}) {
        for (HexCell* cell = ballCell->GetNeighbor(diagonal); cell; cell = cell->GetNeighbor(diagonal)) {
            Ball* ball = cell->GetBall();
            // A gap does not stop the ray; it runs on to the edge of the grid. Both directions
            // lead upwards, so the walk is finite.
            if (!ball) continue;
            if (ball->ballType != BallType::Normal) TriggerSpecialBall(group, firstCell, cell);
            AddToGroup(group, cell);
        }
    }
}

void LevelField::TriggerBlastBall(GroupSet& group, HexCell* firstCell, HexCell* ballCell) {
    for (HexDirection d : kDirections) {
        HexCell* next = ballCell->GetNeighbor(d);
        if (!next || !next->GetBall() || InGroup(group, next)) continue;
        // Added before it is triggered, so the neighbour's own effect finds it in the group
        // already.
        AddToGroup(group, next);
        if (next->GetBall()->ballType != BallType::Normal) TriggerSpecialBall(group, firstCell, next);
    }
}

void LevelField::TriggerLightningBall(GroupSet& group, HexCell* firstCell, HexCell* ballCell) {
    // The depth counts open searches, the outermost being 1, so strikes may nest until 16 are
    // open.
    if (_searchDepth >= kMaxSearchDepth) {
        Debug::LogWarning("Lightning chain too deep: the strike adds only the lightning ball");
        return;
    }
    _lightningCandidates.clear();
    for (const Ref<Ball>& b : _ballsOnField) {
        if (!b) continue;
        // The cell is looked up from where the ball is drawn, so it may turn out to hold no ball;
        // the check after the draw covers that.
        HexCell* cell = _fieldGrid->GetCellFromPosition(b->transform().position());
        if (!cell || cell == ballCell || InGroup(group, cell) || !IsHexCellVisibleByCamera(cell)) continue;
        _lightningCandidates.push_back(cell);
    }
    // With nothing to strike the lightning goes off alone.
    if (_lightningCandidates.empty()) return;
    HexCell* target = _lightningCandidates[static_cast<size_t>(
        Random::Range(0, static_cast<int>(_lightningCandidates.size())))];
    Ball* targetBall = target->GetBall();
    if (!targetBall) return;
    if (targetBall->ballType == BallType::Normal) {
        // The target was taken out of the candidate list before this call, because a nested strike
        // refills that same list. The inner group has its own buffer and is merged here without
        // repeats.
        if (const std::vector<HexCell*>* strike = GetBallGroupCells(firstCell, target, 1))
            for (HexCell* cell : *strike) AddToGroup(group, cell);
    } else {
        TriggerSpecialBall(group, firstCell, target);
    }
}

bool LevelField::IsHexCellVisibleByCamera(HexCell* curCell) const {
    const Camera* cam = _camera ? _camera.get() : Camera::main();
    // Without a camera no cell counts as visible, so lightning finds no candidates and goes off
    // alone.
    if (!cam || !curCell) return false;
    const Vector3 v = cam->WorldToViewportPoint(curCell->transform().position());
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace hexfall
