#pragma once
// SkillSO: one hero skill as the designer authored it in assets/data/Skill (kind, damage multiplier per
// combo hit, heal fraction, mana cost, icon, the hero's clip for it).

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

class SkillSO final {
public:
    hexfall::SkillType skillType = hexfall::SkillType::ComboDamage;
    std::vector<float> damageMultiplers;  // one per combo hit, in hit order
    float healAmount = 0;                 // fraction of the hero's max health
    float manaCost = 0;
    std::shared_ptr<const Sprite> icon;  // the button's picture
    std::string animationClip;           // asset path of the hero's clip ("" when none)
    std::string assetName;               // the definition file's name without ".json"

    hexfall::SkillType SkillType() const { return skillType; }
    const std::vector<float>& DamageMultipliers() const { return damageMultiplers; }
    float HealAmount() const { return healAmount; }
    float ManaCost() const { return manaCost; }
    const std::shared_ptr<const Sprite>& Icon() const { return icon; }
    // The clip, loaded on first use; nullptr when none is named or it cannot be read.
    std::shared_ptr<const engine::AnimationClip> AnimationClip() const;

    // Reads one definition (JSON text). Throws std::exception on malformed text or a wrong field.
    static std::shared_ptr<SkillSO> FromJson(const std::string& jsonText, const std::string& assetName);
    // Every *.json of assets/<folder>, by file name; a bad file is logged and skipped. Main thread.
    static std::vector<std::shared_ptr<SkillSO>> LoadAll(const std::string& folder = "data/Skill");
};

}  // namespace hexfall
