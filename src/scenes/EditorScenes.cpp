/*
 * Builds two developer scenes in code, a hex-grid level editor and a weapon list, and registers a
 * builder for each. Small factories make the captions, inputs, dropdowns and scroll views; the
 * builders place them and hand their pointers to LevelEditorFieldUI or EquipmentDataModify, which
 * do the actual editing. Repeated items (grid cells, palette buttons, weapon rows) are described
 * by Prefab templates whose lambdas assemble an item and wire its references. Sizes flow upward: a
 * layout group reports a preferred size, a ContentSizeFitter applies it, and the scroll view
 * scrolls over the result.
 */
#include "scenes/EditorScenes.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/board/BallConverters.h"
#include "game/board/ChooseButtonUI.h"
#include "game/board/GridUI.h"
#include "game/board/LevelEditorFieldUI.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/WeaponDataEditor.h"
#include "game/rewards/SkinCatalogue.h"
#include "scenes/BoardScene.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

// These live in the unnamed namespace, so another source file can have its own kInk or kGold with
// different values.
const Color kInk{0.07f, 0.08f, 0.14f, 1};
const Color kPanel{0.13f, 0.15f, 0.25f, 1};
const Color kButton{0.22f, 0.36f, 0.62f, 1};
const Color kField{0.93f, 0.94f, 0.97f, 1};
const Color kDarkText{0.08f, 0.08f, 0.12f, 1};
const Color kGold{1.f, 0.84f, 0.30f, 1};
const Color kDim{0.72f, 0.75f, 0.85f, 1};

// Places the editor's cells like the board: rows of `columns` from the top left, every second row half
// a cell to the right, rows closer than their width so the circles nest.
class HexCellLayout final : public LayoutGroup {
public:
    int columns = 11;
    float cell = 80;  // diameter, canvas units
    float step = 86;  // centre to centre along a row

    // The factor is half the square root of 3, the height of an equilateral triangle with side 1.
    // It puts a cell as far from its diagonal neighbours as from those in its row: a step of 86
    // gives rows about 74.5 apart.
    float RowStep() const { return step * 0.8660254f; }
    // The child order is the cell order, row by row. With 11 columns and a step of 86, child 12
    // lands in row 1, column 1, so x is the left padding + 86 + 43 and y is the top padding +
    // about 74.5.
    void SetLayout() override {
        const auto children = LayoutChildren();
        // A column count of zero or less is treated as 1, which keeps the division and remainder
        // below valid.
        const int cols = std::max(columns, 1);
        for (size_t i = 0; i < children.size(); ++i) {
            const int row = static_cast<int>(i) / cols;
            const int column = static_cast<int>(i) % cols;
            const float x = padding.left + static_cast<float>(column) * step + (row % 2 ? step / 2 : 0);
            SetChildAlongAxis(*children[i], 0, x, cell);
            SetChildAlongAxis(*children[i], 1, padding.top + static_cast<float>(row) * RowStep(), cell);
        }
    }
    // Width counts full columns plus the half step of the shifted rows, even when there are few
    // children, so it stays constant while rows are added. Height counts row steps between rows
    // and one full cell for the last row.
    float PreferredSize(int axis) const override {
        const int cols = std::max(columns, 1);
        // Rounds up, so a partly filled row counts: 12 children in 11 columns give (12 + 10) / 11
        // = 2 rows.
        const int rows = static_cast<int>((LayoutChildren().size() + static_cast<size_t>(cols) - 1) / cols);
        if (axis == 0) return padding.left + padding.right + static_cast<float>(cols) * step + step / 2;
        // An empty grid needs its own case: with rows = 0 the formula below would give one cell
        // minus one row step instead of just the padding.
        if (rows == 0) return padding.top + padding.bottom;
        return padding.top + padding.bottom + static_cast<float>(rows - 1) * RowStep() + cell;
    }
};

