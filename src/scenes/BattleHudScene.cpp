#include "scenes/BattleHudScene.h"

#include <string>

#include "engine/ui/Layout.h"
#include "game/frame/PlayerPrefsConst.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

// Canvas units (1080x1920). Each side's bars and icons sit in the strip under its fighter's feet, below
// the catapult's pivot (no aim line reaches down there) and above the booster buttons, clear of the
// catapult in the middle and of the next ball's circle on the right.
constexpr float kStripTop = 334;   // top of the bar groups, from the canvas bottom
constexpr float kIconsTop = 258;   // top of the icon rows, from the canvas bottom
constexpr float kSideMargin = 40;  // from the canvas's left or right edge
constexpr float kHeroBarWidth = 380;
constexpr float kBossBarWidth = 240;
constexpr float kHeroIconsWidth = 440;
constexpr float kBossIconsWidth = 540;  // reaches in under the next ball's circle and the catapult
constexpr float kHealthHeight = 30, kThinBarHeight = 12, kBarGap = 5;
constexpr float kIconSize = 70;
constexpr float kIconGap = 6;
constexpr int kIconFontSize = 26;
const Color kClear{0, 0, 0, 0};

std::string IconSprite(const char* name) {
    return std::string("sprites/battle/effects/") + name + ".svg";
}

// The health bar: a back box, the damage trail and the heal lead behind the main bar, whose own box
// is see-through so the two companions show at its edge.
HealthBarController& MakeHealthBar(Transform& group, float y) {
    const Box box{{0, 1}, {1, 1}, {0, y}, {0, kHealthHeight}, {0.5f, 1}};
    MakeImage("HealthBack", group, box, "", Color{0.12f, 0.1f, 0.1f, 0.9f}).raycastTarget = false;
    Slider& trail = MakeBar("DamagedEaseBar", group, box, kClear, Color{0.95f, 0.9f, 0.8f, 1});
    Slider& lead = MakeBar("HealedEaseBar", group, box, kClear, Color{0.45f, 0.95f, 0.5f, 1});
    Slider& main = MakeBar("HealthBar", group, box, kClear, Color{0.86f, 0.18f, 0.22f, 1});
    auto& bar = main.gameObject().AddComponent<HealthBarController>();
    bar.healthBar = &main;
    bar.damagedEaseBar = &trail;
    bar.healedEaseBar = &lead;
    return bar;
}

ShieldBarController& MakeShieldBar(Transform& group, float y) {
    const Box box{{0, 1}, {1, 1}, {0, y}, {0, kThinBarHeight}, {0.5f, 1}};
    MakeImage("ShieldBack", group, box, "", Color{0.1f, 0.1f, 0.15f, 0.8f}).raycastTarget = false;
    Slider& trail = MakeBar("ShieldEaseBar", group, box, kClear, Color{0.8f, 0.9f, 1, 1});
    Slider& main = MakeBar("ShieldBar", group, box, kClear, Color{0.37f, 0.66f, 0.83f, 1});
    auto& bar = main.gameObject().AddComponent<ShieldBarController>();
    bar.shieldBar = &main;
    bar.easeBar = &trail;
    return bar;
}

ManaBarController& MakeManaBar(Transform& group, float y) {
    const Box box{{0, 1}, {1, 1}, {0, y}, {0, kThinBarHeight}, {0.5f, 1}};
    Slider& main = MakeBar("ManaBar", group, box, Color{0.1f, 0.1f, 0.15f, 0.8f}, Color{0.3f, 0.45f, 1, 1});
    auto& bar = main.gameObject().AddComponent<ManaBarController>();
    bar.manaBar = &main;
    return bar;
}

// The box of a strip element on one side of the canvas (left 0, right 1), its top `top` above the bottom.
Box SideBox(float side, float top, float width, float height) {
    const float x = side < 0.5f ? kSideMargin : -kSideMargin;
    return {{side, 0}, {side, 0}, {x, top}, {width, height}, {side, 1}};
}

