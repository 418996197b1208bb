#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Arrow.h"
#include "game/battle/PlayerAnimationEvent.h"
#include "game/battle/PlayerStateMachine.h"
#include "game/battle/SkillSO.h"
#include "game/battle/WeaponAnimationEvent.h"
#include "scenes/BattleActors.h"
#include "scenes/BattleHudScene.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

// The hero's picture: world units at scale 1, y up, facing +x (the boss stands to the right).
// Every part is a 128-pixel frame at 100 pixels per unit, the same frame the armour pieces use.
constexpr float kShoulderX = 0.38f, kShoulderY = 0.42f;  // shoulder pivots from the torso's centre
constexpr float kArmDrop = 0.5f;                          // arm sprite centre below its shoulder
constexpr float kHandDrop = 0.92f;                        // hand below its shoulder
constexpr float kHeadY = 0.95f, kLegsY = -1.15f, kShadowY = -1.75f;
constexpr float kGripRise = 0.41f;  // the sword frame's grip below its centre

struct Look {
    std::string layer = "Default";
    int order = 20;
};

GameObject& Child(const std::string& name, Transform& parent, Vector3 localPosition, float degrees = 0) {
    GameObject& go = CreateGameObject(name, &parent);
    go.transform().setLocalPosition(localPosition);
    go.transform().setLocalEulerZ(degrees);
    return go;
}

SpriteRenderer& Part(const std::string& name, Transform& parent, Vector3 localPosition, const std::string& sprite,
                     const Look& look, int orderOffset, Color color = Color::white()) {
    GameObject& go = Child(name, parent, localPosition);
    auto& sr = go.AddComponent<SpriteRenderer>();
    if (!sprite.empty()) sr.setSprite(Sprite::Load(sprite));
    sr.sortingLayerName = look.layer;
    sr.sortingOrder = look.order + orderOffset;
    sr.color = color;
    return sr;
}

// A shoulder pivot with its sleeve and the armour slot over it; returns the pivot.
Transform& Arm(const std::string& name, Transform& body, float x, const Look& look, int orderOffset, Color skin,
               Ref<SpriteRenderer>& armourSlot) {
    Transform& pivot = Child(name, body, {x, kShoulderY, 0}).transform();
    Part(name + "Skin", pivot, {0, -kArmDrop, 0}, "sprites/hero/Arm.svg", look, orderOffset, skin);
    armourSlot = &Part(name + "Armor", pivot, {0, -kArmDrop, 0}, "", look, orderOffset + 1);
    return pivot;
}

Prefab ArrowTemplate(const Look& look, float speed) {
    return Prefab{"Arrow", [look, speed](GameObject& go) {
                      auto& sr = go.AddComponent<SpriteRenderer>();
                      sr.sortingLayerName = look.layer;
                      sr.sortingOrder = look.order + 7;
                      go.AddComponent<Arrow>().moveSpeed = speed;
                  }};
}

// The weapons in the front hand: the sword and the seal on their own animators, the bow with the arrows.
void Weapons(Transform& hand, Player& player, WeaponAnimationEvent& rig, const Look& look, float arrowSpeed) {
    GameObject& sword = Child("Sword", hand, {0, 0, 0}, -90);
    player.swordSlot = &Part("SwordSprite", sword.transform(), {0, kGripRise, 0}, "", look, 5);
    auto& swordAnimator = sword.AddComponent<Animator>();
    swordAnimator.LoadController("anim/hero_sword");
    rig.swordAnimator = &swordAnimator;

    player.bowSlot = &Part("BowSprite", hand, {0, 0, 0}, "", look, 5);
    player.bowSlot->transform().setLocalEulerZ(-90);

    GameObject& seal = Child("MagicSeal", hand, {0.1f, 0, 0});
    seal.transform().setLocalScale({0.8f, 0.8f, 1});
    player.magicSealSlot = &Part("MagicSealSprite", seal.transform(), {0, 0, 0}, "", look, 5);
    auto& sealAnimator = seal.AddComponent<Animator>();
    sealAnimator.LoadController("anim/hero_seal");
    rig.magicSealAnimator = &sealAnimator;

    GameObject& arrows = Child("Arrows", hand, {0, 0, 0}, -90);
    rig.arrowContainer = &arrows.transform();
    rig.arrow = ArrowTemplate(look, arrowSpeed);
}

}  // namespace

// The hero: its fighter and state machine on the root, the animated picture ("Hero") with the clip
// bridges and the weapon rig, the armour and weapon slots, the arrow pool and the effect children.
Player& BuildHero(Vector3 position) {
    const nlohmann::json config = LoadConfig("hero");
    Look look;
    look.layer = config.value("sortingLayer", look.layer);
    look.order = config.value("sortingOrder", look.order);
    const float scale = ConfigFloat(config, "scale", 1.0f);

    GameObject& hero = CreateGameObject("Player");
    hero.transform().setPosition(position);
    hero.transform().setLocalScale({scale, scale, 1});
    Player& player = hero.AddComponent<Player>();
    player.skills = SkillSO::LoadAll(config.value("skillFolder", std::string("data/Skill")));

    GameObject& picture = Child("Hero", hero.transform(), {0, 0, 0});
    Part("Shadow", picture.transform(), {0, kShadowY, 0}, "sprites/hero/Shadow.svg", look, -5);
    Part("Legs", picture.transform(), {0, kLegsY, 0}, "sprites/hero/Legs.svg", look, -2);
    Transform& body = Child("Body", picture.transform(), {0, 0, 0}).transform();
    Arm("LArm", body, -kShoulderX, look, -4, Color{0.78f, 0.78f, 0.82f, 1}, player.LArmArmorSlot);
    Part("Torso", body, {0, 0, 0}, "sprites/hero/Body.svg", look, -1);
    player.bodyArmorSlot = &Part("BodyArmor", body, {0, 0, 0}, "", look, 0);
    Transform& head = Child("Head", body, {0, kHeadY, 0}).transform();
    Part("Face", head, {0, 0, 0}, "sprites/hero/Head.svg", look, 1);
    player.headArmorSlot = &Part("HeadArmor", head, {0, 0, 0}, "", look, 2);
    Transform& rightArm = Arm("RArm", body, kShoulderX, look, 3, Color::white(), player.RArmArmorSlot);
    Transform& hand = Child("Hand", rightArm, {0, -kHandDrop, 0}).transform();

    picture.AddComponent<PlayerAnimationEvent>();
    auto& rig = picture.AddComponent<WeaponAnimationEvent>();
    const float arrowSpeed = ConfigFloat(config, "arrowSpeed", 5.0f);
    Weapons(hand, player, rig, look, arrowSpeed);
    rig.arrowSO = ArrowSO::Load(config.value("arrowSprites", std::string("data/Arrow/ArrowSO.json")));
    auto& animator = picture.AddComponent<Animator>();
    animator.LoadController("anim/hero");

    hero.AddComponent<PlayerStateMachine>();
    AddPlayerVFX(hero);
    return player;
}

}  // namespace hexfall::scenes
