/*
 * Routes effect lists from battle events to the HUD icons. At start it hides the icons and then
 * subscribes to three events: the two per-side lists update turns and stacks through IconOf, while
 * the boss's skill list only pops in its separate skill icons. Entries that are null or have no
 * icon are skipped, so a partly wired HUD still works.
 */
#include "game/battle/EffectUIManager.h"

#include "game/battle/CritEffect.h"
#include "game/battle/EffectStackable.h"
#include "game/frame/BossEvent.h"
#include "game/frame/BossUIEvent.h"

namespace hexfall {

void EffectUIManager::Start() {
    // The icons are hidden before the listeners are added, so the first update that arrives starts
    // from a cleared HUD.
    ResetAllUI();
    BossUIEvent::OnPlayerUpdateEffects().AddListener(this, &EffectUIManager::UpdatePlayerEffectUIs);
    BossUIEvent::OnBossUpdateEffects().AddListener(this, &EffectUIManager::UpdateBossEffectUIs);
    BossEvent::OnBossSkillBuff().AddListener(this, &EffectUIManager::EnableBossSkillUIs);
}

// ResetAllUI depends on this list: an icon left out of it would not be hidden at start. The array
// size must grow with each icon added.
std::array<Ref<EffectUI>, 18> EffectUIManager::AllIcons() const {
    return {playerAttackBuff,  playerAttackDebuff, playerDefenseBuff, playerDefenseDebuff, playerShieldEffect,
            playerDotEffect,   playerCritEffect,   bossAttackBuff,    bossAttackDebuff,    bossDefenseBuff,
            bossDefenseDebuff, bossShieldEffect,   bossDotEffect,     bossCritEffect,      bossAttackSkill,
            bossDefenseSkill,  bossCritSkill,      bossHealSkill};
}

// Returns nullptr both for a type without an icon and for an icon that is not set, so callers must
// test the result.
EffectUI* EffectUIManager::IconOf(CharacterType side, EffectType type) const {
    const bool hero = side == CharacterType::Player;
    switch (type) {
        case EffectType::AttackBuff:
            return (hero ? playerAttackBuff : bossAttackBuff).get();
        case EffectType::AttackDebuff:
            return (hero ? playerAttackDebuff : bossAttackDebuff).get();
        case EffectType::DefenseBuff:
            return (hero ? playerDefenseBuff : bossDefenseBuff).get();
        case EffectType::DefenseDebuff:
            return (hero ? playerDefenseDebuff : bossDefenseDebuff).get();
        case EffectType::Shield:
            return (hero ? playerShieldEffect : bossShieldEffect).get();
        case EffectType::DOT:
            return (hero ? playerDotEffect : bossDotEffect).get();
        case EffectType::Crit:
            return (hero ? playerCritEffect : bossCritEffect).get();
        default:
            return nullptr;  // heals, mana and freeze have no icon
    }
}

// Each entry with an icon replays an animation even if its numbers have not changed, because
// UpdateUI plays either the entry or the exit one on every call.
void EffectUIManager::UpdateSideEffectUIs(CharacterType side, const std::vector<Effect*>& effects) {
    for (Effect* e : effects) {
        if (!e) continue;
        EffectUI* icon = IconOf(side, e->EffectType());
        if (!icon) continue;
        // The dynamic type picks the second number: the stage for crit, the stack count for
        // stackable effects. The two classes are siblings under Effect, so an entry matches at
        // most one, and a plain Effect matches neither and leaves its icon alone.
        if (auto* crit = dynamic_cast<CritEffect*>(e))
            icon->UpdateUI(crit->TurnDuration(), crit->CurrentStage());
        else if (auto* stackable = dynamic_cast<EffectStackable*>(e))
            icon->UpdateUI(stackable->TurnDuration(), stackable->CurrentStack());
    }
}

void EffectUIManager::UpdatePlayerEffectUIs(const std::vector<Effect*>& effects) {
    UpdateSideEffectUIs(CharacterType::Player, effects);
}

void EffectUIManager::UpdateBossEffectUIs(const std::vector<Effect*>& effects) {
    UpdateSideEffectUIs(CharacterType::Boss, effects);
}

// Uses the skill icons, not the effect icons of the same types, so a rage does not overwrite the
// turns and stacks shown for the boss's own buffs.
void EffectUIManager::EnableBossSkillUIs(const std::vector<Effect*>& effects) {
    for (Effect* e : effects) {
        if (!e) continue;
        EffectUI* icon = nullptr;
        switch (e->EffectType()) {
            case EffectType::AttackBuff:
                icon = bossAttackSkill.get();
                break;
            case EffectType::DefenseBuff:
                icon = bossDefenseSkill.get();
                break;
            case EffectType::Crit:
                icon = bossCritSkill.get();
                break;
            default:
                break;
        }
        // The entry animation is called directly because rage entries carry 0 turns, and UpdateUI
        // would answer that with the exit animation.
        if (icon) icon->PlayEntryAnimation();
    }
}

void EffectUIManager::ResetAllUI() {
    // Unset icons are passed over, and HideUI also stops a running animation that could otherwise
    // go on changing the scale.
    for (const Ref<EffectUI>& icon : AllIcons())
        if (EffectUI* i = icon.get()) i->HideUI();
}

}  // namespace hexfall