// A bar group (health, shield, mana, stacked and stretched to the group's width).
template <class HUD>
HUD& MakeBarGroup(const std::string& name, Transform& canvas, float side, float width) {
    const float shieldY = -(kHealthHeight + kBarGap);
    const float manaY = shieldY - (kThinBarHeight + kBarGap);
    GameObject& group = MakeUiObject(name, canvas, SideBox(side, kStripTop, width, -manaY + kThinBarHeight));
    HUD& hud = group.AddComponent<HUD>();
    hud.healthBarController = &MakeHealthBar(group.transform(), 0);
    hud.shieldBarController = &MakeShieldBar(group.transform(), shieldY);
    hud.manaBarController = &MakeManaBar(group.transform(), manaY);
    return hud;
}

// One icon: the badge, the turns left at its bottom right and the stack count at its top right.
// The row packs the shown icons, so slot order is only the order they line up in.
Ref<EffectUI> MakeIcon(const std::string& name, Transform& row, const char* sprite, bool numbers) {
    Image& badge = MakeImage(name, row, Box::Centered(0, 0, kIconSize, kIconSize), IconSprite(sprite));
    badge.raycastTarget = false;
    auto& icon = badge.gameObject().AddComponent<EffectUI>();
    if (numbers) {
        Transform& t = badge.transform();
        icon.txtTurn = &MakeText("TxtTurn", t, {{1, 0}, {1, 0}, {-10, 10}, {32, 26}}, "0", kIconFontSize,
                                 Color::white(), true);
        icon.txtStack = &MakeText("TxtStack", t, {{1, 1}, {1, 1}, {-10, -10}, {32, 26}}, "0", kIconFontSize,
                                  Color{1, 0.85f, 0.3f, 1}, true);
    }
    return icon;
}

// A row that lines up its shown icons from its fighter's side (left side 0, right side 1).
Transform& MakeIconRow(const std::string& name, Transform& canvas, float side, float width) {
    GameObject& row = MakeUiObject(name, canvas, SideBox(side, kIconsTop, width, kIconSize));
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = kIconGap;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = side < 0.5f ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    return row.transform();
}

void MakeIcons(EffectUIManager& m, Transform& canvas) {
    Transform& hero = MakeIconRow("PlayerEffects", canvas, 0, kHeroIconsWidth);
    m.playerAttackBuff = MakeIcon("PlayerAttackBuff", hero, "AttackBuff", true);
    m.playerAttackDebuff = MakeIcon("PlayerAttackDebuff", hero, "AttackDebuff", true);
    m.playerDefenseBuff = MakeIcon("PlayerDefenseBuff", hero, "DefenseBuff", true);
    m.playerDefenseDebuff = MakeIcon("PlayerDefenseDebuff", hero, "DefenseDebuff", true);
    m.playerShieldEffect = MakeIcon("PlayerShieldEffect", hero, "Shield", true);
    m.playerDotEffect = MakeIcon("PlayerDotEffect", hero, "Dot", true);
    m.playerCritEffect = MakeIcon("PlayerCritEffect", hero, "Crit", true);

    // One row for the boss's effects and its rage icons (which show no numbers): the strip has room
    // for one, and rarely more than a few are shown at once. The rage icons come last, nearest the boss.
    Transform& boss = MakeIconRow("BossEffects", canvas, 1, kBossIconsWidth);
    m.bossAttackBuff = MakeIcon("BossAttackBuff", boss, "AttackBuff", true);
    m.bossAttackDebuff = MakeIcon("BossAttackDebuff", boss, "AttackDebuff", true);
    m.bossDefenseBuff = MakeIcon("BossDefenseBuff", boss, "DefenseBuff", true);
    m.bossDefenseDebuff = MakeIcon("BossDefenseDebuff", boss, "DefenseDebuff", true);
    m.bossShieldEffect = MakeIcon("BossShieldEffect", boss, "Shield", true);
    m.bossDotEffect = MakeIcon("BossDotEffect", boss, "Dot", true);
    m.bossCritEffect = MakeIcon("BossCritEffect", boss, "Crit", true);
    m.bossAttackSkill = MakeIcon("BossAttackSkill", boss, "AttackSkill", false);
    m.bossDefenseSkill = MakeIcon("BossDefenseSkill", boss, "DefenseSkill", false);
    m.bossCritSkill = MakeIcon("BossCritSkill", boss, "CritSkill", false);
    m.bossHealSkill = MakeIcon("BossHealSkill", boss, "HealSkill", false);
}

