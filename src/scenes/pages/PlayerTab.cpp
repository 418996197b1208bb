#include "engine/core/GameObject.h"
#include "game/gear/EquipmentUI.h"
#include "game/gear/GearScreenText.h"
#include "game/gear/PlayerMirroring.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kGold{1.f, 0.84f, 0.30f, 1};
const std::string kFrameEmpty = "sprites/inventory/SlotFrame.svg";

Image& Layer(const std::string& name, Transform& parent, const Box& box, float angle = 0) {
    Image& image = MakeImage(name, parent, box);
    image.preserveAspect = true;
    image.raycastTarget = false;
    image.setEnabled(false);
    image.transform().setLocalEulerZ(angle);
    return image;
}

Text& Label(const std::string& name, Transform& parent, const Box& box, const std::string& english,
            const std::string& vietnamese, int size) {
    Text& text = MakeText(name, parent, box, english, size, kGold, true);
    GearLabel& label = text.gameObject().AddComponent<GearLabel>();
    label.english = english;
    label.vietnamese = vietnamese;
    label.Refresh();
    return text;
}

}  // namespace

void BuildPlayerTab(Transform& tab, MenuContext& menu) {
    (void)menu;
    GameObject& page = MakeUiObject("Player", tab, Box::Stretch());
    page.SetActive(false);  // woken once every reference is set
    Transform& t = page.transform();
    Label("Title", t, {{0.5f, 1}, {0.5f, 1}, {0, -20}, {900, 90}, {0.5f, 1}}, "Hero", "Anh Hùng", 64);

    // The hero picture: the figure (512x768), armour layers over it, the weapon in the right hand.
    Image& hero = MakeImage("Hero", t, Box::Centered(0, 40, 512, 768), "sprites/inventory/Hero.svg");
    hero.preserveAspect = true;
    hero.raycastTarget = false;
    Transform& h = hero.transform();
    PlayerMirroring& mirror = hero.gameObject().AddComponent<PlayerMirroring>();
    mirror.bodyArmor = &Layer("BodyArmor", h, Box::Centered(0, -20, 250, 250));
    mirror.lArmArmor = &Layer("LArmArmor", h, Box::Centered(-130, -20, 120, 220));
    mirror.rArmArmor = &Layer("RArmArmor", h, Box::Centered(130, -20, 120, 220));
    mirror.headArmor = &Layer("HeadArmor", h, Box::Centered(0, 210, 230, 230));
    mirror.sword = &Layer("Sword", h, Box::Centered(200, -40, 220, 220), -45);
    mirror.bow = &Layer("Bow", h, Box::Centered(200, -40, 220, 220));
    mirror.magicSeal = &Layer("MagicSeal", h, Box::Centered(200, -40, 220, 220), -45);

    // The equipped slots, below the picture.
    EquippedSlotsView& slots = page.AddComponent<EquippedSlotsView>();
    slots.defaulImgWea = Sprite::Load("sprites/inventory/SlotWeapon.svg");
    slots.defaulKhung = Sprite::Load(kFrameEmpty);
    const float y = -470;
    for (bool weapon : {true, false}) {
        Image& frame = MakeImage(weapon ? "WeaponSlot" : "ArmorSlot", t,
                                 Box::Centered(weapon ? -170.f : 170.f, y, 220, 220), kFrameEmpty);
        frame.preserveAspect = true;
        frame.raycastTarget = false;
        Image& picture = MakeImage("Picture", frame.transform(), Box::Centered(0, 0, 154, 154));
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        Label("Caption", frame.transform(), {{0.5f, 0}, {0.5f, 0}, {0, -8}, {300, 56}, {0.5f, 1}},
              weapon ? "Weapon" : "Armour", weapon ? "Vũ Khí" : "Giáp", 34);
        (weapon ? slots.weaponImage : slots.armorImage) = &picture;
        (weapon ? slots.weRarity : slots.arRarity) = &frame;
    }
    page.SetActive(true);
}

}  // namespace hexfall::scenes
