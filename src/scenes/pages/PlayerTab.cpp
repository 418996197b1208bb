/*
 * Builds the hero page: a figure with armour and weapon layers, two equipped slots under it and,
 * if the menu has a popup layer, a Stats button that opens the hero panel. PlayerMirroring and
 * EquippedSlotsView receive pointers to the images, and the page is activated only after they are
 * set. In the hero panel, PlayerController holds the texts and HeroPanelView copies them into the
 * widgets every frame, so the controller needs no pointers to the widgets.
 */
#include <array>

#include "engine/core/GameObject.h"
#include "game/gear/EquipmentUI.h"
#include "game/gear/GearScreenText.h"
#include "game/gear/PlayerController.h"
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
    // Starts disabled, so a layer without a sprite is not drawn as a blank rectangle over the
    // hero.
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

// The hero panel's widgets: each frame they show the texts the panel's controller holds.
class HeroPanelView final : public Component {
public:
    Ref<PlayerController> controller;
    Ref<Text> level, price;
    std::array<Ref<Text>, 7> stats;  // health, defence, resistance, attack, critical, element, mana

    // Polls instead of waiting for a change, so a level-up appears on the next frame with no event
    // between the two classes. It costs nothing while the panel is hidden, since an inactive
    // object gets no updates.
    void Update() override {
        const PlayerController* c = controller.get();
        if (!c) return;
        if (level) level->setText(c->Lv);
        // The position is the only link between a value and its widget: this order must match the
        // rows in BuildHeroPanel. Pointers are used so that the seven strings are not copied every
        // frame.
        const std::array<const std::string*, 7> texts{&c->Hp, &c->Def, &c->Res, &c->Atk, &c->Crit, &c->ElDame, &c->Mana};
        for (size_t i = 0; i < stats.size(); ++i)
            if (stats[i]) stats[i]->setText(*texts[i]);
        if (price) {
            price->setText(c->CoinUplv);
            // The colour is read each frame too, so the controller can recolour the price just by
            // changing coinColor.
            price->setColor(c->coinColor);
        }
    }
};

// The hero panel under the popup layer: level, stats, the level-up price and button; hidden until the
// hero tab's "Stats" button shows it. Returns its object.
GameObject& BuildHeroPanel(Transform& popups) {
    Image& dim = MakeImage("HeroPanel", popups, Box::Stretch(), "", Color{0, 0, 0, 0.72f});
    Image& panel = MakeImage("Panel", dim.transform(), Box::Centered(0, 60, 860, 1120), "", Color{0.13f, 0.10f, 0.26f, 0.97f});
    Transform& p = panel.transform();
    Label("Title", p, {{0.5f, 1}, {0.5f, 1}, {0, -30}, {700, 90}, {0.5f, 1}}, "Hero level", "Cấp anh hùng", 60);
    HeroPanelView& view = dim.gameObject().AddComponent<HeroPanelView>();
    view.level = &MakeText("Level", p, Box::Centered(0, 390, 600, 90), "", 64, Color::white(), true);
    struct Row {
        const char* en;
        const char* vi;
    };
    // Same order as the texts in HeroPanelView::Update; moving a row here alone would put a value
    // beside the wrong name.
    const std::array<Row, 7> rows{{{"Health", "Máu"},
                                   {"Defence", "Phòng thủ"},
                                   {"Resistance", "Kháng"},
                                   {"Attack", "Tấn công"},
                                   {"Critical", "Chí mạng"},
                                   {"Element", "Nguyên tố"},
                                   {"Mana", "Năng lượng"}}};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows go down in steps of 82 from 270, so the seventh is at 270 - 6 * 82 = -222. At 70
        // high they leave gaps of 12, and the last ends at -257, above the price row at -350.
        const float y = 270 - 82.f * static_cast<float>(i);
        Text& name = Label(std::string("Name") + rows[i].en, p, Box::Centered(-170, y, 380, 70), rows[i].en, rows[i].vi, 40);
        name.alignment = TextAnchor::MiddleLeft;
        Text& value = MakeText(std::string("Value") + rows[i].en, p, Box::Centered(200, y, 300, 70), "", 40);
        value.alignment = TextAnchor::MiddleRight;
        view.stats[i] = &value;
    }
    Image& coin = MakeImage("CoinIcon", p, Box::Centered(-120, -350, 80, 80), "sprites/ui/rewards/Coin.svg");
    coin.preserveAspect = true;
    coin.raycastTarget = false;
    view.price = &MakeText("Price", p, Box::Centered(60, -350, 260, 80), "", 52, Color::white(), true);
    Button& up = MakeButton("LevelUp", p, Box::Centered(0, -460, 460, 120), "", Color{0.18f, 0.55f, 0.30f, 1});
    Label("Label", up.transform(), Box::Stretch(), "Level up", "Nâng cấp", 48);
    Button& close = MakeButton("Close", p, {{1, 1}, {1, 1}, {-20, -20}, {110, 110}, {1, 1}}, "X", Color{0.70f, 0.20f, 0.22f, 1}, 56);

    // The controller hides its own object when it starts; it lives on a child that the panel shows again.
    GameObject& logic = CreateGameObject("PlayerController", &dim.transform());
    PlayerController& controller = logic.AddComponent<PlayerController>();
    controller.coinColor = Color::white();
    // The view reads the controller's fields through this Ref, which works even while the
    // controller's own object is inactive.
    view.controller = &controller;
    up.onClick.AddListener(&controller, &PlayerController::LevelUp);
    Ref<GameObject> shown = &dim.gameObject();
    close.onClick.AddListener(&close, "CloseHeroPanel", [shown] {
        if (shown) shown->SetActive(false);
    });
    // Hidden only after the widgets and listeners are in place; from then on the Stats button
    // opens it and the X closes it.
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

}  // namespace

