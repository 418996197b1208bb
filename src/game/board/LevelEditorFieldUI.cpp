/*
 * Paints a level by hand on a grid of cells and turns that grid into level text and back. Start
 * builds the cells and the palette buttons; a button stores the brush colour or kind, while the
 * code setters paint the selected cell. Saving runs from the dialog's answer through WriteGrid to
 * GridText, and loading runs through ReadGrid and GenerateGameField to SetCell. Both directions
 * count on the cell list being in reverse creation order, which InitGrid sets up, so that order
 * cannot be changed in one place alone.
 */
#include "game/board/LevelEditorFieldUI.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/store/Storage.h"
#include "game/board/BallConverters.h"
#include "game/board/LevelField.h"

namespace hexfall {
namespace {

// Indexed by the numeric value of the colour, so the order here must follow the enumeration; the
// bound 9 in BallColorName has to change along with the number of names.
const char* const kColorNames[] = {"None",   "Blue",   "Green", "Yellow", "Red",
                                   "Orange", "Violet", "Pink",  "Cyan"};
// Same rule as the colour names: position equals enumeration value, and BallTypeName repeats the
// count as 10.
const char* const kTypeNames[] = {"Normal", "Bomb", "Firework",  "Rainbow", "Ziczac",
                                  "Blast",  "Rock", "Lightning", "Web",     "Grass"};

// The whole text as an int, or 0 with a warning (as a number field that holds no integer reads).
int ParseHeight(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int becomes the nearest int limit instead of 0, so the clamp in
    // UpdateGrid treats it like any other large value: "99999999999" ends as 99 rows,
    // "-99999999999" as 0.
    if (ec == std::errc::result_out_of_range && end == text.data() + text.size())
        return text[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    // Parsing must use up the whole text: "12a" stops at the 'a' and gives 0, not 12. A leading
    // space or '+' also fails, since from_chars accepts neither.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
        Debug::LogWarning("Height '" + text + "' is not a whole number: the grid gets 0 rows");
        return 0;
    }
    return value;
}

}  // namespace

// A value outside the table gives "?" and never null, so callers can put the result straight into
// a string.
const char* BallColorName(BallColor color) {
    const int i = static_cast<int>(color);
    return i >= 0 && i < 9 ? kColorNames[i] : "?";
}

const char* BallTypeName(BallType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 10 ? kTypeNames[i] : "?";
}

void LevelEditorFieldUI::Start() {
    InitGrid();
    InitButton();
}

// Writes the height in use back to the input field, so a typed 150 that was held to 99 is shown as
// 99.
void LevelEditorFieldUI::InitGrid() {
    if (currentInputField) currentInputField->SetTextWithoutNotify(std::to_string(height));
    for (const Ref<GridUI>& cell : cells) {
        if (!cell) continue;
        // Out of the layout now; the object itself goes at the end of the frame.
        cell->gameObject().SetActive(false);
        Destroy(cell->gameObject());
    }
    // The old objects still exist until the frame ends, so their references are dropped here,
    // before the new cells go into the same list.
    cells.clear();
    // The selection pointed at a cell that is about to go; with none selected, SetBallColor and
    // SetBallType do nothing until another cell is picked.
    selectedCell = nullptr;
    Transform* parent = hexGrid.get();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            GameObject& go = Instantiate(cellTemplate, parent);
            GridUI* cell = go.GetComponent<GridUI>();
            if (!cell) cell = &go.AddComponent<GridUI>();
            cells.push_back(cell);
        }
    }
    // Cells are made row by row from the top left, then the list is turned round: the k-th cell
    // made (from 0) sits at n - 1 - k. With 11 x 15 cells the first made is at 164 and the last at
    // 0. GridText and GenerateGameField both read the list backwards to undo this.
    std::reverse(cells.begin(), cells.end());
}

