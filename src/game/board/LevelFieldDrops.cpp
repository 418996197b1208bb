// LevelField: the drop search. A cluster is any set of balls linked through neighbour cells; it stays
// while it holds a top-row ball or a web ball, and falls otherwise. The buffers are kept between
// searches, so a search allocates nothing once they have grown to the grid's size.

#include <algorithm>

#include "game/board/LevelField.h"
#include "game/frame/AchievementEvent.h"
#include "game/frame/DailyMissionEvent.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {
namespace {

bool HoldsBall(const HexCell* cell) {
    return cell && cell->GetBall();
}

}  // namespace

const std::vector<HexCell*>& LevelField::SearchDropCells() {
    _dropList.clear();
    if (!_fieldGrid) return _dropList;
    const size_t cells = _fieldGrid->Cells().size();
    if (_seedTaken.size() < cells) _seedTaken.resize(cells, 0);
    if (_inCluster.size() < cells) _inCluster.resize(cells, 0);
    if (++_dropStamp == 0) {  // wrapped: old marks could read as current
        std::fill(_seedTaken.begin(), _seedTaken.end(), 0);
        std::fill(_inCluster.begin(), _inCluster.end(), 0);
        _dropStamp = 1;
    }
    const std::uint32_t stamp = _dropStamp;

    // Seeds: balls below the top row with nothing resting on their upper diagonals.
    _dropSeeds.clear();
    for (const Ref<Ball>& b : _ballsOnField) {
        if (!b || b->isFirstLineBall) continue;
        HexCell* cell = b->parentCell.get();
        if (!cell) continue;
        if (!HoldsBall(cell->GetNeighbor(HexDirection::NW)) &&
            !HoldsBall(cell->GetNeighbor(HexDirection::NE)))
            _dropSeeds.push_back(cell);
    }
    for (HexCell* seed : _dropSeeds) {
        std::uint32_t& taken = _seedTaken[CellIndex(seed)];
        if (taken == stamp) continue;  // already part of an earlier cluster
        taken = stamp;
        _cluster.clear();
        _cluster.push_back(seed);
        _inCluster[CellIndex(seed)] = stamp;
        bool held = false;
        for (size_t head = 0; head < _cluster.size(); ++head) {
            HexCell* current = _cluster[head];
            const Ball* ball = current->GetBall();
            if (ball->ballType == BallType::Web || ball->isFirstLineBall) held = true;
            for (const Ref<HexCell>& slot : current->Neighbors()) {
                HexCell* next = slot.get();
                if (!HoldsBall(next)) continue;
                std::uint32_t& in = _inCluster[CellIndex(next)];
                if (in == stamp) continue;
                in = stamp;
                _cluster.push_back(next);
                _seedTaken[CellIndex(next)] = stamp;  // no longer a seed, if it was one
            }
        }
        if (!held) _dropList.insert(_dropList.end(), _cluster.begin(), _cluster.end());
    }

    if (_dropList.empty()) return _dropList;
    // Bottom row first and, within a row, right to left; the search order settles ties.
    _dropKeys.clear();
    for (HexCell* cell : _dropList)
        _dropKeys.push_back({cell->Coordinates()->Y(), cell->Coordinates()->X(),
                             static_cast<std::uint32_t>(_dropKeys.size()), cell});
    std::sort(_dropKeys.begin(), _dropKeys.end(), [](const DropKey& a, const DropKey& b) {
        if (a.y != b.y) return a.y < b.y;
        if (a.x != b.x) return a.x > b.x;
        return a.order < b.order;
    });
    for (size_t i = 0; i < _dropKeys.size(); ++i) _dropList[i] = _dropKeys[i].cell;
    return _dropList;
}

void LevelField::TryDropBalls() {
    isDropBallCompleted = false;
    SearchDropCells();
    if (_dropList.empty()) {
        Invoke([this] { OnNoBallToDrop(); }, 0.5f);
        return;
    }

    const int count = static_cast<int>(_dropList.size());
    GameplayEvent::OnBallsDropStarted().Invoke(_dropList);
    AchievementEvent::OnUpdateAchievement().Invoke(AchievementType::DropBall, count);
    DailyMissionEvent::OnUpdateMissionData().Invoke(DailyMissionType::DropBall, count);
    StartCoroutine(DropBallList(std::vector<Ref<HexCell>>(_dropList.begin(), _dropList.end())));
}

std::vector<HexCell*> LevelField::SortedBallList(const std::vector<HexCell*>& ballList) const {
    std::vector<HexCell*> sorted = ballList;
    std::stable_sort(sorted.begin(), sorted.end(), [](const HexCell* a, const HexCell* b) {
        if (a->Coordinates()->Y() != b->Coordinates()->Y())
            return a->Coordinates()->Y() < b->Coordinates()->Y();
        return a->Coordinates()->X() > b->Coordinates()->X();
    });
    return sorted;
}

}  // namespace hexfall
