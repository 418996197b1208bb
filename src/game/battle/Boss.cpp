/*
 * Works out the boss's damage, healing and mana from its own stats and the factors of a dragon
 * component on the same object. Start-up finds the dragon, scales the stats to the level and then
 * subscribes to the battle events. Hits and damage over time both end in one shared check, which
 * announces hurt, rage and death. The bar methods pass the current numbers to the UI through
 * events.
 */
#include "game/battle/Boss.h"

#include <algorithm>

#include "game/battle/DefaultStats.h"
#include "game/board/LevelData.h"
#include "game/frame/BossEvent.h"
#include "game/frame/BossUIEvent.h"

namespace hexfall {

// The factors pointer cannot tell when its component is destroyed, but the component reference
// can, so the reference is tested on each use.
const DragonFactors* Boss::Dragon() const {
    return dragonComponent_ ? dragonCtrl : nullptr;
}

// Both fields are cleared first, so a repeated call cannot keep an old dragon. The first component
// that implements the factors wins.
void Boss::LoadComponent() {
    dragonCtrl = nullptr;
    dragonComponent_ = nullptr;
    for (Component* c : gameObject().GetComponents<Component>()) {
        // DragonFactors is not a Component, so only a dynamic cast can find it on an object's
        // components.
        if (auto* factors = dynamic_cast<const DragonFactors*>(c)) {
            dragonComponent_ = c;
            dragonCtrl = factors;
            return;
        }
    }
}

void Boss::SetUpHealthBar() {
    BossUIEvent::OnBossHealthSetUp().Invoke(maxHp);
}
void Boss::UpdateHealthBar() {
    BossUIEvent::OnBossHealthUpdate().Invoke(currentHp);
}
void Boss::SetUpShieldBar() {
    BossUIEvent::OnBossShieldSetUp().Invoke(maxHp);
}
void Boss::UpdateShieldBar() {
    BossUIEvent::OnBossShieldUpdate().Invoke(shieldHp);
}
void Boss::SetUpManaBar() {
    BossUIEvent::OnBossManaSetUp().Invoke(manaCap);
}
void Boss::UpdateManaBar() {
    BossUIEvent::OnBossManaUpdate().Invoke(currentMana);
}

// With difficulty 2, 100 health becomes 100 + 100 * 0.25 * 2 = 150, attack 10 becomes 14 and
// defence 8 becomes 12. Without level data the difficulty is 0 and the stats stay as authored.
// Each call grows the already grown values, so it should run once per boss.
void Boss::BossStatMutiplier() {
    const LevelData* level = LevelDataHolder::LevelData();
    const float d = level ? static_cast<float>(level->BossDifficulty()) : 0.0f;
    maxHp = maxHp + maxHp * 0.25f * d;
    currentHp = maxHp;
    SetUpHealthBar();
    attack = attack + 0.2f * d * attack;
    defense = defense + 0.25f * d * defense;
}

// The crit rate is a sum of the base rate, the crit effect and the dragon's bonus, while the
// damage factors multiply: total 1.5 and physical 2 give 3 for the physical part.
DamagePair Boss::CalculateOutputDamage() {
    const DragonFactors* dragon = Dragon();
    const float bonus = dragon ? dragon->CritBonus() : 0.0f;
    const float total = dragon ? dragon->TotalDmgMultiplier() : 1.0f;
    const float physical = dragon ? dragon->PhysicDmgMultiplier() : 1.0f;
    const float elemental = dragon ? dragon->ElementalDmgMultiplier() : 1.0f;
    return OutputDamage(critRate + CritEffect().GetCurrentCritRate() + bonus, total * physical,
                        total * elemental);
}

void Boss::DealDamage() {
    const DamagePair d = CalculateOutputDamage();
    BossEvent::OnBossAttack().Invoke({d[0], d[1]}, element);
}

void Boss::TakeDamage(const std::vector<float>& inputDamages, ElementType attackElement) {
    const DragonFactors* dragon = Dragon();
    // The first entry is the physical damage and the second the elemental; a missing entry counts
    // as 0.
    const float in0 = inputDamages.size() > 0 ? inputDamages[0] : 0;
    const float in1 = inputDamages.size() > 1 ? inputDamages[1] : 0;
    const float f = GetElementalFactor(attackElement);
    // Buff and debuff scale the defence, not the hit. A hit of 50 against defence 20 with buff 0.5
    // and debuff 0.25 leaves 50 - 20 * 1.5 * 0.75 = 27.5.
    const float physical =
        (in0 - defense * (1 + DefenseBuff().TotalAmount()) * (1 - DefenseDebuff().TotalAmount())) *
        (dragon ? dragon->PhysicDmgReceiveDivisor() : 1.0f);
    // The element factor scales the hit before defence is taken off: 30 with factor 0.5 against 10
    // gives 30 * 1.5 - 10 = 35.
    const float elemental =
        (in1 * (1 + f) - elementalDefense) * (dragon ? dragon->ElementalDmgReceiveDivisor() : 1.0f);
    LoseShieldHpAndHp((dragon ? dragon->TotalDmgReceiveDivisor() : 1.0f) * (physical + elemental));
    AfterHurt();
}

void Boss::TakeDotDamage() {
    Character::TakeDotDamage();
    AfterHurt();
}

// Must run after the health has changed, because it judges the new value.
void Boss::AfterHurt() {
    BossEvent::OnBossHurt().Invoke();
    // The flag is set before the event is raised, so rage is announced once, even if a listener
    // causes another hit. A blow from above half health straight to 0 raises rage first and then
    // death.
    if (currentHp <= 0.5f * maxHp && !isRage) {
        isRage = true;
        BossEvent::OnBossRage().Invoke();
    }
    if (currentHp <= 0) BossEvent::OnBossDead().Invoke();
}

void Boss::RegenMana(float amount) {
    const DragonFactors* dragon = Dragon();
    // With mana 90, cap 100, factor 1.5 and amount 10, the sum of 105 is cut to 100. The inner max
    // keeps the upper bound from falling below 0, which std::clamp does not allow.
    CurrentMana(std::clamp(currentMana + (dragon ? dragon->ManaMultiplier() : 1.0f) * amount, 0.0f,
                           std::max(manaCap, 0.0f)));
}

void Boss::ApplyHeal(int stack) {
    const DragonFactors* dragon = Dragon();
    TakeHeal(DefaultStats::BOSS_HealAmount * static_cast<float>(stack) *
             (dragon ? dragon->HealMultiplier() : 1.0f));
    // Raised after the heal, so listeners see the new health.
    BossUIEvent::OnBossHealActivated().Invoke();
}

void Boss::EffectUIUpdate() {
    BossUIEvent::OnBossUpdateEffects().Invoke(GetAllEffects());
}

void Boss::CheckDotDamage() {
    if (DotEffect().IsInEffect()) TakeDotDamage();
}

void Boss::AddListeners() {
    BossEvent::OnPlayerAttack().AddListener(this, &Boss::TakeDamage);
    BossEvent::OnBossShootBallStart().AddListener(this, "EffectPassTurn", [this] { EffectPassTurn(); });
    // The boss's own damage over time comes right after its turn pass, as the hero's does.
    BossEvent::OnBossShootBallStart().AddListener(this, &Boss::CheckDotDamage);
    BossEvent::OnBossReceiveEffect().AddListener(
        this, "ApplyEffects", [this](const std::map<EffectType, int>& e) { ApplyEffects(e); });
    BossEvent::OnBossRegenMana().AddListener(this, "ApplyManaRegen", [this](int n) { ApplyManaRegen(n); });
    BossEvent::OnBossHeal().AddListener(this, &Boss::ApplyHeal);
}

// The order matters: the stats are scaled after the base start-up, and the effects exist before
// the listeners are added, because a hit reads the defence buff and debuff.
void Boss::StartUp() {
    BaseStartUp();
    LoadComponent();
    BossStatMutiplier();
    // The shield bar is scaled to max health, which the difficulty has just changed.
    SetUpShieldBar();
    CreateEffects();
    AddListeners();
}

}  // namespace hexfall