void LevelEditorFieldUI::InitButton() {
    // Shared by both palettes; pick is the member function a click calls. The click handler keeps
    // just the index, and the entry is looked up and checked again when the button is pressed.
    auto make = [this](Transform* spawn, const SkinBallSO& entry, const char* name,
                       void (LevelEditorFieldUI::*pick)(int), int index) {
        GameObject& go = Instantiate(buttonTemplate, spawn);
        ChooseButtonUI* button = go.GetComponent<ChooseButtonUI>();
        if (!button) return;
        button->SetButton(entry.Sprite(), name);
        if (button->btn)
            button->btn->onClick.AddListener(this, "ChooseButton" + std::to_string(index),
                                             [this, pick, index] { (this->*pick)(index); });
    };
    // Empty entries get no button but still use up their index, so the number a button passes on
    // is the position in ballImage and not the count of buttons made.
    for (size_t i = 0; i < ballImage.size(); ++i)
        if (ballImage[i])
            make(ballButtonSpawn.get(), *ballImage[i], BallColorName(ballImage[i]->BallColor()),
                 &LevelEditorFieldUI::SetCurrentBallColor, static_cast<int>(i));
    for (size_t i = 0; i < coverImage.size(); ++i)
        if (coverImage[i])
            make(typeButtonSpawn.get(), *coverImage[i], BallTypeName(coverImage[i]->BallType()),
                 &LevelEditorFieldUI::SetCurrentBallType, static_cast<int>(i));
}

void LevelEditorFieldUI::UpdateGrid() {
    const int typed = currentInputField ? ParseHeight(currentInputField->text()) : 0;
    // Typing 150 gives 99 and typing -5 gives 0; a height of 0 is allowed and leaves the grid
    // without cells.
    const int clamped = std::clamp(typed, 0, kMaxHeight);
    if (clamped != typed)
        Debug::LogWarning("Height " + std::to_string(typed) + " is outside 0.." + std::to_string(kMaxHeight) +
                          ": using " + std::to_string(clamped));
    // Must be stored before the rebuild, because InitGrid takes both the row count and the text of
    // the field from height.
    height = clamped;
    InitGrid();
}

// Keeps the cell objects and the selection, unlike InitGrid, which replaces the cells and clears
// the selection.
void LevelEditorFieldUI::ResetGrid() {
    for (const Ref<GridUI>& cell : cells)
        if (cell) cell->ResetGrid();
}

void LevelEditorFieldUI::SetBallColor(const std::string& code) {
    if (GridUI* cell = selectedCell.get()) cell->SetBallColor(BallColorConverter::TextToBallColor(code));
}

void LevelEditorFieldUI::SetBallType(const std::string& code) {
    if (GridUI* cell = selectedCell.get()) cell->SetBallType(BallTypeConverter::TextToBallType(code));
}

// Image and label are optional, each updated on its own; the brush itself has already been stored
// by the caller.
void LevelEditorFieldUI::ShowBrush(const Ref<Image>& image, const Ref<Text>& label, const SkinBallSO& entry,
                                   const std::string& code) {
    if (image) image->setSprite(entry.Sprite());
    if (label) label->setText(code);
}

void LevelEditorFieldUI::SetCurrentBallColor(int index) {
    // While the brush kind takes no colour, each colour pick is turned into entry 0, whichever
    // button was pressed.
    if (!GridUI::IsColourable(currentBallType)) index = 0;
    // Checked after the index may have been changed to 0, so an empty palette is caught as well. A
    // bad index leaves the brush as it was.
    if (index < 0 || index >= static_cast<int>(ballImage.size()) || !ballImage[static_cast<size_t>(index)]) {
        Debug::LogWarning("No colour entry " + std::to_string(index) + " in the palette");
        return;
    }
    const SkinBallSO& entry = *ballImage[static_cast<size_t>(index)];
    currentBallColor = entry.BallColor();
    ShowBrush(currentBallImage, currentBallText, entry,
              BallColorConverter::BallColorToText(currentBallColor));
}

void LevelEditorFieldUI::SetCurrentBallType(int index) {
    if (index < 0 || index >= static_cast<int>(coverImage.size()) ||
        !coverImage[static_cast<size_t>(index)]) {
        Debug::LogWarning("No kind entry " + std::to_string(index) + " in the palette");
        return;
    }
    const SkinBallSO& entry = *coverImage[static_cast<size_t>(index)];
    currentBallType = entry.BallType();
    // A kind that takes no colour also moves the colour brush to entry 0. Going back to a
    // colourable kind does not bring the earlier colour back; it has to be picked again.
    if (!GridUI::IsColourable(currentBallType)) SetCurrentBallColor(0);
    ShowBrush(currentTypeImage, currentTypeText, entry, BallTypeConverter::BallTypeToText(currentBallType));
}

