/*
 * Builds the menu's inventory page: two equipped slots on top, a scrolling grid below, and two
 * popups, one for a piece's details and one for the bundle. BuildInventoryTab reads the config,
 * makes the widgets through the small helpers and hands pointers to them to EquipmentUIController.
 * The page and both popup layers are inactive before their main components are added, and the page
 * is activated last, so its components do not wake half wired. The bundle's Claim button ties the
 * parts together: one listener calls RewardAfterLevel9, a second closes the popup and refreshes
 * the page.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/EquipmentDataPopUpUI.h"
#include "game/gear/EquipmentUI.h"
#include "game/gear/GearScreenText.h"
#include "game/gear/PlayerMirroring.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kGold{1.f, 0.84f, 0.30f, 1};
const Color kDim{0, 0, 0, 0.72f};
const Color kGreen{0.18f, 0.55f, 0.30f, 1};
const Color kButton{0.36f, 0.22f, 0.62f, 1};
const Color kRed{0.70f, 0.20f, 0.22f, 1};
const std::string kFrameEmpty = "sprites/inventory/SlotFrame.svg";
const std::string kWeaponEmpty = "sprites/inventory/SlotWeapon.svg";

// The text starts in English, then GearLabel receives both wordings before Refresh is called,
// since Refresh has nothing to work with until they are set.
Text& Label(const std::string& name, Transform& parent, const Box& box, const std::string& english,
            const std::string& vietnamese, int size, Color color = Color::white(), bool bold = true) {
    Text& text = MakeText(name, parent, box, english, size, color, bold);
    GearLabel& label = text.gameObject().AddComponent<GearLabel>();
    label.english = english;
    label.vietnamese = vietnamese;
    label.Refresh();
    return text;
}

Image& Picture(const std::string& name, Transform& parent, const Box& box) {
    Image& image = MakeImage(name, parent, box);
    image.preserveAspect = true;
    // The picture does not take the pointer, so a press on it reaches the frame behind, which is
    // where the buttons sit.
    image.raycastTarget = false;
    return image;
}

// Shows the bundle popup whenever the inventory opens while some piece of the bundle is not owned yet.
class BundleOffer final : public Component {
  public:
    Ref<PopUpRewardEquipmentController> bundle;
    Ref<EquipmentUIController> page;

  protected:
    // Three things must hold: the popup still exists, its list has at least one piece, and
    // Claimed() is false. With an empty list there is nothing to offer, so the popup stays hidden
    // even if nothing was claimed.
    void OnEnable() override {
        if (bundle && !bundle->equipmentSetLevel9.empty() && !bundle->Claimed()) bundle->gameObject().SetActive(true);
    }
};

Prefab MakeCellTemplate(float size) {
    return Prefab{"EquipmentUI", [size](GameObject& go) {
                      RectTransform::Of(go).sizeDelta = {size, size};
                      Image& frame = go.AddComponent<Image>();
                      frame.setSprite(Sprite::Load(kFrameEmpty));
                      Button& button = go.AddComponent<Button>();
                      Image& avatar = Picture("Avatar", go.transform(), Box::Centered(0, 8, size * 0.7f, size * 0.7f));
                      // Anchored and pivoted at the bottom right corner, then moved 8 units
                      // inwards on both axes, so it stays in the corner whatever the cell size.
                      Image& badge = MakeImage("LevelBadge", go.transform(),
                                               {{1, 0}, {1, 0}, {-8, 8}, {size * 0.36f, size * 0.24f}, {1, 0}}, "",
                                               Color{0, 0, 0, 0.65f});
                      badge.raycastTarget = false;
                      Text& level = MakeText("Level", badge.transform(), Box::Stretch(), "1",
                                             static_cast<int>(size * 0.17f), kGold, true);
                      EquipmentUI& cell = go.AddComponent<EquipmentUI>();
                      cell.avatar = &avatar;
                      cell.currentLevel = &level;
                      cell.backGround = &go;
                      // The listener is bound to the cell in the same object, so a press opens the
                      // popup for that cell and not for another one.
                      button.onClick.AddListener(&cell, &EquipmentUI::ActivePopupequipment);
                  }};
}

// One slot: a frame with the piece's picture inside and a caption below.
std::pair<Image*, Image*> MakeSlot(const std::string& name, Transform& parent, const Box& box, const char* en,
                                   const char* vi) {
    // The picture takes 70% of the slot, 161 units for a 230 slot, which leaves the frame's border
    // visible. The caption hangs 8 units under the frame and is 80 wider than it: 310 here, which
    // still fits between slot centres 340 apart.
    Image& frame = MakeImage(name, parent, box, kFrameEmpty);
    frame.preserveAspect = true;
    Image& picture = Picture("Picture", frame.transform(), Box::Centered(0, 0, box.size.x * 0.7f, box.size.y * 0.7f));
    Label("Caption", frame.transform(), {{0.5f, 0}, {0.5f, 0}, {0, -8}, {box.size.x + 80, 56}, {0.5f, 1}}, en, vi, 34);
    // Picture first, frame second. Both are Image pointers, so a swapped order would compile and
    // put the piece's art on the frame; the callers' bindings depend on this order.
    return {&picture, &frame};
}

Text& StatLine(const std::string& name, Transform& panel, float y) {
    Text& t = MakeText(name, panel, Box::Centered(0, y, 780, 60), "", 42);
    return t;
}

EquipmentDataPopUpUI& BuildDetailPopup(Transform& popups) {
    Image& dim = MakeImage("EquipmentPopup", popups, Box::Stretch(), "", kDim);
    GameObject& layer = dim.gameObject();
    // Deactivated before the popup component is added, so the component does not wake until the
    // layer is first shown, when its fields are set.
    layer.SetActive(false);
    Image& panel = MakeImage("Panel", dim.transform(), Box::Centered(0, 0, 920, 1400), "sprites/inventory/Panel.svg");
    Transform& p = panel.transform();
    EquipmentDataPopUpUI& popup = layer.AddComponent<EquipmentDataPopUpUI>();

    popup.nameEquipment = &MakeText("Name", p, Box::Centered(0, 600, 840, 90), "", 58, kGold, true);
    Image& rarity = MakeImage("Rarity", p, Box::Centered(-220, 370, 300, 300), kFrameEmpty);
    rarity.preserveAspect = true;
    popup.rarity = &rarity;
    popup.avatar = &Picture("Avatar", rarity.transform(), Box::Centered(0, 0, 220, 220));
    popup.imageEquielementType = &Picture("Element", p, Box::Centered(150, 450, 110, 110));
    Label("LevelCaption", p, Box::Centered(150, 340, 300, 60), "Level", "Cấp", 36);
    popup.txtLevel = &MakeText("Level", p, Box::Centered(150, 280, 300, 70), "", 50, Color::white(), true);
    Text& description = MakeText("Description", p, Box::Centered(0, 130, 820, 150), "", 36, Color{0.85f, 0.82f, 0.95f, 1});
    popup.description = &description;

    // The weapon and armour panels use the same box, so they overlap if both are active. The popup
    // gets a pointer to each panel as well as to its lines, and can switch a whole group at once.
    GameObject& weaponPanel = MakeUiObject("WeaponStats", p, Box::Centered(0, -110, 800, 300));
    popup.weaponDataPopUp = &weaponPanel;
    popup.baseWeaponATK = &StatLine("ATK", weaponPanel.transform(), 80);
    popup.baseWeaponCrit = &StatLine("Crit", weaponPanel.transform(), 0);
    popup.baseWeaponElementATK = &StatLine("ElementATK", weaponPanel.transform(), -80);
    GameObject& armorPanel = MakeUiObject("ArmorStats", p, Box::Centered(0, -110, 800, 300));
    popup.armorDataPopUp = &armorPanel;
    popup.baseArmorHP = &StatLine("HP", armorPanel.transform(), 100);
    popup.baseArmorDEF = &StatLine("DEF", armorPanel.transform(), 30);
    popup.baseArmorElementRes = &StatLine("ElementRes", armorPanel.transform(), -40);
    // The skill line has its own object inside the armour panel: it disappears together with that
    // panel, and can also be hidden alone through statsAS.
    GameObject& skill = MakeUiObject("PassiveSkill", armorPanel.transform(), Box::Centered(0, -115, 800, 70));
    popup.statsAS = &skill;
    popup.armorSkillsTxt = &MakeText("Skill", skill.transform(), Box::Stretch(), "", 40, kGold, true);

    MakeImage("PriceCoin", p, Box::Centered(-90, -330, 70, 70), "sprites/ui/rewards/Coin.svg").preserveAspect = true;
    popup.priceUpgrade = &MakeText("Price", p, Box::Centered(40, -330, 200, 70), "", 48, Color::white(), true);

    // Built with an empty caption; the visible wording is a separate Text child, so that the popup
    // holds a pointer to it and can change it. Equip below works the same way.
    Button& upgrade = MakeButton("Upgrade", p, Box::Centered(-210, -480, 360, 130), "", kButton);
    popup.Upgrade = &upgrade;
    popup.UpgradeText = &MakeText("Label", upgrade.transform(), Box::Stretch(), "", 44, Color::white(), true);
    Button& equip = MakeButton("Equip", p, Box::Centered(210, -480, 360, 130), "", kGreen);
    popup.Equip = &equip;
    popup.EquipText = &MakeText("Label", equip.transform(), Box::Stretch(), "", 44, Color::white(), true);
    Button& close = MakeButton("Close", p, {{1, 1}, {1, 1}, {-20, -20}, {110, 110}, {1, 1}}, "X", kRed, 56);
    // The listener runs long after this function's locals are gone, so it holds its own Ref by
    // value and tests it before use.
    Ref<GameObject> shown(layer);
    close.onClick.AddListener(nullptr, "close", [shown] {
        if (shown) shown->SetActive(false);
    });
    return popup;
}

PopUpRewardEquipmentController& BuildBundlePopup(Transform& popups, const nlohmann::json& config) {
    Image& dim = MakeImage("BundlePopup", popups, Box::Stretch(), "", kDim);
    GameObject& layer = dim.gameObject();
    layer.SetActive(false);
    Image& panel = MakeImage("Panel", dim.transform(), Box::Centered(0, 0, 960, 900), "sprites/inventory/Panel.svg");
    Transform& p = panel.transform();
    Label("Gift", p, Box::Centered(0, 340, 860, 70), "A gift for passing level 9", "Quà vượt màn 9", 40,
          Color{0.85f, 0.82f, 0.95f, 1}, false);
    PopUpRewardEquipmentController& bundle = layer.AddComponent<PopUpRewardEquipmentController>();
    bundle.nameBundle = &MakeText("Name", p, Box::Centered(0, 260, 860, 90), "", 64, kGold, true);
    // Returns the frame first and the picture second, the reverse of MakeSlot. Frames are 200 wide
    // and placed 230 apart, leaving gaps of 30; the outer edges at 445 from the centre stay inside
    // the 960 wide panel.
    auto piece = [&](const std::string& name, float x) {
        Image& frame = MakeImage(name + "Rarity", p, Box::Centered(x, 40, 200, 200), kFrameEmpty);
        frame.preserveAspect = true;
        return std::pair<Image*, Image*>{&frame, &Picture(name, frame.transform(), Box::Centered(0, 0, 150, 150))};
    };
    auto [r0, a0] = piece("Bow", -345);
    auto [r1, a1] = piece("Seal", -115);
    auto [r2, a2] = piece("Sword", 115);
    auto [r3, a3] = piece("Armor", 345);
    bundle.Rarityweapon = r0;
    bundle.weaponAvatar = a0;
    bundle.Rarityweapon1 = r1;
    bundle.weaponAvatar1 = a1;
    bundle.Rarityweapon2 = r2;
    bundle.weaponAvatar2 = a2;
    bundle.RarityRarmor = r3;
    bundle.armorAvatar = a3;

    // Read from the definitions themselves: inside a scene build the equipment owner has not woken yet,
    // so its catalogue is still empty when the menu is built.
    const EquipmentCatalogue catalogue = LoadEquipmentCatalogue(EquipmentDataController::kResourceFolder);
    // A linear search where the first match wins; an unknown id gives a null pointer. The
    // catalogue is a local captured by reference, so this must not outlive the function, while the
    // shared pointers it returns keep the chosen definitions alive.
    auto find = [&catalogue](const std::string& id) -> std::shared_ptr<EquipmentDataSO> {
        for (const auto& so : catalogue.equipment)
            if (so->id == id) return so;
        return nullptr;
    };
    // A missing key counts as an empty array, which leaves the list empty and keeps BundleOffer
    // quiet. Config order is kept, and an id listed twice is added twice.
    for (const auto& id : config.value("equipmentSetLevel9", nlohmann::json::array())) {
        auto so = id.is_string() ? find(id.get<std::string>()) : nullptr;
        if (so) {
            bundle.equipmentSetLevel9.push_back(std::move(so));
        } else {
            // Reached for unknown ids and for entries that are not strings, such as a number. The
            // entry is skipped and the loop goes on, so one bad id does not lose the rest of the
            // bundle.
            Debug::LogWarning("Bundle: no equipment definition has the id " + id.dump());
        }
    }
    Button& claim = MakeButton("Claim", p, Box::Centered(0, -300, 380, 140), "", kGreen);
    Label("Label", claim.transform(), Box::Stretch(), "Claim", "Nhận", 52);
    // BuildInventoryTab adds a second listener to this button that hides the popup and redraws the
    // page. This one has to be added first so that the redraw comes after the reward.
    claim.onClick.AddListener(&bundle, &PopUpRewardEquipmentController::RewardAfterLevel9);
    return bundle;
}

}  // namespace

void BuildInventoryTab(Transform& tab, MenuContext& menu) {
    const nlohmann::json config = LoadConfig("inventory");
    // The fraction is cut off and the result is kept at 1 or more: 4.9 gives 4, while 0 or -2
    // gives 1, so the grid always has a column.
    const int columns = std::max(1, static_cast<int>(ConfigFloat(config, "columns", 4)));
    const float cellSize = ConfigFloat(config, "cellSize", 220);

    // The page's components wake once every reference is set.
    GameObject& page = MakeUiObject("Inventory", tab, Box::Stretch());
    page.SetActive(false);
    Transform& t = page.transform();
    Label("Title", t, {{0.5f, 1}, {0.5f, 1}, {0, -20}, {900, 80}, {0.5f, 1}}, "Equipped", "Đang Trang Bị", 48, kGold);
    auto [weaponPicture, weaponFrame] =
        MakeSlot("WeaponSlot", t, {{0.5f, 1}, {0.5f, 1}, {-170, -120}, {230, 230}, {0.5f, 1}}, "Weapon", "Vũ Khí");
    auto [armorPicture, armorFrame] =
        MakeSlot("ArmorSlot", t, {{0.5f, 1}, {0.5f, 1}, {170, -120}, {230, 230}, {0.5f, 1}}, "Armour", "Giáp");

    // Stretched over the page, but 60 narrower and 460 shorter, and shifted 210 down. With a
    // centred pivot that leaves 440 free at the top, 20 at the bottom and 30 at each side; the
    // slots with their captions end at 414.
    Image& view = MakeImage("Grid", t, {{0, 0}, {1, 1}, {0, -210}, {-60, -460}}, "", Color{0, 0, 0, 0.25f});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // Pinned to the top edge with no height of its own, so it grows downwards when the fitter
    // below sets its height from the grid. Without that fitter the scroll view would have no
    // content height to scroll over.
    GameObject& content = MakeUiObject("Content", view.transform(), {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    scroll.setContent(&RectTransform::Of(content));
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = {cellSize, cellSize};
    grid.spacing = {20, 20};
    grid.padding = {20, 20, 20, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // With the default 4 columns of 220, a row needs 4 * 220 + 3 * 20 + 2 * 20 = 980 units.
    // Raising columns or cellSize in the config widens it, as the cells do not shrink to fit.
    grid.constraintCount = columns;
    grid.childAlignment = TextAnchor::UpperCenter;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    // Without a popup layer the popups go into the tab itself, beside the page and not inside it,
    // so they do not depend on the page being active.
    Transform& popups = menu.popups ? *menu.popups : tab;
    EquipmentDataPopUpUI& popup = BuildDetailPopup(popups);
    PopUpRewardEquipmentController& bundle = BuildBundlePopup(popups, config);

    EquipmentUIController& controller = page.AddComponent<EquipmentUIController>();
    controller.defaulImgWea = Sprite::Load(kWeaponEmpty);
    controller.defaulKhung = Sprite::Load(kFrameEmpty);
    controller.cellTemplate = MakeCellTemplate(cellSize);
    controller.weaponImage = weaponPicture;
    controller.weRarity = weaponFrame;
    controller.armorImage = armorPicture;
    controller.arRarity = armorFrame;
    // MakeSlot makes plain images, so the buttons are added to the frames here. No listener is
    // attached at this point; the controller receives the buttons themselves.
    controller.weaponButton = &weaponFrame->gameObject().AddComponent<Button>();
    controller.armorButton = &armorFrame->gameObject().AddComponent<Button>();
    controller.contentTransform = &content.transform();
    controller.equipmentPopup = &popup;

    // Its OnEnable runs as soon as the page becomes active, so the bundle must be assigned before
    // the last line. If the tab is already active then, the popup can open while the menu is still
    // being built.
    BundleOffer& offer = page.AddComponent<BundleOffer>();
    offer.bundle = &bundle;
    offer.page = &controller;
    // A claim closes the popup and shows the new pieces at once.
    Ref<EquipmentUIController> shownPage(controller);
    Ref<GameObject> bundleLayer(bundle.gameObject());
    // The lookup goes by object name, so "Panel" and "Claim" must match the names used in
    // BuildBundlePopup.
    if (Transform* claim = bundle.transform().Find("Panel")->Find("Claim"))
        claim->gameObject().GetComponent<Button>()->onClick.AddListener(nullptr, "claimed", [shownPage, bundleLayer] {
            if (bundleLayer) bundleLayer->SetActive(false);
            // A hidden page is not redrawn, and a destroyed one is skipped through the Ref.
            if (shownPage && shownPage->isActiveAndEnabled()) shownPage->SetupUI();
        });
    page.SetActive(true);
}

}  // namespace hexfall::scenes
