#include "scenes/BattleHudScene.h"

#include <string>

#include "game/frame/PlayerPrefsConst.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

constexpr float kBarWidth = 640;
constexpr float kIconSize = 84;
constexpr float kIconGap = 8;
const Color kClear{0, 0, 0, 0};

std::string IconSprite(const char* name) {
    return std::string("sprites/battle/effects/") + name + ".svg";
}

// The health bar: a back box, the damage trail and the heal lead behind the main bar, whose own box
// is see-through so the two companions show at its edge.
HealthBarController& MakeHealthBar(Transform& group, float y) {
    const Box box{{0.5f, 1}, {0.5f, 1}, {0, y}, {kBarWidth, 44}, {0.5f, 1}};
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
    const Box box{{0.5f, 1}, {0.5f, 1}, {0, y}, {kBarWidth, 18}, {0.5f, 1}};
    MakeImage("ShieldBack", group, box, "", Color{0.1f, 0.1f, 0.15f, 0.8f}).raycastTarget = false;
    Slider& trail = MakeBar("ShieldEaseBar", group, box, kClear, Color{0.8f, 0.9f, 1, 1});
    Slider& main = MakeBar("ShieldBar", group, box, kClear, Color{0.37f, 0.66f, 0.83f, 1});
    auto& bar = main.gameObject().AddComponent<ShieldBarController>();
    bar.shieldBar = &main;
    bar.easeBar = &trail;
    return bar;
}

ManaBarController& MakeManaBar(Transform& group, float y) {
    const Box box{{0.5f, 1}, {0.5f, 1}, {0, y}, {kBarWidth, 18}, {0.5f, 1}};
    Slider& main = MakeBar("ManaBar", group, box, Color{0.1f, 0.1f, 0.15f, 0.8f}, Color{0.3f, 0.45f, 1, 1});
    auto& bar = main.gameObject().AddComponent<ManaBarController>();
    bar.manaBar = &main;
    return bar;
}

// A bar group (health, shield, mana) anchored at the top or bottom centre of the canvas.
template <class HUD>
HUD& MakeBarGroup(const std::string& name, Transform& canvas, float anchorY, float y) {
    GameObject& group =
        MakeUiObject(name, canvas, {{0.5f, anchorY}, {0.5f, anchorY}, {0, y}, {kBarWidth, 96}});
    HUD& hud = group.AddComponent<HUD>();
    hud.healthBarController = &MakeHealthBar(group.transform(), 0);
    hud.shieldBarController = &MakeShieldBar(group.transform(), -50);
    hud.manaBarController = &MakeManaBar(group.transform(), -74);
    return hud;
}

// One icon: the badge, the turns left at its bottom right and the stack count at its top right.
Ref<EffectUI> MakeIcon(const std::string& name, Transform& row, int slot, const char* sprite, bool numbers) {
    const float x = static_cast<float>(slot) * (kIconSize + kIconGap) + kIconSize / 2;
    Image& badge =
        MakeImage(name, row, {{0, 0.5f}, {0, 0.5f}, {x, 0}, {kIconSize, kIconSize}}, IconSprite(sprite));
    badge.raycastTarget = false;
    auto& icon = badge.gameObject().AddComponent<EffectUI>();
    if (numbers) {
        Transform& t = badge.transform();
        icon.txtTurn =
            &MakeText("TxtTurn", t, {{1, 0}, {1, 0}, {-14, 14}, {40, 32}}, "0", 26, Color::white(), true);
        icon.txtStack = &MakeText("TxtStack", t, {{1, 1}, {1, 1}, {-14, -14}, {40, 32}}, "0", 26,
                                  Color{1, 0.85f, 0.3f, 1}, true);
    }
    return icon;
}

void MakeIcons(EffectUIManager& m, Transform& canvas) {
    const Box heroRow{{0.5f, 0}, {0.5f, 0}, {0, 470}, {kBarWidth, kIconSize}};
    Transform& hero = MakeUiObject("PlayerEffects", canvas, heroRow).transform();
    m.playerAttackBuff = MakeIcon("PlayerAttackBuff", hero, 0, "AttackBuff", true);
    m.playerAttackDebuff = MakeIcon("PlayerAttackDebuff", hero, 1, "AttackDebuff", true);
    m.playerDefenseBuff = MakeIcon("PlayerDefenseBuff", hero, 2, "DefenseBuff", true);
    m.playerDefenseDebuff = MakeIcon("PlayerDefenseDebuff", hero, 3, "DefenseDebuff", true);
    m.playerShieldEffect = MakeIcon("PlayerShieldEffect", hero, 4, "Shield", true);
    m.playerDotEffect = MakeIcon("PlayerDotEffect", hero, 5, "Dot", true);
    m.playerCritEffect = MakeIcon("PlayerCritEffect", hero, 6, "Crit", true);

    const Box bossRow{{0.5f, 1}, {0.5f, 1}, {0, -260}, {kBarWidth, kIconSize}};
    Transform& boss = MakeUiObject("BossEffects", canvas, bossRow).transform();
    m.bossAttackBuff = MakeIcon("BossAttackBuff", boss, 0, "AttackBuff", true);
    m.bossAttackDebuff = MakeIcon("BossAttackDebuff", boss, 1, "AttackDebuff", true);
    m.bossDefenseBuff = MakeIcon("BossDefenseBuff", boss, 2, "DefenseBuff", true);
    m.bossDefenseDebuff = MakeIcon("BossDefenseDebuff", boss, 3, "DefenseDebuff", true);
    m.bossShieldEffect = MakeIcon("BossShieldEffect", boss, 4, "Shield", true);
    m.bossDotEffect = MakeIcon("BossDotEffect", boss, 5, "Dot", true);
    m.bossCritEffect = MakeIcon("BossCritEffect", boss, 6, "Crit", true);

    // The rage icons show no numbers.
    const Box skillRow{{0.5f, 1}, {0.5f, 1}, {0, -352}, {kBarWidth, kIconSize}};
    Transform& skills = MakeUiObject("BossSkills", canvas, skillRow).transform();
    m.bossAttackSkill = MakeIcon("BossAttackSkill", skills, 0, "AttackSkill", false);
    m.bossDefenseSkill = MakeIcon("BossDefenseSkill", skills, 1, "DefenseSkill", false);
    m.bossCritSkill = MakeIcon("BossCritSkill", skills, 2, "CritSkill", false);
    m.bossHealSkill = MakeIcon("BossHealSkill", skills, 3, "HealSkill", false);
}

NewTurnVFX& MakeBanner(Transform& canvas) {
    const bool english = PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE, 0) == 0;
    // Authored off the right edge; it slides to the centre and out past the left edge.
    Text& text = MakeText("NewTurn", canvas, Box::Centered(900, 120, 720, 140),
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
    hud.boss = &MakeBarGroup<BossHUDController>("BossHUD", canvas, 1, -120);
    hud.player = &MakeBarGroup<PlayerHUDController>("PlayerHUD", canvas, 0, 380);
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
