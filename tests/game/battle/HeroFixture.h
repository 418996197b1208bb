#pragma once
// The hero as its state machine sees it: a started fighter over a saved record, the machine on the same
// object and a picture child with the hero's real animator controller, held still (disabled) so that
// the tests raise the clip events themselves. Records the events of the hero's action in order.

#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "engine/anim/Animator.h"
#include "game/battle/AnimationStrings.h"
#include "game/battle/PlayerAnimationEvent.h"
#include "game/battle/PlayerStateMachine.h"
#include "game/battle/SkillSO.h"

namespace hexfall {

class HeroTest : public CombatTest {
protected:
    // Builds and starts the hero (health 200, attack 50, no crit beyond the stage rate).
    PlayerStateMachine& StartHero() {
        PlayerSavecontroller::Instance()->PlayerDataCollection() = Record(200, 0, 0, 50, 0, 0, 100);
        GameObject& go = CreateGameObject("Hero");
        hero = &go.AddComponent<Player>();
        machine = &go.AddComponent<PlayerStateMachine>();
        GameObject& picture = CreateGameObject("Picture", &go.transform());
        clips = &picture.AddComponent<PlayerAnimationEvent>();
        animator = &picture.AddComponent<Animator>();
        EXPECT_TRUE(animator->LoadController("anim/hero"));
        animator->setEnabled(false);
        Step(1);
        RecordAction();
        return *machine;
    }

    // One skill definition of that kind and multipliers.
    std::shared_ptr<SkillSO> Skill(SkillType type, std::vector<float> multipliers, const std::string& name) {
        auto s = std::make_shared<SkillSO>();
        s->skillType = type;
        s->damageMultiplers = std::move(multipliers);
        s->healAmount = 0.1f;
        s->assetName = name;
        skills.push_back(s);
        return s;
    }

    // The name of the current state, "" when none.
    std::string State() const {
        return machine->CurrentState() ? machine->CurrentState()->ClassName() : std::string();
    }
    // The hero parameters that are set, in list order.
    std::vector<std::string> SetBools() const {
        std::vector<std::string> on;
        for (const std::string& n : AnimationStrings::listPlayerAnimations)
            if (animator->GetBool(n)) on.push_back(n);
        return on;
    }

    // Starts the action and ends its buff and attack clips.
    void RunToSkills() {
        BossEvent::OnPlayerActionStart().Invoke();
        clips->EndAnimation();  // buff clip
        clips->EndAnimation();  // attack clip
    }

    Player* hero = nullptr;
    PlayerStateMachine* machine = nullptr;
    PlayerAnimationEvent* clips = nullptr;
    Animator* animator = nullptr;
    std::vector<std::shared_ptr<SkillSO>> skills;
    std::vector<float> landed;  // OnPlayerSkillLand values

private:
    void RecordAction() {
        BossUIEvent::OnPlayerFinishSkill().AddListener(nullptr, "t", [this](SkillSO* s) {
            trail.Add("FinishSkill:" + (s ? s->assetName : std::string("none")));
        });
        BossEvent::OnPlayerActionEnd().AddListener(nullptr, "t",
                                                   [this] { trail.Add("ActionEnd in " + State()); });
        BossEvent::OnPlayerSkillLand().AddListener(nullptr, "t", [this](float m) { landed.push_back(m); });
        Track(BossUIEvent::OnPlayerHealSkillActivated(), "HealSkillActivated");
        Track(BossEvent::OnPlayerUseFreezeSkill(), "UseFreezeSkill");
        Track(BossEvent::OnPlayerHurt(), "Hurt");
    }
};

}  // namespace hexfall