// Returns the text so that callers can set its alignment in the same statement.
Text& Caption(Transform& parent, const Box& box, const std::string& text, int size, Color color = kDim) {
    Text& t = MakeText("Caption", parent, box, text, size, color, false);
    return t;
}

// The field's background image is also the object that carries the InputField. The text child is
// stretched over it but 24 units narrower, which keeps letters off the edges, and it overflows
// sideways so a long value stays on one line.
InputField& MakeInput(const std::string& name, Transform& parent, const Box& box, int fontSize,
                      ContentType content = ContentType::Standard) {
    Image& bg = MakeImage(name, parent, box, "", kField);
    InputField& field = bg.gameObject().AddComponent<InputField>();
    Text& text = MakeText("Text", bg.transform(), {{0, 0}, {1, 1}, {}, {-24, 0}}, "", fontSize, kDarkText);
    text.alignment = TextAnchor::MiddleLeft;
    text.horizontalOverflow = HorizontalWrapMode::Overflow;
    field.setTextComponent(&text);
    field.setContentType(content);
    return field;
}

// Sets up the closed control only: the caption is the text that shows the current choice, and no
// options are added here.
Dropdown& MakeDropdown(const std::string& name, Transform& parent, const Box& box, int fontSize) {
    Image& bg = MakeImage(name, parent, box, "", kField);
    Dropdown& dropdown = bg.gameObject().AddComponent<Dropdown>();
    Text& caption = MakeText("Caption", bg.transform(), Box::Stretch(), "", fontSize, kDarkText);
    dropdown.setCaptionText(&caption);
    dropdown.fontSize = fontSize;
    dropdown.itemHeight = 64;
    return dropdown;
}

// A vertical scroll view over the box; returns the content, which grows with what it holds.
RectTransform& MakeScrollView(const std::string& name, Transform& parent, const Box& box) {
    Image& view = MakeImage(name, parent, box, "", kPanel);
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = MovementType::Clamped;
    // Anchored and pivoted at the top edge, so the content grows downward as its height increases
    // and its top stays put.
    GameObject& content = MakeUiObject("Content", view.transform(), {{0, 1}, {1, 1}, {}, {0, 0}, {0.5f, 1}});
    // The fitter takes its height from a layout group on the same object, so the caller has to add
    // one to the returned content; both builders add a VerticalLayoutGroup.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform& rt = RectTransform::Of(content);
    scroll.setContent(&rt);
    return rt;
}

// ---- Level editor --------------------------------------------------------------------------------

std::shared_ptr<const SkinBallSO> Entry(const SkinCatalogue& catalogue, const std::string& id) {
    // Returns null, with a warning, both for an unknown id and for an entry of another type than
    // SkinBallSO, so callers must test the result before using it.
    auto it = catalogue.byId.find(id);
    auto entry =
        it == catalogue.byId.end() ? nullptr : std::dynamic_pointer_cast<const SkinBallSO>(it->second);
    if (!entry) Debug::LogWarning("Level editor palette: no ball entry " + id);
    return entry;
}

// The size is captured by value because the lambda outlives this call. Children draw in creation
// order, so the ball covers the empty marker and the cover lies over the ball.
Prefab MakeGridCellTemplate(float cell) {
    return Prefab{"GridUI", [cell](GameObject& go) {
                      RectTransform::Of(go).sizeDelta = {cell, cell};
                      // The cell's own box is the click target; what it shows lives on its children.
                      Image& hit = go.AddComponent<Image>();
                      // Fully transparent but still a raycast target. The three child images
                      // switch theirs off, so a click anywhere in the cell reaches this image and
                      // its button.
                      hit.setColor({1, 1, 1, 0});
                      Image& empty = MakeImage("Empty", go.transform(), Box::Stretch(),
                                               "sprites/board/CellMarker.svg", {1, 1, 1, 0.55f});
                      empty.preserveAspect = true;
                      empty.raycastTarget = false;
                      Image& ball = MakeImage("Ball", go.transform(), Box::Stretch());
                      ball.raycastTarget = false;
                      Image& cover = MakeImage("Cover", go.transform(), Box::Stretch());
                      cover.raycastTarget = false;
                      auto& grid = go.AddComponent<GridUI>();
                      grid.cellImage = &empty;
                      grid.Ball = &ball;
                      grid.Cover = &cover;
                      // Follows the image assignments, so the reset has all three images to work
                      // with.
                      grid.ResetGrid();
                      Button& button = go.AddComponent<Button>();
                      button.setTargetGraphic(&hit);
                      // Each cell's button calls SelectBall on that cell's own GridUI, so no index
                      // has to be passed along.
                      button.onClick.AddListener(&grid, &GridUI::SelectBall);
                  }};
}

