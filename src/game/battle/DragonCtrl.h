#pragma once
// DragonCtrl: the boss's dragon kind, on the boss object. It supplies the boss's damage, intake, mana
// and heal factors and its crit bonus (read by Boss on every use) and plays the boss's turn on the
// board: it picks a cell and sends it with OnBossDestroyBall, and the board destroys the group there
// as if a shot had landed. Every kind fights as the thunder dragon for now, rage included.

#include "game/Common.h"
#include "game/battle/Boss.h"

namespace hexfall {

class Ball;
class BossStateManager;
class HexCell;

class DragonCtrl : public Component, public DragonFactors {
public:
    Ref<BossStateManager> stateManager;  // on the same object (LoadComponent)

    // Authored values; a new component has the neutral ones.
    float atkMultiplier = 1;
    float defMultiplier = 1;
    float totalDmgMultiplier = 1;
    float physicDmgMultiplier = 1;
    float elementalDmgMultiplier = 1;
    float totalDmgReceiveDivisor = 1;  // a factor on all damage taken
    float physicDmgReceiveDivisor = 1;
    float elemetalDmgReceiveDivisor = 1;
    float manaMultiplier = 1;
    float healMultiplier = 1;
    float critBonus = 0;

    float AtkMultiplier() const { return atkMultiplier; }
    float DefMultiplier() const { return defMultiplier; }
    float TotalDmgMultiplier() const override { return totalDmgMultiplier; }
    float PhysicDmgMultiplier() const override { return physicDmgMultiplier; }
    float ElementalDmgMultiplier() const override { return elementalDmgMultiplier; }
    float TotalDmgReceiveDivisor() const override { return totalDmgReceiveDivisor; }
    float PhysicDmgReceiveDivisor() const override { return physicDmgReceiveDivisor; }
    float ElementalDmgReceiveDivisor() const override { return elemetalDmgReceiveDivisor; }
    float ManaMultiplier() const override { return manaMultiplier; }
    float HealMultiplier() const override { return healMultiplier; }
    float CritBonus() const override { return critBonus; }

    // Finds the state machine on the same object when none is set.
    virtual void LoadComponent();
    // The boss's turn on the board (called by the skill state): must end with OnBossDestroyBall.
    virtual void ShootBall(BossStateManager& bossStateManager) = 0;
    // Listener of OnBossRage.
    virtual void EnterRageState() = 0;

protected:
    void Awake() override { LoadComponent(); }
};

// Picks a random target ball whose short same-colour chain (or special kind) can be destroyed; after
// ten refused picks the eleventh is sent untested. Rage raises its damage, intake, crit and mana values.
class ThunderDragon : public DragonCtrl {
public:
    // Picks tested before the next one is sent untested (with an error logged).
    static constexpr int kTestedPicks = 10;
    static constexpr const char* kTooManyPicks = "Count > 10!!!!!!!!";
    static constexpr const char* kNoBallMessage = "Dragon finds no ball on the field: its turn ends empty";

    void ShootBall(BossStateManager& stateMachine) override;
    // Raises OnBossSkillBuff with the rage icons (attack, defence, crit), then ApplyRageMultiplier.
    void EnterRageState() override;

    // The cell of a random target: index drawn in [0, n-1) over the visible balls (0 when n is 1), or
    // over every field ball when none is visible. nullptr when the drawn ball is gone or has no cell.
    HexCell* GetRandomVisibleCell(BossStateManager& stateMachine);
    // Accepts a special ball at once; a normal one only when the first-fit same-colour walk reaches 3.
    bool CheckBallChain(HexCell* targetCell);
    // The walk from the last cell of listCells (which starts as the target): takes the first neighbour,
    // in NE..NW order, holding a normal ball of the colour and not yet listed; never backtracks.
    bool GetCellWithSameColor(HexCell* targetCell, std::vector<HexCell*>& listCells);
    // Sends the cell to the board (OnBossDestroyBall).
    void DestroyBall(HexCell* targetCell);
    // Rage values: total damage 1.1, total intake 0.9, crit bonus 0.1, mana 3; the rest stay.
    void ApplyRageMultiplier();

protected:
    void Awake() override;

private:
    // The list the next pick draws from: the visible balls, else every ball of the field.
    static const std::vector<Ref<Ball>>& Candidates(const BossStateManager& stateMachine);
};

// The other kinds have no moves of their own yet: they fight as the thunder dragon.
class EarthDragon final : public ThunderDragon {};
class FireDragon final : public ThunderDragon {};
class PlantDragon final : public ThunderDragon {};
class WaterDragon final : public ThunderDragon {};

}  // namespace hexfall