std::string LevelEditorFieldUI::GridText() const {
    std::string text;
    // At least 1, because with a step of 0 the loop below would never end.
    const size_t w = static_cast<size_t>(std::max(width, 1));
    // Blocks of width from the end of the list: each is one row in creation order, top row first.
    for (size_t end = cells.size(); end >= w; end -= w) {
        // i stays one above the index it reads, so the unsigned counter can reach cell 0 without
        // wrapping. With 165 cells and width 11 the first line reads cells 164 down to 154 and the
        // last reads 10 down to 0.
        for (size_t i = end; i > end - w; --i) {
            const GridUI* cell = cells[i - 1].get();
            if (i != end) text += '-';
            // A ball is written as colour code followed by kind code, the split SetCell expects; a
            // missing or empty cell becomes "ZR", which the loaders skip.
            if (cell && cell->HasBall())
                text += BallColorConverter::BallColorToText(cell->BallColor()) +
                        BallTypeConverter::BallTypeToText(cell->BallType());
            else
                text += "ZR";
        }
        text += '\n';
    }
    return text;
}

void LevelEditorFieldUI::SaveGrid() {
    if (!dialog_) dialog_ = CreateFileDialog();
    FileDialogRequest request;
    request.title = "Save File";
    request.defaultName = saveName;
    // The callback holds this reference instead of a bare this, since the editor may be destroyed
    // before the user answers.
    Ref<LevelEditorFieldUI> self(this);
    dialog_->Save(request, [self](const std::optional<std::string>& path) {
        if (!self) return;  // the editor closed while the dialog was open
        if (!path || path->empty()) {
            Debug::LogWarning("No save path selected.");
            return;
        }
        self->WriteGrid(*path);
    });
}

void LevelEditorFieldUI::WriteGrid(const std::string& path) {
    std::string text;
    try {
        // The text is built in full before the file is written, so an exception here leaves a file
        // already at that path untouched.
        text = GridText();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Failed to save grid: ") + e.what());
        return;
    }
    if (!Storage::WriteFileAtomic(path, text)) {
        Debug::LogError("Failed to save grid: cannot write " + path);
        return;
    }
    Debug::Log("Grid saved successfully!");
}

void LevelEditorFieldUI::LoadFile() {
    if (!dialog_) dialog_ = CreateFileDialog();
    FileDialogRequest request;
    request.title = "Open File";
    Ref<LevelEditorFieldUI> self(this);
    dialog_->Open(request, [self](const std::optional<std::string>& path) {
        if (!self) return;
        if (!path || path->empty()) {
            Debug::LogWarning("No file selected.");
            return;
        }
        self->ReadGrid(*path);
    });
}

// A file that cannot be read returns before GenerateGameField, which would otherwise erase the
// grid first.
void LevelEditorFieldUI::ReadGrid(const std::string& path) {
    std::optional<std::string> text = Storage::ReadFile(path);
    if (!text) {
        Debug::LogError("Cannot read level file " + path + ": the grid is kept");
        return;
    }
    levelAsset = *text;
    GenerateGameField(levelAsset);
}

// The grid keeps its size whatever the text holds. Pieces fill it one after another and line ends
// are not tracked, so a line with fewer or more pieces than width shifts the rows after it. When a
// load stops early, the cells already filled stay filled.
void LevelEditorFieldUI::GenerateGameField(const std::string& text) {
    ResetGrid();
    const std::vector<std::string> pieces = LevelField::SplitLevelText(text);
    const size_t n = cells.size();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (i >= n) {
            Debug::LogError("Level text has more pieces than the " + std::to_string(n) +
                            " cells of the grid: the load stops at piece " + std::to_string(i));
            return;
        }
        // An empty line or a doubled '-' produces an empty piece, so it ends the load here too.
        if (piece.size() < 2) {
            Debug::LogError("Level text piece " + std::to_string(i) + " '" + piece +
                            "' is shorter than two characters: the load stops there");
            return;
        }
        // Needs no work because ResetGrid has already erased the cell, but the piece still counts
        // as one position.
        if (piece == "ZR") continue;
        // Piece 0 goes to the last list entry, the top left cell. With 165 cells and width 11,
        // piece 12 goes to index 152, the second cell of the second row.
        if (GridUI* cell = cells[n - 1 - i].get()) SetCell(*cell, piece);
    }
}

// The piece must have two characters or more, as GenerateGameField checks: substr(2) throws on a
// shorter one. Exactly two characters give an empty kind code.
void LevelEditorFieldUI::SetCell(GridUI& cell, const std::string& piece) {
    const BallColor color = BallColorConverter::TextToBallColor(piece.substr(0, 2));
    const BallType kind = BallTypeConverter::TextToBallType(piece.substr(2));
    cell.SetBallType(kind);
    cell.SetBallColor(color);
    Debug::Log(std::string(BallColorName(color)) + " " + BallTypeName(kind) + " (" +
               cell.gameObject().name() + ")");
}

}  // namespace hexfall