Prefab MakePaletteButtonTemplate(Vector2 size) {
    return Prefab{"ChooseButtonUI", [size](GameObject& go) {
                      RectTransform::Of(go).sizeDelta = size;
                      Image& bg = go.AddComponent<Image>();
                      bg.setColor(kButton);
                      Button& button = go.AddComponent<Button>();
                      // The icon is square and leaves 44 units of height for the label and gaps.
                      // For a 100 by 140 button it is min(84, 96) = 84: it ends 90 below the top,
                      // 50 above the bottom, and the label reaches up to 38.
                      const float icon = std::min(size.x - 16, size.y - 44);
                      Image& iconImage = MakeImage("Icon", go.transform(),
                                                   {{0.5f, 1}, {0.5f, 1}, {0, -6}, {icon, icon}, {0.5f, 1}});
                      iconImage.preserveAspect = true;
                      iconImage.raycastTarget = false;
                      Text& label =
                          MakeText("Label", go.transform(), {{0, 0}, {1, 0}, {0, 4}, {0, 34}, {0.5f, 0}}, "",
                                   19, Color::white(), true);
                      auto& choose = go.AddComponent<ChooseButtonUI>();
                      choose.btn = &button;
                      choose.text = &label;
                      choose.icon = &iconImage;
                  }};
}

// A row of buttons laid out left to right across the box.
Transform& MakePaletteRow(const std::string& name, Transform& parent, const Box& box, float spacing) {
    // The image is invisible and ignores clicks; it only gives the row an object to hold the
    // layout.
    Image& row = MakeImage(name, parent, box, "", Color{0, 0, 0, 0});
    row.raycastTarget = false;
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = spacing;
    // The layout positions the buttons but doesn't resize them, so they keep the size their
    // template gave them.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = TextAnchor::MiddleCenter;
    return row.transform();
}

