#pragma once
// AnimationStrings: the boolean animator parameter names that the hero's and the boss's state machines
// set, and the lists each machine clears before setting its own.

#include <string>
#include <vector>

namespace hexfall {

class AnimationStrings final {
public:
    AnimationStrings() = delete;

    static const std::string isIdle;
    static const std::string isDead;
    static const std::string isAttack;
    static const std::string isSkill;
    static const std::string isRage;
    static const std::string isUlti;  // "isUltimate"
    static const std::string isEntry;
    static const std::string isHurt;
    static const std::string isBuffed;
    static const std::string isComboSkill;
    static const std::string isHealSkill;
    static const std::string isFreezeSkill;
    static const std::string isSword;
    static const std::string isBow;
    static const std::string isMagic;

    // The boss's parameters, cleared on every boss state entry.
    static const std::vector<std::string> listBossAnimations;
    // The hero's parameters, cleared on every hero state entry.
    static const std::vector<std::string> listPlayerAnimations;
    static const std::vector<std::string> listPlayerSkillAnimations;
    // The weapon pose parameters (one set at the hero's start-up).
    static const std::vector<std::string> listPlayerWeaponAnimations;
};

}  // namespace hexfall