NewTurnVFX& MakeBanner(Transform& canvas) {
    const bool english = PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE, 0) == 0;
    // Authored off the right edge; it slides to the centre and out past the left edge, at the height of
    // the open band between the field's lowest balls and the fighters' heads.
    Text& text = MakeText("NewTurn", canvas, Box::Centered(900, 0, 720, 140),
                          english ? "NEW TURN" : "LƯỢT MỚI", 96, Color{1, 0.85f, 0.3f, 1}, true);
    text.raycastTarget = false;
    auto& banner = text.gameObject().AddComponent<NewTurnVFX>();
    banner.TakeAuthoredValues();
    return banner;
}

ParticleSystem& MakeBurst(const std::string& name, Transform& parent, Color color, int burst, bool looping) {
    GameObject& go = CreateGameObject(name);
    go.transform().SetParent(&parent, false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.looping = looping;
    ps.duration = looping ? 1.0f : 0.5f;
    ps.startLifetime = {0.3f, 0.6f};
    ps.startSpeed = {2, 5};
    ps.startSize = {0.2f, 0.5f};
    ps.startColor = color;
    ps.burstCount = burst;
    ps.blend = BlendMode::Additive;
    return ps;
}

}  // namespace

BattleHud BuildBattleHud(Transform& canvas) {
    BattleHud hud;
    hud.boss = &MakeBarGroup<BossHUDController>("BossHUD", canvas, 1, kBossBarWidth);
    hud.player = &MakeBarGroup<PlayerHUDController>("PlayerHUD", canvas, 0, kHeroBarWidth);
    // A root object of its own: the manager belongs to this scene and goes with it.
    hud.effects = &CreateGameObject(EffectUIManager::kTypeName).AddComponent<EffectUIManager>();
    MakeIcons(*hud.effects, canvas);
    hud.banner = &MakeBanner(canvas);
    return hud;
}

BossVFXController& AddBossVFX(GameObject& boss) {
    Transform& t = boss.transform();
    MakeBurst("Claw1", t, Color{1, 0.3f, 0.2f, 1}, 24, false);
    MakeBurst("Claw2", t, Color{1, 0.55f, 0.2f, 1}, 24, false);
    MakeBurst("HealSkill", t, Color{0.4f, 1, 0.5f, 1}, 40, false);
    MakeBurst("HealBall", t, Color{0.5f, 1, 0.6f, 1}, 16, false);
    MakeBurst("Rage", t, Color{1, 0.2f, 0.1f, 1}, 60, false);
    MakeBurst("RageStill", t, Color{0.9f, 0.1f, 0.1f, 0.6f}, 4, true);
    return boss.AddComponent<BossVFXController>();
}

PlayerVFXController& AddPlayerVFX(GameObject& hero) {
    Transform& t = hero.transform();
    MakeBurst("Slash", t, Color{0.9f, 0.95f, 1, 1}, 20, false);
    MakeBurst("HealSkill", t, Color{0.4f, 1, 0.5f, 1}, 40, false);
    MakeBurst("HealBall", t, Color{0.5f, 1, 0.6f, 1}, 16, false);
    auto& vfx = hero.AddComponent<PlayerVFXController>();

    GameObject& healObject = CreateGameObject("HealVFX");
    healObject.transform().SetParent(&t, false);
    GameObject& symbol = CreateGameObject("GroundSymbol");
    symbol.transform().SetParent(&healObject.transform(), false);
    symbol.transform().setLocalPosition({0, -1.2f, 0});
    auto& glow = symbol.AddComponent<ParticleSystem>();
    glow.startColor = Color{0.5f, 1, 0.6f, 0.5f};
    glow.startSpeed = 0.0f;
    glow.startSize = 2.5f;
    glow.startLifetime = 1.0f;
    glow.burstCount = 1;
    auto& heal = healObject.AddComponent<HealVFX>();
    heal.groundSymbol = &symbol;
    heal.vfxs.push_back(&MakeBurst("HealRise", healObject.transform(), Color{0.6f, 1, 0.7f, 1}, 30, false));
    return vfx;
}

}  // namespace hexfall::scenes