// Widgets come first, then the editor component that receives pointers to them, then the starting
// brush, and last the button listeners.
void BuildLevelEditor(Scene&) {
    const nlohmann::json config = LoadConfig("editors").value("levelEditor", nlohmann::json::object());
    const BoardConfig board = BoardConfig::Load();
    const SkinCatalogue catalogue = SkinCatalogue::Load();
    MakeCamera(9.6f, kInk);
    Canvas& canvas = MakeCanvas("Canvas");
    Transform& root = canvas.transform();
    MakeImage("Background", root, Box::Stretch(), "", kInk).raycastTarget = false;
    MakeText("Title", root, {{0, 1}, {1, 1}, {0, -20}, {0, 70}, {0.5f, 1}}, "Level Editor", 52, kGold, true);

    // Tool bar: the height and the grid actions.
    Image& bar = MakeImage("ToolBar", root, {{0, 1}, {1, 1}, {0, -100}, {-40, 100}, {0.5f, 1}}, "", kPanel);
    Transform& tools = bar.transform();
    Caption(tools, {{0, 0.5f}, {0, 0.5f}, {20, 0}, {130, 80}, {0, 0.5f}}, "Height", 34).alignment =
        TextAnchor::MiddleLeft;
    InputField& heightField =
        MakeInput("HeightInput", tools, {{0, 0.5f}, {0, 0.5f}, {150, 0}, {120, 72}, {0, 0.5f}}, 38);
    heightField.setCharacterLimit(4);
    const char* const actions[] = {"Update", "Reset", "Save", "Load"};
    Button* actionButtons[4] = {};
    // The buttons start at x = 300, 480, 660 and 840; with a width of 165 that leaves gaps of 15.
    for (int i = 0; i < 4; ++i)
        actionButtons[i] = &MakeButton(
            std::string(actions[i]) + "Button", tools,
            {{0, 0.5f}, {0, 0.5f}, {300 + 180.f * static_cast<float>(i), 0}, {165, 72}, {0, 0.5f}},
            actions[i], kButton, 34);

    // The grid in a scroll view, so tall levels still fit.
    const float cell = 78, step = 86;
    RectTransform& content =
        MakeScrollView("GridView", root, {{0, 1}, {1, 1}, {0, -215}, {-40, 1150}, {0.5f, 1}});
    // Starts with no size of its own; the fitter below takes both dimensions from
    // HexCellLayout::PreferredSize. The top-centre anchor and pivot keep it centred while rows are
    // added downward.
    GameObject& gridGo =
        MakeUiObject("HexGrid", content.transform(), {{0.5f, 1}, {0.5f, 1}, {0, -16}, {0, 0}, {0.5f, 1}});
    auto& layout = gridGo.AddComponent<HexCellLayout>();
    // The row length comes from the board's config, so a level is painted at the width the board
    // uses.
    layout.columns = board.gridWidth;
    layout.cell = cell;
    layout.step = step;
    auto& fitter = gridGo.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The content keeps room for the grid and its margins.
    auto& contentLayout = content.gameObject().AddComponent<VerticalLayoutGroup>();
    contentLayout.padding = {0, 0, 16, 16};
    contentLayout.childAlignment = TextAnchor::UpperCenter;
    // The grid keeps the size its own fitter sets. This group only adds the 16-unit margins above
    // and below, and the content's fitter turns the sum into the scrollable height.
    contentLayout.childControlWidth = contentLayout.childControlHeight = false;
    contentLayout.childForceExpandWidth = contentLayout.childForceExpandHeight = false;

    // The brush.
    Image& brush = MakeImage("Brush", root, {{0, 0}, {1, 0}, {0, 420}, {-40, 110}, {0.5f, 0}}, "", kPanel);
    Transform& b = brush.transform();
    Caption(b, {{0, 0.5f}, {0, 0.5f}, {20, 0}, {160, 80}, {0, 0.5f}}, "Brush", 36, kGold).alignment =
        TextAnchor::MiddleLeft;
    Caption(b, {{0, 0.5f}, {0, 0.5f}, {160, 0}, {130, 80}, {0, 0.5f}}, "Colour", 30);
    Image& ballIcon = MakeImage("CurrentBall", b, {{0, 0.5f}, {0, 0.5f}, {290, 0}, {84, 84}, {0, 0.5f}});
    ballIcon.preserveAspect = true;
    Text& ballCode =
        Caption(b, {{0, 0.5f}, {0, 0.5f}, {380, 0}, {80, 80}, {0, 0.5f}}, "", 38, Color::white());
    Caption(b, {{0, 0.5f}, {0, 0.5f}, {470, 0}, {100, 80}, {0, 0.5f}}, "Kind", 30);
    Image& typeIcon = MakeImage("CurrentType", b, {{0, 0.5f}, {0, 0.5f}, {570, 0}, {84, 84}, {0, 0.5f}});
    typeIcon.preserveAspect = true;
    Text& typeCode =
        Caption(b, {{0, 0.5f}, {0, 0.5f}, {660, 0}, {80, 80}, {0, 0.5f}}, "", 38, Color::white());
    Caption(b, {{1, 0.5f}, {1, 0.5f}, {-20, 0}, {240, 80}, {1, 0.5f}}, "None + Normal\nerases a cell", 24)
        .alignment = TextAnchor::MiddleRight;

    Caption(root, {{0, 0}, {1, 0}, {0, 360}, {0, 44}, {0.5f, 0}}, "Colours", 30);
    Transform& colours =
        MakePaletteRow("BallButtons", root, {{0, 0}, {1, 0}, {0, 220}, {-40, 140}, {0.5f, 0}}, 6);
    Caption(root, {{0, 0}, {1, 0}, {0, 170}, {0, 44}, {0.5f, 0}}, "Kinds", 30);
    Transform& kinds =
        MakePaletteRow("TypeButtons", root, {{0, 0}, {1, 0}, {0, 30}, {-40, 140}, {0.5f, 0}}, 4);

    auto& editor = CreateGameObject("LevelEditorFieldUI").AddComponent<LevelEditorFieldUI>();
    // HexCellLayout gets the same gridWidth and applies the same minimum of 1, so the editor's row
    // length and the drawn one agree.
    editor.width = std::max(board.gridWidth, 1);
    // A configured height outside the range is pulled to the nearest end, so a negative one starts
    // with 0 rows.
    editor.height = std::clamp(config.value("height", 15), 0, LevelEditorFieldUI::kMaxHeight);
    editor.saveName = config.value("saveName", std::string("level.txt"));
    editor.cellTemplate = MakeGridCellTemplate(cell);
    editor.buttonTemplate = MakePaletteButtonTemplate({100, 140});
    editor.hexGrid = &gridGo.transform();
    editor.ballButtonSpawn = &colours;
    editor.typeButtonSpawn = &kinds;
    editor.currentBallImage = &ballIcon;
    editor.currentBallText = &ballCode;
    editor.currentTypeImage = &typeIcon;
    editor.currentTypeText = &typeCode;
    editor.currentInputField = &heightField;
    // Ids that don't resolve are skipped, so the list can be shorter than the config's. Palette
    // positions count loaded entries: if the second of four ids is unknown, index 2 is the fourth
    // id.
    for (const auto& id : config.value("ballImage", std::vector<std::string>{}))
        if (auto e = Entry(catalogue, id)) editor.ballImage.push_back(e);
    // Normal has no cover of its own: its palette entry shows the plain ball.
    auto normal = std::make_shared<SkinBallSO>("EDITOR_NORMAL", "Normal", SkinType::BALL);
    // Only the sprite is borrowed from the catalogue entry. If that entry is missing, Normal still
    // joins the palette, just without a picture from here.
    if (auto icon = Entry(catalogue, config.value("normalIcon", std::string("BALL_GLOSSY_NONE"))))
        normal->sprite = icon->Sprite();
    // Added before the configured covers, so a brushType of 0 means Normal and 1 means the first
    // configured cover that loaded.
    editor.coverImage.push_back(normal);
    for (const auto& id : config.value("coverImage", std::vector<std::string>{}))
        if (auto e = Entry(catalogue, id)) editor.coverImage.push_back(e);
    // The brush's starting values, shown before any palette button is used.
    const size_t colourAt = static_cast<size_t>(std::max(0, config.value("brushColor", 0)));
    // Negative values are raised to 0 before the cast, since -1 would otherwise wrap to a huge
    // index.
    const size_t typeAt = static_cast<size_t>(std::max(0, config.value("brushType", 0)));
    // An index past the end, or an empty palette, leaves the editor's own default colour and a
    // brush icon without a sprite. The kind below is handled the same way.
    if (colourAt < editor.ballImage.size()) {
        editor.currentBallColor = editor.ballImage[colourAt]->BallColor();
        ballIcon.setSprite(editor.ballImage[colourAt]->Sprite());
        ballCode.setText(BallColorConverter::BallColorToText(editor.currentBallColor));
    }
    if (typeAt < editor.coverImage.size()) {
        editor.currentBallType = editor.coverImage[typeAt]->BallType();
        typeIcon.setSprite(editor.coverImage[typeAt]->Sprite());
        typeCode.setText(BallTypeConverter::BallTypeToText(editor.currentBallType));
    }

    // The indexes follow the order of the actions array, so reordering the labels means reordering
    // these four lines too.
    actionButtons[0]->onClick.AddListener(&editor, &LevelEditorFieldUI::UpdateGrid);
    actionButtons[1]->onClick.AddListener(&editor, &LevelEditorFieldUI::ResetGrid);
    actionButtons[2]->onClick.AddListener(&editor, &LevelEditorFieldUI::SaveGrid);
    actionButtons[3]->onClick.AddListener(&editor, &LevelEditorFieldUI::LoadFile);
}