// The page is built inactive and filled from top to bottom. The tab works without a popup layer,
// only then it has no Stats button.
void BuildPlayerTab(Transform& tab, MenuContext& menu) {
    GameObject& page = MakeUiObject("Player", tab, Box::Stretch());
    page.SetActive(false);  // woken once every reference is set
    Transform& t = page.transform();
    Label("Title", t, {{0.5f, 1}, {0.5f, 1}, {0, -20}, {900, 90}, {0.5f, 1}}, "Hero", "Anh Hùng", 64);

    // The hero picture: the figure (512x768), armour layers over it, the weapon in the right hand.
    Image& hero = MakeImage("Hero", t, Box::Centered(0, 40, 512, 768), "sprites/inventory/Hero.svg");
    hero.preserveAspect = true;
    hero.raycastTarget = false;
    Transform& h = hero.transform();
    // The armour and weapon images are children of the hero, so they move with the figure.
    // Siblings are drawn in the order they are made: body, arms, head, then weapons on top.
    PlayerMirroring& mirror = hero.gameObject().AddComponent<PlayerMirroring>();
    mirror.bodyArmor = &Layer("BodyArmor", h, Box::Centered(0, -20, 250, 250));
    mirror.lArmArmor = &Layer("LArmArmor", h, Box::Centered(-130, -20, 120, 220));
    mirror.rArmArmor = &Layer("RArmArmor", h, Box::Centered(130, -20, 120, 220));
    mirror.headArmor = &Layer("HeadArmor", h, Box::Centered(0, 210, 230, 230));
    // The three weapon layers share one box at the hand, so they would cover each other if more
    // than one were enabled. The sword and the seal are turned by -45 degrees, the bow is left
    // upright.
    mirror.sword = &Layer("Sword", h, Box::Centered(200, -40, 220, 220), -45);
    mirror.bow = &Layer("Bow", h, Box::Centered(200, -40, 220, 220));
    mirror.magicSeal = &Layer("MagicSeal", h, Box::Centered(200, -40, 220, 220), -45);

    // The equipped slots, below the picture.
    EquippedSlotsView& slots = page.AddComponent<EquippedSlotsView>();
    slots.defaulImgWea = Sprite::Load("sprites/inventory/SlotWeapon.svg");
    slots.defaulKhung = Sprite::Load(kFrameEmpty);
    const float y = -470;
    // The first pass makes the weapon slot on the left, the second the armour slot on the right.
    // The conditionals at the end of the body choose which field of slots is assigned, so both
    // passes share the same layout code.
    for (bool weapon : {true, false}) {
        Image& frame = MakeImage(weapon ? "WeaponSlot" : "ArmorSlot", t,
                                 Box::Centered(weapon ? -170.f : 170.f, y, 220, 220), kFrameEmpty);
        frame.preserveAspect = true;
        // These slots only display what is equipped: neither frame nor picture takes the pointer,
        // and no button is added, unlike on the inventory page.
        frame.raycastTarget = false;
        Image& picture = MakeImage("Picture", frame.transform(), Box::Centered(0, 0, 154, 154));
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        // Hangs 8 units under the frame: the frame ends at -470 - 110 = -580, so the caption
        // covers -588 to -644.
        Label("Caption", frame.transform(), {{0.5f, 0}, {0.5f, 0}, {0, -8}, {300, 56}, {0.5f, 1}},
              weapon ? "Weapon" : "Armour", weapon ? "Vũ Khí" : "Giáp", 34);
        (weapon ? slots.weaponImage : slots.armorImage) = &picture;
        (weapon ? slots.weRarity : slots.arRarity) = &frame;
    }
    if (menu.popups) {
        Ref<GameObject> heroPanel = &BuildHeroPanel(*menu.popups);
        Button& stats = MakeButton("Stats", t, {{1, 1}, {1, 1}, {-30, -20}, {220, 90}, {1, 1}}, "", Color{0.36f, 0.22f, 0.62f, 1});
        Label("Label", stats.transform(), Box::Stretch(), "Stats", "Chỉ số", 40);
        // Only the panel's object is activated here; its view then fills the texts on its next
        // update.
        stats.onClick.AddListener(&stats, "OpenHeroPanel", [heroPanel] {
            if (heroPanel) heroPanel->SetActive(true);
        });
    }
    page.SetActive(true);
}

}  // namespace hexfall::scenes
