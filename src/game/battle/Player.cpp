/*
 * Runs the hero's side of a battle: it builds stats from the saved record and the equipped gear,
 * then reacts to battle events. Incoming attacks, heals, effects and skills arrive through
 * listeners, the shared Character rules do the arithmetic, and results go out again as battle and
 * UI events. StartUp ties this together, and its order matters because gear adds to the loaded
 * stats and the bars are sized from the final ones.
 */
#include "game/battle/Player.h"

#include <cmath>

#include "game/battle/DefaultStats.h"
#include "game/battle/PlayerAnimationEvent.h"
#include "game/frame/BossEvent.h"
#include "game/frame/BossUIEvent.h"
#include "game/frame/CustomDebug.h"
#include "game/frame/GameplayEvent.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/PlayerSavecontroller.h"

namespace hexfall {
namespace {

void Hide(const Ref<SpriteRenderer>& slot) {
    if (slot) slot->gameObject().SetActive(false);
}

void Show(const Ref<SpriteRenderer>& slot, const std::string& spritePath) {
    if (!slot) return;
    // An empty path clears the sprite but the slot is still switched on, so nothing from an
    // earlier outfit remains visible.
    slot->setSprite(spritePath.empty() ? nullptr : Sprite::Load(spritePath));
    slot->gameObject().SetActive(true);
}

// A record the hero can fight with: every stat finite and a positive maximum health.
bool Usable(const PlayerDataCollection& d) {
    const float values[] = {d.currenHp,    d.currentDef,    d.currentRes, d.currentAtk,
                            d.currentCrit, d.currentElDame, d.currentMana};
    // One bad number rejects the whole record, so saved stats are never mixed with the object's
    // own.
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return d.currenHp > 0;
}

}  // namespace

// Looked up afresh on each call instead of cached, so a change of gear is seen by the next call.
// Null means no controller or nothing equipped, and callers have to check.
std::shared_ptr<WeaponDataSO> Player::Weapon() const {
    auto* owner = EquipmentDataController::Instance();
    return owner ? owner->GetEquippedWeapon() : nullptr;
}

std::shared_ptr<ArmorDataSO> Player::Armor() const {
    auto* owner = EquipmentDataController::Instance();
    return owner ? owner->GetEquippedArmor() : nullptr;
}

// An unarmed hero attacks with None, which counters nothing.
ElementType Player::AttackElementType() const {
    auto weapon = Weapon();
    return weapon ? weapon->elementType : ElementType::None;
}

ElementType Player::DefenseElementType() const {
    auto armor = Armor();
    return armor ? armor->elementType : ElementType::None;
}

void Player::SetUpHealthBar() {
    BossUIEvent::OnPlayerHealthSetUp().Invoke(maxHp);
}
void Player::UpdateHealthBar() {
    BossUIEvent::OnPlayerHealthUpdate().Invoke(currentHp);
}
void Player::SetUpShieldBar() {
    // The shield bar is scaled by maximum health, not by a shield maximum, so equal amounts fill
    // both bars equally.
    BossUIEvent::OnPlayerShieldSetUp().Invoke(maxHp);
}
void Player::UpdateShieldBar() {
    BossUIEvent::OnPlayerShieldUpdate().Invoke(shieldHp);
}
void Player::SetUpManaBar() {
    BossUIEvent::OnPlayerManaSetUp().Invoke(manaCap);
}
void Player::UpdateManaBar() {
    BossUIEvent::OnPlayerManaUpdate().Invoke(currentMana);
}

// Must run after the damage is applied, since it reads the resulting health. The hurt event
// follows the game-over event on a fatal hit and is also raised when health did not change.
void Player::CheckGameOverAndHurt() {
    if (currentHp <= 0) GameplayEvent::OnGameOver().Invoke();
    BossEvent::OnPlayerHurt().Invoke();
}

void Player::TakeDamage(const std::vector<float>& inputDamages, ElementType attackElement) {
    Character::TakeDamage(inputDamages, attackElement);
    CheckGameOverAndHurt();
}

void Player::TakeHeal(float healAmount) {
    Character::TakeHeal(healAmount);
    BossUIEvent::OnPlayerHealActivated().Invoke();
}

void Player::TakeDotDamage() {
    Character::TakeDotDamage();
    CheckGameOverAndHurt();
}

void Player::DealDamage() {
    // The element travels beside the two damage values, so the receiver can judge counters itself.
    const DamagePair d = CalculateOutputDamage();
    BossEvent::OnPlayerAttack().Invoke({d[0], d[1]}, AttackElementType());
}

void Player::SkillDamage(float dmgMultiplier) {
    const DamagePair d = CalculateSkillDamage(dmgMultiplier);
    BossEvent::OnPlayerAttack().Invoke({d[0], d[1]}, AttackElementType());
}

void Player::ApplyHeal(int stack) {
    // Goes through TakeHeal so that the heal event is raised as well. A stack of 3 heals three
    // times the base amount.
    TakeHeal(DefaultStats::PLAYER_HealAmount * static_cast<float>(stack));
}

void Player::EffectUIUpdate() {
    BossUIEvent::OnPlayerUpdateEffects().Invoke(GetAllEffects());
}

void Player::ActivateSkill(SkillSO* skillSO) {
    if (!skillSO) return;
    CustomDebug::Log("Activate Skill!", Color(0, 1, 1, 1));
    // The floor keeps mana from going negative: 30 mana and a cost of 50 give max(-20, 0), which
    // is 0.
    CurrentMana(std::max(currentMana - skillSO->manaCost, 0.0f));
}

void Player::CheckDotDamage() {
    if (DotEffect().IsInEffect()) TakeDotDamage();
}

void Player::SetSpriteEquipment() {
    // Every slot is hidden first, so a changed weapon type cannot leave the previous weapon
    // showing. The list holds pointers to the handles, which avoids copying them.
    for (const Ref<SpriteRenderer>* slot : {&swordSlot, &bowSlot, &magicSealSlot, &headArmorSlot,
                                            &bodyArmorSlot, &LArmArmorSlot, &RArmArmorSlot})
        Hide(*slot);
    if (auto weapon = Weapon()) {
        switch (weapon->type) {
            case WeaponTypeInGame::Sword:
                Show(swordSlot, weapon->avatar);
                break;
            case WeaponTypeInGame::Bow:
                Show(bowSlot, weapon->avatar);
                break;
            case WeaponTypeInGame::MagicSeal:
                Show(magicSealSlot, weapon->avatar);
                break;
        }
    }
    if (auto armor = Armor()) {
        Show(headArmorSlot, armor->head);
        Show(bodyArmorSlot, armor->body);
        Show(LArmArmorSlot, armor->lArm);
        Show(RArmArmorSlot, armor->rArm);
    }
}

void Player::LoadstatsFromData() {
    auto* saved = PlayerSavecontroller::Instance();
    if (!saved) {
        Debug::LogError("Player Data Collection is NULL");
        return;
    }
    const PlayerDataCollection& d = saved->PlayerDataCollection();
    // A damaged or empty record would end the fight before it starts; the object's own stats stand in.
    if (!Usable(d)) {
        Debug::LogError("Player data unusable (max health " + ShortNumber(d.currenHp) +
                        "); the hero keeps its own stats");
        return;
    }
    // The record's currenHp serves as the maximum here; current health is filled later in StartUp.
    MaxHp(d.currenHp);
    attack = d.currentAtk;
    defense = d.currentDef;
    elementalAttack = d.currentElDame;
    elementalDefense = d.currentRes;
    CritRate(d.currentCrit);
    // Likewise, the record's currentMana becomes the capacity, not the mana the hero starts with.
    manaCap = d.currentMana;
}

// Adds on top of the present stats, so it must run once after each load: attack 20 with a weapon
// of 5 gives 25, and a second run would give 30. If the record was rejected, the gear is added to
// the object's own stats.
void Player::AddEquipmentStats() {
    if (auto weapon = Weapon()) {
        attack += weapon->baseWeaponATK;
        elementalAttack += weapon->baseWeaponElementATK;
        CritRate(critRate + weapon->baseWeaponCrit);
    }
    if (auto armor = Armor()) {
        // The maximum is raised before health is filled, so the fill uses the total with armour.
        MaxHp(maxHp + armor->baseArmorHP);
        CurrentHp(maxHp);
        defense += armor->baseArmorDEF;
        elementalDefense += armor->baseArmorElementRes;
    }
}

void Player::SetUpSkillUIs() {
    std::vector<SkillSO*> list;
    list.reserve(skills.size());
    // The list lends raw pointers in the order of skills, empty entries included; ownership stays
    // with the hero.
    for (const auto& s : skills) list.push_back(s.get());
    BossUIEvent::OnPlayerSkillUISetup().Invoke(list);
}

void Player::AddListeners() {
    // Inherited rules are bound through lambdas so the virtual call (and a later override) is kept.
    BossEvent::OnBossAttack().AddListener(this, &Player::TakeDamage);
    BossEvent::OnPlayerReceiveEffect().AddListener(
        this, "ApplyEffects", [this](const std::map<EffectType, int>& e) { ApplyEffects(e); });
    // Added ahead of CheckDotDamage on the same event; swapping the two could change whether an
    // effect on its last turn still hurts.
    BossEvent::OnPlayerShootBallStart().AddListener(this, "EffectPassTurn", [this] { EffectPassTurn(); });
    BossEvent::OnPlayerShootBallStart().AddListener(this, &Player::CheckDotDamage);
    BossEvent::OnPlayerActivateSkill().AddListener(this, &Player::ActivateSkill);
    BossEvent::OnPlayerSkillLand().AddListener(this, &Player::SkillDamage);
    BossEvent::OnPlayerRegenMana().AddListener(this, "ApplyManaRegen", [this](int n) { ApplyManaRegen(n); });
    // This event carries a stack count that ApplyHeal scales, while the heal skill's event below
    // carries the amount itself.
    BossEvent::OnPlayerHeal().AddListener(this, &Player::ApplyHeal);
    BossEvent::OnPlayerUseHealSkill().AddListener(this, &Player::TakeHeal);
    // Ordinary damage waits for the animation to report the hit, so it lands with the visible
    // blow.
    PlayerAnimationEvent::OnAttackHitBoss().AddListener(this, "DealDamage", [this] { DealDamage(); });
}

void Player::StartUp() {
    SetSpriteEquipment();
    LoadstatsFromData();
    AddEquipmentStats();
    CreateEffects();
    // The fight opens with full health and no mana, matching what the bars show after their
    // set-up. This has to follow the gear step, which can raise maxHp.
    currentMana = 0;
    currentHp = maxHp;
    AddListeners();
    SetUpSkillUIs();
    // Set up last because these events send maxHp and manaCap, which are final only after the
    // record and gear are applied.
    SetUpHealthBar();
    SetUpShieldBar();
    SetUpManaBar();
}

}  // namespace hexfall