// ---- Weapon editor -------------------------------------------------------------------------------

constexpr float kRowHeight = 330;

// One weapon row: names on top, the numbers, then the four choices.
Prefab MakeWeaponRowTemplate() {
    // Three bands share one pattern: a caption 30 high with its control 60 high directly below.
    // The bands start at -12, -116 and -220, so the last control ends at -310 and leaves 20 of the
    // 330-unit row.
    return Prefab{"EquipmentWeaponButton", [](GameObject& go) {
                      RectTransform::Of(go).sizeDelta = {1000, kRowHeight};
                      go.AddComponent<Image>().setColor({0.18f, 0.21f, 0.34f, 1});
                      Transform& t = go.transform();
                      auto& row = go.AddComponent<EquipmentWeaponButton>();
                      // Measures from the row's top-left corner, so y values are negative going
                      // down.
                      auto at = [](float x, float y, float w, float h) {
                          return Box{{0, 1}, {0, 1}, {x, y}, {w, h}, {0, 1}};
                      };
                      auto caption = [&](float x, float y, float w, const char* text) {
                          Caption(t, at(x, y, w, 30), text, 24).alignment = TextAnchor::MiddleLeft;
                      };
                      caption(20, -12, 300, "Asset");
                      row.assetName = &MakeInput("AssetName", t, at(20, -42, 300, 60), 32);
                      caption(340, -12, 200, "Id");
                      row.id = &MakeInput("Id", t, at(340, -42, 200, 60), 32);
                      row.isCounter = &Caption(t, at(560, -42, 420, 60), "", 32, kGold);
                      row.isCounter->alignment = TextAnchor::MiddleLeft;
                      const char* numbers[] = {"ATK", "CRIT", "ElementATK", "maxLevel"};
                      // Pointers to the row's own references let one loop create and assign all
                      // four inputs. The order must match the labels above, and index 3, maxLevel,
                      // is the one that accepts whole numbers only.
                      Ref<InputField>* fields[] = {&row.ATK, &row.CRIT, &row.ElementATK, &row.maxLevel};
                      for (int i = 0; i < 4; ++i) {
                          // Columns start at 20, 265, 510 and 755; with a width of 225 the last
                          // ends at 980, matching the left margin of 20 in a 1000-unit row.
                          const float x = 20 + 245.f * static_cast<float>(i);
                          caption(x, -116, 225, numbers[i]);
                          *fields[i] =
                              &MakeInput(numbers[i], t, at(x, -146, 225, 60), 32,
                                         i == 3 ? ContentType::IntegerNumber : ContentType::DecimalNumber);
                      }
                      const char* choices[] = {"Type", "Element", "Ways", "Rarity"};
                      // Paired with the labels by position; "Ways" fills EarnWays.
                      Ref<Dropdown>* drops[] = {&row.type, &row.element, &row.EarnWays, &row.Rarity};
                      for (int i = 0; i < 4; ++i) {
                          const float x = 20 + 245.f * static_cast<float>(i);
                          caption(x, -220, 225, choices[i]);
                          *drops[i] = &MakeDropdown(choices[i], t, at(x, -250, 225, 60), 30);
                      }
                  }};
}

