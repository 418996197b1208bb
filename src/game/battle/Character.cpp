/*
 * Keeps one fighter's health, mana, shield and seven effects, and does the damage arithmetic.
 * OutputDamage builds a physical and elemental pair from the attacker's stats, buffs and crit;
 * TakeDamage reads a list in that same order, applies the defender's element and defence, and
 * passes the sum to LoseShieldHpAndHp. The value setters also refresh their bars, so later changes
 * go through them. ApplyEffects adds effects and EffectPassTurn ages them.
 */
#include "game/battle/Character.h"

#include <algorithm>
#include <charconv>

#include "game/battle/DefaultStats.h"
#include "game/battle/EffectUIManager.h"
#include "game/battle/ElementHelper.h"
#include "game/frame/CustomDebug.h"

namespace hexfall {
namespace {

constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// These limits apply to the physical and elemental halves separately, so the total of one hit lies
// between 2 and 200000.
constexpr float kMinDamage = 1;
constexpr float kMaxDamage = 100000;

const char* ElementName(ElementType e) {
    // Indexed by the enum's value, so the order must follow ElementType; a value outside the table
    // reads as None.
    static const char* const names[] = {"Fire", "Water", "Thunder", "Earth", "Plant", "None"};
    const int i = static_cast<int>(e);
    return i >= 0 && i < 6 ? names[i] : "None";
}

}  // namespace

std::string ShortNumber(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // such as 0.5 or 12. It adds no terminating zero, so the string is built from the pointer
    // range.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

Character::Character(CharacterType side) : critDamage(DefaultStats::CritDamage), side_(side) {
    // Must run after side_ is set, because the side selects the effect amounts.
    CreateEffects();
}

void Character::MaxHp(float value) {
    maxHp = value;
    SetUpHealthBar();
}

// Stores the value unclamped; the damage and heal methods bound it before they call this.
void Character::CurrentHp(float value) {
    currentHp = value;
    UpdateHealthBar();
}

void Character::CritRate(float value) {
    critRate = std::clamp(value, 0.0f, 1.0f);
}

void Character::CurrentMana(float value) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, so a negative cap gives 0 mana.
    currentMana = std::clamp(value, 0.0f, std::max(manaCap, 0.0f));
    UpdateManaBar();
}

void Character::ShieldHp(float value) {
    shieldHp = value;
    UpdateShieldBar();
}

void Character::CreateEffects() {
    const bool boss = side_ == CharacterType::Boss;
    attackBuff_ = std::make_unique<EffectStackable>(
        EffectType::AttackBuff, boss ? DefaultStats::BOSS_AttackBuff : DefaultStats::PLAYER_AttackBuff);
    attackDebuff_ = std::make_unique<EffectStackable>(
        EffectType::AttackDebuff, boss ? DefaultStats::BOSS_AttackDebuff : DefaultStats::PLAYER_AttackDebuff);
    defenseBuff_ = std::make_unique<EffectStackable>(
        EffectType::DefenseBuff, boss ? DefaultStats::BOSS_DefenseBuff : DefaultStats::PLAYER_DefenseBuff);
    defenseDebuff_ = std::make_unique<EffectStackable>(
        EffectType::DefenseDebuff,
        boss ? DefaultStats::BOSS_DefenseDebuff : DefaultStats::PLAYER_DefenseDebuff);
    shieldEffect_ = std::make_unique<EffectStackable>(
        EffectType::Shield, boss ? DefaultStats::BOSS_ShieldAmount : DefaultStats::PLAYER_ShieldAmount);
    dotEffect_ = std::make_unique<EffectStackable>(EffectType::DOT, DefaultStats::EFFECT_DotDamage);
    critEffect_ = std::make_unique<hexfall::CritEffect>(EffectType::Crit, 1);
}

// The pointers are borrowed from this character and must not be deleted or kept after
// CreateEffects runs again.
std::vector<Effect*> Character::GetAllEffects() const {
    return {attackBuff_.get(),   attackDebuff_.get(), defenseBuff_.get(), defenseDebuff_.get(),
            shieldEffect_.get(), dotEffect_.get(),    critEffect_.get()};
}

void Character::StartUp() {
    BaseStartUp();
}

void Character::BaseStartUp() {
    // The fields are written directly so that all values are in place before the bars are set up
    // from them.
    currentMana = 0;
    currentHp = maxHp;
    SetUpHealthBar();
    SetUpShieldBar();
    SetUpManaBar();
}

// Returns a share added to the elemental half: 40 incoming becomes 60 at 0.5 and 20 at -0.5. If
// both tests held, the first would win.
float Character::GetElementalFactor(ElementType attackerElement) const {
    const ElementType own = DefenseElementType();
    if (ElementHelper::IsCounter(attackerElement, own)) return 0.5f;
    if (ElementHelper::IsCounter(own, attackerElement)) return -0.5f;
    return 0;
}

int Character::CalculateCrit(float chance) {
    // The result is an int because OutputDamage multiplies the crit bonus by it; a chance equal to
    // the draw counts as a crit.
    return chance >= Random::value() ? 1 : 0;
}

// One crit draw serves both halves. With attack 100, a buff total of 0.2, a debuff total of 0.1,
// critDamage 0.5 and a crit, the physical half is 100 * 1.2 * 0.9 * 1.5 = 162. The debuff factor
// never drops below 0.01, so a debuff total of 1 or more still leaves a hundredth of the damage.
DamagePair Character::OutputDamage(float chance, float physicalFactor, float elementalFactor) {
    const int crit = CalculateCrit(chance);
    const float m = 1 + critDamage * static_cast<float>(crit);
    const float b = 1 + attackBuff_->TotalAmount();
    const float d = std::clamp(1 - attackDebuff_->TotalAmount(), 0.01f, 1.0f);
    lastCrit_ = crit;
    return {physicalFactor * attack * b * d * m, elementalFactor * elementalAttack * b * d * m};
}

DamagePair Character::CalculateOutputDamage() {
    const DamagePair out = OutputDamage(critRate + critEffect_->GetCurrentCritRate(), 1, 1);
    const std::string name = ClassName();
    CustomDebug::Log("Crit: " + std::to_string(lastCrit_), kCyan);
    CustomDebug::Log(name + " Deals " + ShortNumber(out[0]) + " Physical Damage", kCyan);
    CustomDebug::Log(name + " Deals " + ShortNumber(out[1]) + " Elemental Damage", kCyan);
    return out;
}

DamagePair Character::CalculateSkillDamage(float dmgMultiplier) {
    const float physical = CalculateOutputDamage()[0] * dmgMultiplier;
    const float elemental = CalculateOutputDamage()[1] * dmgMultiplier;
    return {physical, elemental};
}

void Character::TakeDamage(const std::vector<float>& inputDamages, ElementType attackElement) {
    // A short list is accepted: a missing half counts as 0 and is then raised to the minimum
    // damage.
    const float in0 = inputDamages.size() > 0 ? inputDamages[0] : 0;
    const float in1 = inputDamages.size() > 1 ? inputDamages[1] : 0;
    const float f = GetElementalFactor(attackElement);
    const float g = std::clamp(1 - defenseDebuff_->TotalAmount(), 0.01f, 1.0f);
    // Buff and debuff scale the defence, not the hit: 162 incoming against defence 50, buff 0.2
    // and debuff 0.5 gives 162 - 50 * 1.2 * 0.5 = 132. The elemental half below uses its own
    // defence without either.
    const float physical =
        std::clamp(in0 - defense * (1 + defenseBuff_->TotalAmount()) * g, kMinDamage, kMaxDamage);
    const float elemental = std::clamp(in1 * (1 + f) - elementalDefense, kMinDamage, kMaxDamage);

    const std::string name = ClassName();
    CustomDebug::Log(name + "'s Elemental Type: " + ElementName(DefenseElementType()), kMagenta);
    CustomDebug::Log(std::string("Enemy's Elemental Type: ") + ElementName(attackElement), kMagenta);
    CustomDebug::Log("Elemental Factor: " + ShortNumber(f), kMagenta);
    CustomDebug::Log(name + " receives " + ShortNumber(physical) + " Physical Damage", kRed);
    CustomDebug::Log(name + " receives " + ShortNumber(elemental) + " Elemental Damage", kRed);
    CustomDebug::Log(name + " lost " + ShortNumber(physical + elemental) + " HP", kRed);
    LoseShieldHpAndHp(physical + elemental);
}

void Character::LoseShieldHpAndHp(float totalDamage) {
    // Written as a negated test so that NaN is rejected along with zero and negative damage.
    if (!(totalDamage > 0)) return;
    // Must be computed before ShieldHp overwrites shieldHp. With shield 30 and damage 50, the rest
    // is 20, the shield drops to 0 and health loses 20; with shield 80 health is untouched.
    const float rest = totalDamage - shieldHp;
    ShieldHp(std::max(shieldHp - totalDamage, 0.0f));
    if (rest > 0) CurrentHp(std::max(currentHp - rest, 0.0f));
}

// The amount is a fraction of maxHp: 0.2 with maxHp 500 restores 100, and health stops at the
// maximum.
void Character::TakeHeal(float healAmount) {
    CurrentHp(std::clamp(currentHp + maxHp * healAmount, 0.0f, std::max(maxHp, 0.0f)));
}

// Scales with maxHp and the stack count and skips defence and the minimum damage, so zero stacks
// cost nothing. The shield still absorbs it first.
void Character::TakeDotDamage() {
    const float damage =
        maxHp * DefaultStats::EFFECT_DotDamage * static_cast<float>(dotEffect_->CurrentStack());
    CustomDebug::Log(std::string(ClassName()) + " receives " + ShortNumber(damage) + " Dot Damage", kRed);
    LoseShieldHpAndHp(damage);
}

void Character::RegenMana(float amount) {
    CurrentMana(std::max(std::min(currentMana + amount, manaCap), 0.0f));
}

void Character::ApplyManaRegen(int stack) {
    RegenMana(DefaultStats::ManaPerBall * static_cast<float>(stack));
}

// Replaces what is left of the shield instead of adding to it: a total of 0.3 with maxHp 500 sets
// 150, even if 40 remained. The shield can't exceed maxHp.
void Character::SetShieldTotalHp() {
    ShieldHp(std::clamp(shieldEffect_->TotalAmount() * maxHp, 0.0f, std::max(maxHp, 0.0f)));
}

void Character::ApplyEffects(const std::map<EffectType, int>& effects) {
    for (const auto& [type, k] : effects) {
        switch (type) {
            case EffectType::AttackBuff:
                attackBuff_->ApplyNew(DefaultStats::EFFECT_StatEffectDuration, k);
                break;
            case EffectType::AttackDebuff:
                attackDebuff_->ApplyNew(DefaultStats::EFFECT_StatEffectDuration, k);
                break;
            case EffectType::DefenseBuff:
                defenseBuff_->ApplyNew(DefaultStats::EFFECT_StatEffectDuration, k);
                break;
            case EffectType::DefenseDebuff:
                defenseDebuff_->ApplyNew(DefaultStats::EFFECT_StatEffectDuration, k);
                break;
            case EffectType::Shield:
                // The new stacks must be in place first, since SetShieldTotalHp reads the effect's
                // total.
                shieldEffect_->ApplyNew(DefaultStats::EFFECT_ShieldDuration, k);
                SetShieldTotalHp();
                break;
            case EffectType::DOT:
                dotEffect_->ApplyNew(DefaultStats::EFFECT_DotDuration, k);
                break;
            case EffectType::Crit:
                critEffect_->ApplyNew();
                break;
            default:  // heals, mana and freeze travel as events of their own
                break;
        }
        RefreshEffectIcon(type);
    }
}

void Character::RefreshEffectIcon(EffectType type) {
    EffectUIManager* hud = EffectUIManager::Instance();
    // Without a HUD or an icon for this side and type there is nothing to draw, and the effect
    // itself is unaffected.
    EffectUI* icon = hud ? hud->IconOf(side_, type) : nullptr;
    if (!icon) return;
    // Crit is not an EffectStackable and shows its stage where the others show a stack count, so
    // the loop below can't handle it.
    if (type == EffectType::Crit) {
        icon->UpdateUI(critEffect_->TurnDuration(), critEffect_->CurrentStage());
        return;
    }
    for (Effect* e : GetAllEffects())
        if (e->EffectType() == type)
            if (auto* stackable = dynamic_cast<EffectStackable*>(e))
                icon->UpdateUI(stackable->TurnDuration(), stackable->CurrentStack());
}

void Character::EffectPassTurn() {
    // Effects age before the icons are refreshed, so the icons show the state after the turn has
    // passed.
    for (Effect* e : GetAllEffects()) e->PassATurn();
    EffectUIUpdate();
}

}  // namespace hexfall
