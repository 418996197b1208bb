/*
 * Plays the boss's turn on the board and switches its factors for rage. ShootBall draws a cell,
 * tests it for a special ball or a same-colour chain, and raises OnBossDestroyBall exactly once on
 * each of its paths, with nullptr when nothing can be drawn. The rage event, listened to from wake
 * on, first announces the icon entries and then overwrites the factors.
 */
#include "game/battle/DragonCtrl.h"

#include <algorithm>
#include <memory>

#include "game/battle/BossStateManager.h"
#include "game/battle/Effect.h"
#include "game/board/Ball.h"
#include "game/board/HexCell.h"
#include "game/frame/BossEvent.h"

namespace hexfall {

void DragonCtrl::LoadComponent() {
    // A state machine that is already set is kept; the lookup only fills an empty reference.
    if (!stateManager) stateManager = gameObject().GetComponent<BossStateManager>();
}

void ThunderDragon::Awake() {
    DragonCtrl::Awake();
    BossEvent::OnBossRage().AddListener(this, &ThunderDragon::EnterRageState);
}

const std::vector<Ref<Ball>>& ThunderDragon::Candidates(const BossStateManager& sm) {
    return sm.VisibleBalls().empty() ? sm.FieldBalls() : sm.VisibleBalls();
}

void ThunderDragon::ShootBall(BossStateManager& sm) {
    if (Candidates(sm).empty()) {
        // The board ends a turn sent without a cell, so the turn loop still moves on.
        Debug::LogWarning(kNoBallMessage);
        DestroyBall(nullptr);
        return;
    }
    // The counter, not the loop header, ends this loop: picks 1 to 10 are tested, and pick 11 is
    // sent as it is, even when it is nullptr.
    for (int count = 1;; ++count) {
        HexCell* cell = GetRandomVisibleCell(sm);
        if (count > kTestedPicks) {
            Debug::LogError(kTooManyPicks);
            DestroyBall(cell);
            return;
        }
        if (cell && CheckBallChain(cell)) {
            DestroyBall(cell);
            return;
        }
    }
}

HexCell* ThunderDragon::GetRandomVisibleCell(BossStateManager& sm) {
    const std::vector<Ref<Ball>>& list = Candidates(sm);
    const int n = static_cast<int>(list.size());
    if (n == 0) return nullptr;
    // The upper bound is n - 1 and exclusive: the last ball is never drawn while two or more are listed.
    const int index = Random::Range(0, n - 1);  // 0 when n is 1
    Ball* ball = list[static_cast<size_t>(index)].get();
    if (!ball || ball->IsRemoved()) return nullptr;
    return ball->parentCell.get();
}

bool ThunderDragon::CheckBallChain(HexCell* targetCell) {
    Ball* ball = targetCell ? targetCell->GetBall() : nullptr;
    if (!ball || ball->IsRemoved()) return false;
    if (ball->ballType != BallType::Normal) return true;
    std::vector<HexCell*> cells{targetCell};
    return GetCellWithSameColor(targetCell, cells);
}

bool ThunderDragon::GetCellWithSameColor(HexCell* targetCell, std::vector<HexCell*>& listCells) {
    HexCell* current = targetCell;
    while (current) {
        const Ball* own = current->GetBall();
        HexCell* next = nullptr;
        for (int d = 0; d < 6 && own; ++d) {
            HexCell* n = current->GetNeighbor(static_cast<HexDirection>(d));
            const Ball* b = n ? n->GetBall() : nullptr;
            if (!b || b->IsRemoved() || b->ballType != BallType::Normal || b->color != own->color) continue;
            // Without this test the walk could step back to the cell it came from and count a pair
            // as three.
            if (std::find(listCells.begin(), listCells.end(), n) != listCells.end()) continue;
            next = n;
            break;
        }
        if (!next) return listCells.size() > 2;
        listCells.push_back(next);
        // The target counts as the first cell, so two steps are enough: target, neighbour,
        // neighbour of that one. A walk that stops at two cells is refused.
        if (listCells.size() == 3) return true;
        current = next;
    }
    return false;
}

void ThunderDragon::DestroyBall(HexCell* targetCell) {
    BossEvent::OnBossDestroyBall().Invoke(targetCell);
}

void ThunderDragon::EnterRageState() {
    // Icon entries only: they carry no turns.
    Effect attack(EffectType::AttackBuff), defense(EffectType::DefenseBuff), crit(EffectType::Crit);
    // The entries are locals, so the pointers are valid only while Invoke runs; a listener must
    // not keep them.
    const std::vector<Effect*> rage{&attack, &defense, &crit};
    BossEvent::OnBossSkillBuff().Invoke(rage);
    ApplyRageMultiplier();
}

void ThunderDragon::ApplyRageMultiplier() {
    // The values are assigned, not multiplied in, so a second rage event leaves them the same
    // instead of compounding.
    totalDmgMultiplier = 1.1f;
    totalDmgReceiveDivisor = 0.9f;
    critBonus = 0.1f;
    manaMultiplier = 3;
}

}  // namespace hexfall
