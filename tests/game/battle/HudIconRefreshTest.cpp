// Applying effects refreshes the side's icons at once, without waiting for the next effect list.

#include "HudFixture.h"
#include "game/battle/Boss.h"
#include "game/battle/Player.h"

namespace hexfall {
namespace {

// Reads the drawn text instead of a counter, so the rows below check what the player would see.
// The icon must not be null, which the loop asserts before it calls this.
std::string Turns(const EffectUI* icon) {
    return icon->txtTurn->text();
}
std::string Stacks(const EffectUI* icon) {
    return icon->txtStack->text();
}

// Raises one effect map for each side and then reads the icons directly. The order inside each map
// does not matter to the checks, since every row looks up its icon by name.
TEST_F(HudTest, AppliedEffectsRefreshTheirSidesIconsAtOnce) {
    Boss& boss = CreateGameObject("Boss").AddComponent<Boss>();
    Player& hero = CreateGameObject("Hero").AddComponent<Player>();
    Frames(1);
    // Counts effect lists raised for either side. It must still be 0 after both maps are applied,
    // which shows that no list event brought the refresh about.
    int lists = 0;
    BossUIEvent::OnBossUpdateEffects().AddListener(nullptr, "t", [&](const std::vector<Effect*>&) { ++lists; });
    BossUIEvent::OnPlayerUpdateEffects().AddListener(nullptr, "t", [&](const std::vector<Effect*>&) { ++lists; });

    BossEvent::OnBossReceiveEffect().Invoke({{EffectType::DefenseDebuff, 2}, {EffectType::Crit, 0}});
    BossEvent::OnPlayerReceiveEffect().Invoke({{EffectType::Shield, 1}, {EffectType::AttackBuff, 0}});
    EXPECT_EQ(lists, 0);
    const EffectUIManager& m = *hud.effects;
    struct Row {
        const char* name;
        EffectUI* icon;
        const char* turns;
        const char* stacks;
        bool shown;
    };
    // Crit is sent with 0 but its row expects "2" stacks, so that text does not come from the map.
    // The attack buff is also sent with 0: its texts are written, yet the icon stays hidden.
    const Row rows[] = {
        {"boss defence debuff", m.BossDefenseDebuff(), "3", "2", true},
        {"boss crit (stage)", m.BossCritEffect(), "3", "2", true},
        {"hero shield", m.PlayerShieldEffect(), "3", "1", true},
        {"hero attack buff of 0 stacks", m.PlayerAttackBuff(), "3", "0", false},
    };
    // 16 frames of 0.0625 s make 1 s.
    Frames(16);  // both pop animations are over
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.icon, nullptr);
        EXPECT_EQ(Turns(r.icon), r.turns);
        EXPECT_EQ(Stacks(r.icon), r.stacks);
        EXPECT_EQ(r.icon->gameObject().activeSelf(), r.shown);
    }
    // Types the maps did not name keep their icons as they were.
    EXPECT_FALSE(m.BossDefenseBuff()->gameObject().activeSelf());
    EXPECT_FALSE(m.PlayerCritEffect()->gameObject().activeSelf());
    (void)boss;
    (void)hero;
}

}  // namespace
}  // namespace hexfall
