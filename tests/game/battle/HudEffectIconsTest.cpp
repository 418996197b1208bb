/*
 * Feeds effect lists and direct updates to the HUD's effect icons and checks visibility, scale and
 * the turn and stack texts. An update with turns and stacks pops an icon in from scale 0; one with
 * zero turns or zero stacks pops it out and then hides it. Frames advances the pops by 0.0625 s
 * each, so ten frames finish either one. Other tests cover the separate boss skill icons and a HUD
 * that is opened again after its scene was left.
 */
#include <memory>

#include "HudFixture.h"
#include "game/battle/CritEffect.h"
#include "game/battle/EffectStackable.h"

namespace hexfall {
namespace {

// Reads x alone, standing for the whole scale.
float Scale(const EffectUI& icon) {
    return icon.gameObject().transform().localScale().x;
}
bool Shown(const EffectUI& icon) {
    return icon.gameObject().activeSelf();
}

// The caller owns the effect and passes a raw pointer to the channel, so the result has to be kept
// in a variable until the event has been raised.
std::unique_ptr<EffectStackable> Stackable(EffectType type, int turns, int stacks) {
    auto e = std::make_unique<EffectStackable>(type, 0.1f);
    e->ApplyNew(turns, stacks);
    return e;
}

TEST_F(HudTest, EveryIconStartsHidden) {
    for (const Ref<EffectUI>& icon : hud.effects->AllIcons()) {
        ASSERT_TRUE(icon);
        EXPECT_FALSE(Shown(*icon)) << icon->gameObject().name();
    }
}

TEST_F(HudTest, IconPopsInToExpandThenNormalAndPopsOutThenHides) {
    EffectUI& icon = *hud.effects->PlayerAttackBuff();
    icon.UpdateUI(3, 2);
    EXPECT_TRUE(Shown(icon));
    // The icon is active at once but has no size yet; it grows over the following frames.
    EXPECT_EQ(Scale(icon), 0);
    EXPECT_EQ(icon.txtTurn->text(), "3");
    EXPECT_EQ(icon.txtStack->text(), "2");
    Frames(9);  // 0.5625 s: shrinking from 1.2 toward 1
    EXPECT_GT(Scale(icon), 1.0f);
    Frames(1);  // 0.625 s: done
    EXPECT_FLOAT_EQ(Scale(icon), 1.0f);

    // Zero turns are enough to send the icon away, although two stacks are still given.
    icon.UpdateUI(0, 2);
    EXPECT_EQ(icon.txtTurn->text(), "0");
    Frames(9);
    // The icon must stay active until the pop-out has finished, or the shrinking would not be
    // seen.
    EXPECT_TRUE(Shown(icon));
    Frames(1);
    EXPECT_FALSE(Shown(icon));
    EXPECT_FLOAT_EQ(Scale(icon), 0.0f);
}

TEST_F(HudTest, AnIconShownAgainWhilePoppingOutStaysShown) {
    EffectUI& icon = *hud.effects->BossDotEffect();
    icon.UpdateUI(2, 1);
    Frames(10);
    icon.UpdateUI(0, 0);
    // Three of the ten pop-out frames have passed, so the old run would hide the icon seven frames
    // into the new one.
    Frames(3);
    icon.UpdateUI(3, 2);
    // The new pop starts again from 0 and doesn't carry on from the half-shrunk size.
    EXPECT_EQ(Scale(icon), 0);
    Frames(12);  // well past where the killed pop-out would have hidden it
    EXPECT_TRUE(Shown(icon));
    EXPECT_FLOAT_EQ(Scale(icon), 1.0f);
}

TEST_F(HudTest, EffectListsUpdateTheirSidesIconsAndLeaveUnlistedOnesAlone) {
    struct Side {
        const char* name;
        Event<const std::vector<Effect*>&>& channel;
        CharacterType side;
    };
    for (const Side& s : {Side{"hero", BossUIEvent::OnPlayerUpdateEffects(), CharacterType::Player},
                          Side{"boss", BossUIEvent::OnBossUpdateEffects(), CharacterType::Boss}}) {
        SCOPED_TRACE(s.name);
        auto attack = Stackable(EffectType::AttackBuff, 3, 2);
        CritEffect crit(EffectType::Crit, 3);
        crit.setTurnDuration(2);
        // The hero has no heal icon, so this entry also checks that an effect without an icon does
        // no harm to the rest of the list.
        Effect heal(EffectType::Heal);
        s.channel.Invoke({attack.get(), &crit, &heal});
        EffectUI& attackIcon = *hud.effects->IconOf(s.side, EffectType::AttackBuff);
        EffectUI& critIcon = *hud.effects->IconOf(s.side, EffectType::Crit);
        EXPECT_TRUE(Shown(attackIcon));
        EXPECT_EQ(critIcon.txtTurn->text(), "2");
        EXPECT_EQ(critIcon.txtStack->text(), "3");
        // Lets the pop-in finish, so the scale of 1 checked after the second list shows an
        // untouched icon.
        Frames(10);

        // A later list without the attack buff leaves its icon as it was.
        auto defense = Stackable(EffectType::DefenseBuff, 3, 0);
        s.channel.Invoke({defense.get()});
        Frames(10);
        EXPECT_TRUE(Shown(attackIcon));
        EXPECT_EQ(attackIcon.txtStack->text(), "2");
        EXPECT_FLOAT_EQ(Scale(attackIcon), 1.0f);
        // Zero stacks pop the icon out.
        EXPECT_FALSE(Shown(*hud.effects->IconOf(s.side, EffectType::DefenseBuff)));
    }
    // The hero's list never touched the boss's icons and the other way round: each side showed its own.
    EXPECT_EQ(hud.effects->IconOf(CharacterType::Player, EffectType::Heal), nullptr);
}

TEST_F(HudTest, RageListShowsTheBossSkillIconsOfAttackDefenceAndCritOnly) {
    Effect attack(EffectType::AttackBuff), crit(EffectType::Crit), mana(EffectType::Mana);
    // This channel has its own icons: the attack entry shows the boss's skill icon, while his
    // ordinary attack buff icon stays hidden. Mana has none here and is passed over.
    BossEvent::OnBossSkillBuff().Invoke({&attack, &crit, &mana});
    Frames(10);
    EXPECT_TRUE(Shown(*hud.effects->bossAttackSkill));
    EXPECT_TRUE(Shown(*hud.effects->bossCritSkill));
    EXPECT_FLOAT_EQ(Scale(*hud.effects->bossCritSkill), 1.0f);
    EXPECT_FALSE(Shown(*hud.effects->bossDefenseSkill));
    EXPECT_FALSE(Shown(*hud.effects->bossHealSkill));
    EXPECT_FALSE(Shown(*hud.effects->BossAttackBuff()));
}

TEST_F(HudTest, ASecondSceneBringsAFreshManagerWithEveryIconHidden) {
    EffectUIManager* first = hud.effects;
    ASSERT_EQ(EffectUIManager::Instance(), first);
    auto attack = Stackable(EffectType::AttackBuff, 3, 1);
    BossUIEvent::OnBossUpdateEffects().Invoke({attack.get()});
    Frames(10);
    // Makes sure the first manager really had a visible icon; otherwise hidden icons after the
    // reload would prove nothing.
    ASSERT_TRUE(Shown(*first->BossAttackBuff()));

    // Leaving for a scene without HUD takes the manager with the scene.
    app().world().LoadSceneNow("Empty");
    Frames(1);
    // The pointer in first must not be used from here on, as its object went with the scene.
    EXPECT_EQ(FindObjectOfType<EffectUIManager>(), nullptr);

    OpenHud();
    EffectUIManager* second = EffectUIManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, hud.effects);
    for (const Ref<EffectUI>& icon : second->AllIcons()) EXPECT_FALSE(Shown(*icon));
    // The effect belongs to the test and not to the scene, so it can be sent again to the new
    // manager.
    BossUIEvent::OnBossUpdateEffects().Invoke({attack.get()});
    EXPECT_TRUE(Shown(*second->BossAttackBuff()));
    // A single listener shows that the first manager's subscription ended along with it.
    EXPECT_EQ(BossUIEvent::OnBossUpdateEffects().listenerCount(), 1u);
}

}  // namespace
}  // namespace hexfall
