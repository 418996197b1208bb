/*
 * Defines the parameter names and the lists used to clear them. The lists repeat the names as
 * literals instead of using the constants, so a renamed parameter has to be changed in both
 * places, or clearing a list will miss it.
 */
#include "game/battle/AnimationStrings.h"

namespace hexfall {

const std::string AnimationStrings::isIdle = "isIdle";
const std::string AnimationStrings::isDead = "isDead";
const std::string AnimationStrings::isAttack = "isAttack";
const std::string AnimationStrings::isSkill = "isSkill";
const std::string AnimationStrings::isRage = "isRage";
// The text differs from the constant's name; the boss list spells it the same way.
const std::string AnimationStrings::isUlti = "isUltimate";
const std::string AnimationStrings::isEntry = "isEntry";
const std::string AnimationStrings::isHurt = "isHurt";
const std::string AnimationStrings::isBuffed = "isBuffed";
const std::string AnimationStrings::isComboSkill = "isComboSkill";
const std::string AnimationStrings::isHealSkill = "isHealSkill";
const std::string AnimationStrings::isFreezeSkill = "isFreezeSkill";
const std::string AnimationStrings::isSword = "isSword";
const std::string AnimationStrings::isBow = "isBow";
const std::string AnimationStrings::isMagic = "isMagic";

const std::vector<std::string> AnimationStrings::listBossAnimations = {
    "isIdle", "isDead", "isAttack", "isSkill", "isRage", "isUltimate", "isHurt", "isEntry", "isBuffed"};
// The weapon poses are left out on purpose of clearing: resetting this list does not touch the
// pose chosen at start-up.
const std::vector<std::string> AnimationStrings::listPlayerAnimations = {
    "isIdle", "isDead", "isAttack", "isHurt", "isBuffed", "isComboSkill", "isHealSkill", "isFreezeSkill"};
// A subset of the hero's list above, so a new skill parameter belongs in both.
const std::vector<std::string> AnimationStrings::listPlayerSkillAnimations = {"isComboSkill", "isHealSkill",
                                                                              "isFreezeSkill"};
const std::vector<std::string> AnimationStrings::listPlayerWeaponAnimations = {"isSword", "isBow", "isMagic"};

}  // namespace hexfall
