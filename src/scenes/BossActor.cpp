/*
 * Builds the boss object in code from the JSON config named "boss": a hidden sprite rig, fighter
 * stats, a state machine, one dragon component and attack effects. BuildBossActor runs the steps
 * in a fixed order, since later steps build on components added by earlier ones. The numbers go
 * through ConfigFloat with the component's current value as the fallback, so the C++ defaults
 * stand wherever the config has no entry.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BossAnimation.h"
#include "game/battle/BossStateManager.h"
#include "game/battle/DragonCtrl.h"
#include "scenes/BattleActors.h"
#include "scenes/BattleHudScene.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

using json = nlohmann::json;

// The index in kNames is cast straight to ElementType, so names and enumerators must stay in the
// same order: "Thunder" matches at i = 2 and yields the enumerator with value 2. A value that
// isn't a string becomes "None" and matches the last name without a warning; only an unknown
// string reaches the log.
ElementType ReadElement(const json& j) {
    static constexpr const char* kNames[] = {"Fire", "Water", "Thunder", "Earth", "Plant", "None"};
    const std::string name = j.is_string() ? j.get<std::string>() : "None";
    // The bound repeats the length of kNames, so adding a name means changing both.
    for (int i = 0; i < 6; ++i)
        if (name == kNames[i]) return static_cast<ElementType>(i);
    Debug::LogWarning("config/boss.json: unknown element '" + name + "', the boss has none");
    return ElementType::None;
}

// Adds one dragon component chosen by a case-sensitive "kind". A missing kind gives the thunder
// dragon silently, while an unknown one such as "fire" gives it with a warning. j must be a JSON
// object, because json::value throws on other types.
DragonCtrl& AddDragon(GameObject& go, const json& j) {
    const std::string kind = j.value("kind", "Thunder");
    DragonCtrl* dragon = nullptr;
    if (kind == "Earth")
        dragon = &go.AddComponent<EarthDragon>();
    else if (kind == "Fire")
        dragon = &go.AddComponent<FireDragon>();
    else if (kind == "Plant")
        dragon = &go.AddComponent<PlantDragon>();
    else if (kind == "Water")
        dragon = &go.AddComponent<WaterDragon>();
    else {
        if (kind != "Thunder") Debug::LogWarning("config/boss.json: unknown dragon '" + kind + "', a thunder dragon");
        dragon = &go.AddComponent<ThunderDragon>();
    }
    DragonCtrl& d = *dragon;
    // Each field is its own fallback, so what the chosen dragon class set for itself survives
    // unless the config overrides it.
    d.atkMultiplier = ConfigFloat(j, "atkMultiplier", d.atkMultiplier);
    d.defMultiplier = ConfigFloat(j, "defMultiplier", d.defMultiplier);
    d.totalDmgMultiplier = ConfigFloat(j, "totalDmgMultiplier", d.totalDmgMultiplier);
    d.physicDmgMultiplier = ConfigFloat(j, "physicDmgMultiplier", d.physicDmgMultiplier);
    d.elementalDmgMultiplier = ConfigFloat(j, "elementalDmgMultiplier", d.elementalDmgMultiplier);
    d.totalDmgReceiveDivisor = ConfigFloat(j, "totalDmgReceiveDivisor", d.totalDmgReceiveDivisor);
    d.physicDmgReceiveDivisor = ConfigFloat(j, "physicDmgReceiveDivisor", d.physicDmgReceiveDivisor);
    d.elemetalDmgReceiveDivisor = ConfigFloat(j, "elemetalDmgReceiveDivisor", d.elemetalDmgReceiveDivisor);
    d.manaMultiplier = ConfigFloat(j, "manaMultiplier", d.manaMultiplier);
    d.healMultiplier = ConfigFloat(j, "healMultiplier", d.healMultiplier);
    d.critBonus = ConfigFloat(j, "critBonus", d.critBonus);
    return d;
}

// The order is added to the art's shared base, so one config value moves the whole picture between
// layers: with the default 20, the dragon sorts at 20, the body at 21 and the bolt at 22. An empty
// sprite path leaves the renderer without a sprite.
GameObject& Part(const char* name, Transform& parent, const std::string& sprite, float scale, const json& art,
                 int order) {
    GameObject& go = CreateGameObject(name, &parent);
    go.transform().setLocalScale({scale, scale, 1});
    auto& sr = go.AddComponent<SpriteRenderer>();
    if (!sprite.empty()) sr.setSprite(Sprite::Load(sprite));
    sr.sortingLayerName = art.value("sortingLayer", "Effects");
    sr.sortingOrder = art.value("sortingOrder", 20) + order;
    return go;
}

// The picture: hidden until the boss spawns; its rig carries the animator and the clip bridge.
void BuildBossGFX(GameObject& root, const json& art) {
    GameObject& gfx = CreateGameObject("BossGFX", &root.transform());
    // One scale for the whole picture, so the clips' moves (the lunge, the dragon's swoops) grow with it.
    const float scale = ConfigFloat(art, "scale", 1);
    // Parent and part scales multiply: a scale of 2 with a dragonScale of 1.5 draws the dragon at
    // 3 times its size.
    gfx.transform().setLocalScale({scale, scale, 1});
    GameObject& rig = CreateGameObject("Rig", &gfx.transform());
    GameObject& dragon = Part("Dragon", rig.transform(), art.value("dragon", ""), ConfigFloat(art, "dragonScale", 1),
                              art, 0);
    dragon.transform().setLocalPosition({-0.2f, 3.3f, 0});  // perched over the boss's head, as in idle
    Part("Body", rig.transform(), art.value("body", ""), ConfigFloat(art, "bodyScale", 1), art, 1);
    GameObject& bolt = Part("Bolt", rig.transform(), art.value("bolt", ""), 1, art, 2);
    const json pos = art.value("boltPosition", json::array({-1.0, -2.6}));
    if (pos.is_array() && pos.size() == 2)
        bolt.transform().setLocalPosition({pos[0].get<float>(), pos[1].get<float>(), 0});
    // Transparent rather than inactive, so the bolt shows as soon as its alpha is raised.
    if (auto* sr = bolt.GetComponent<SpriteRenderer>()) sr->color.a = 0;
    rig.AddComponent<BossAnimation>();
    rig.AddComponent<Animator>().LoadController(art.value("controller", "anim/boss_controller"));
    gfx.SetActive(false);
}

}  // namespace

// The boss object: its picture (first child), fighter, state machine, dragon and effect children, with
// the values of assets/config/boss.json.
Boss& BuildBossActor(Vector3 position) {
    const json config = LoadConfig("boss");
    const json stats = config.value("boss", json::object());
    const json art = config.value("art", json::object());

    GameObject& go = CreateGameObject("Boss");
    go.transform().setPosition(position);
    // Runs before anything else is attached, which makes BossGFX the first child.
    BuildBossGFX(go, art);

    Boss& boss = go.AddComponent<Boss>();
    boss.maxHp = ConfigFloat(stats, "maxHp", boss.maxHp);
    boss.attack = ConfigFloat(stats, "attack", boss.attack);
    boss.elementalAttack = ConfigFloat(stats, "elementalAttack", boss.elementalAttack);
    boss.defense = ConfigFloat(stats, "defense", boss.defense);
    boss.elementalDefense = ConfigFloat(stats, "elementalDefense", boss.elementalDefense);
    boss.critRate = ConfigFloat(stats, "critRate", boss.critRate);
    boss.manaCap = ConfigFloat(stats, "manaCap", boss.manaCap);
    // The fallback is a json value, so the entry arrives unconverted and ReadElement can check its
    // type; asking for a string here would throw on a number.
    boss.element = ReadElement(stats.value("element", json("None")));

    BossStateManager& machine = go.AddComponent<BossStateManager>();
    AddDragon(go, config.value("dragon", json::object()));
    // Comes after the picture, the fighter and the dragon, so they are in place when the state
    // machine loads its components.
    machine.LoadComponent();

    // The hit event is reached through the BossAnimation class and not through this boss's rig, so
    // the subscription names only the listener.
    BossVFXController& vfx = AddBossVFX(go);
    // The claw effects follow the boss's hit frame.
    BossAnimation::OnAttackHit().AddListener(&vfx, &BossVFXController::PlayAttackVFX);
    return boss;
}

}  // namespace hexfall::scenes