// Hands the screen the shared definitions (so every later screen sees the edits) once the equipment
// manager, made earlier in the build, has read them.
class SharedWeaponList final : public Component {
public:
    // Finds the editing component on its own object, so the two must sit together. If that
    // component or the manager is absent it returns early and leaves both lists as they were.
    void Awake() override {
        auto* modify = gameObject().GetComponent<EquipmentDataModify>();
        EquipmentDataController* equipment = EquipmentDataController::Instance();
        if (!modify || !equipment) return;
        modify->weaponSO = equipment->weaponDataSOs();
        modify->ArmorSO = equipment->armorDataSOs();
    }
};

void BuildWeaponEditor(Scene&) {
    MakeCamera(9.6f, kInk);
    Canvas& canvas = MakeCanvas("Canvas");
    Transform& root = canvas.transform();
    MakeImage("Background", root, Box::Stretch(), "", kInk).raycastTarget = false;
    MakeText("Title", root, {{0, 1}, {0, 1}, {40, -30}, {600, 80}, {0, 1}}, "Weapon Editor", 52, kGold, true)
        .alignment = TextAnchor::MiddleLeft;
    Button& save = MakeButton("SaveButton", root, {{1, 1}, {1, 1}, {-40, -30}, {240, 80}, {1, 1}}, "Save",
                              Color::white(), 40);
    // The button is white, so its label is recoloured dark to stay readable. This relies on
    // MakeButton having created a Text child.
    save.gameObject().GetComponentInChildren<Text>()->setColor(kDarkText);
    Caption(root, {{0, 1}, {1, 1}, {0, -115}, {-80, 40}, {0.5f, 1}},
            "Edits change the weapons for this run only; nothing is written to disk.", 26);

    // Stretched over the canvas, 220 shorter and shifted down by 90: that leaves 110 + 90 = 200
    // units at the top for the title and note, and 110 - 90 = 20 at the bottom.
    RectTransform& content =
        MakeScrollView("WeaponList", root, {{0, 0}, {1, 1}, {0, -90}, {-40, -220}, {0.5f, 0.5f}});
    auto& list = content.gameObject().AddComponent<VerticalLayoutGroup>();
    list.padding = {20, 20, 20, 20};
    list.spacing = 20;
    // Rows keep the size from their template. Three rows make a content height of 3 * 330 + 2 * 20
    // + 40 = 1070.
    list.childControlWidth = list.childControlHeight = false;
    list.childForceExpandWidth = list.childForceExpandHeight = false;
    list.childAlignment = TextAnchor::UpperCenter;

    // The result is dropped on purpose: the call is here so that the manager exists before
    // SharedWeaponList asks for it.
    EquipmentDataController::Instance();
    GameObject& modifyGo = CreateGameObject("EquipmentDataModify");
    // Added ahead of the component it looks up, so it depends on Awake running after this builder
    // has added both; run at once, it would find nothing and hand over no lists.
    modifyGo.AddComponent<SharedWeaponList>();
    auto& modify = modifyGo.AddComponent<EquipmentDataModify>();
    modify.saveBtn = &save;
    modify.pos = &content.transform();
    modify.rowTemplate = MakeWeaponRowTemplate();
    save.onClick.AddListener(&modify, &EquipmentDataModify::SaveValueWeapon);
}

}  // namespace

// Stores only names and builder functions; no editor object is made here. It has to run before
// either scene is requested by name.
void RegisterEditorScenes() {
    SceneManager::Register(kLevelEditorScene, BuildLevelEditor);
    SceneManager::Register(kWeaponEditorScene, BuildWeaponEditor);
}

}  // namespace hexfall::scenes
