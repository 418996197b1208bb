#pragma once
// LevelEditorFieldUI: the developer screen that paints a level on a grid of GridUI cells and saves it
// as a level text, or loads a level text onto the grid. Files are chosen with the platform's file
// dialog; its answer may come frames later, and an editor destroyed meanwhile ignores it.

#include <memory>
#include <string>
#include <vector>

#include "engine/device/FileDialog.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/board/ChooseButtonUI.h"
#include "game/board/GridUI.h"
#include "game/frame/Singleton.h"
#include "game/rewards/SkinSO.h"

namespace hexfall {

class LevelEditorFieldUI final : public Singleton<LevelEditorFieldUI> {
public:
    static constexpr const char* kTypeName = "LevelEditorFieldUI";
    // The typed height is held to 0..kMaxHeight rows, so a slip of the keyboard cannot build a huge grid.
    static constexpr int kMaxHeight = 99;

    LevelEditorFieldUI() : Singleton<LevelEditorFieldUI>(false) {}

    const std::vector<std::shared_ptr<const SkinBallSO>>& BallImage() const { return ballImage; }
    const std::vector<std::shared_ptr<const SkinBallSO>>& CoverImage() const { return coverImage; }
    hexfall::BallColor CurrentBallColor() const { return currentBallColor; }
    hexfall::BallType CurrentBallType() const { return currentBallType; }
    GridUI* SelectedCell() const { return selectedCell.get(); }
    void SetSelectedCell(GridUI* cell) { selectedCell = cell; }
    // The cells, last made first (index n - 1 is the top-left cell).
    const std::vector<Ref<GridUI>>& Cells() const { return cells; }

    void Start() override;

    // Rebuilds the grid: height x width new cells under hexGrid (all painting lost).
    void InitGrid();
    // One palette button per colour entry and per kind entry.
    void InitButton();
    // Takes the height typed in the field (0 when it is no integer, held to 0..kMaxHeight), rebuilds.
    void UpdateGrid();
    // Erases every cell.
    void ResetGrid();
    // Asks for a path with the save dialog and writes the grid there as a level text.
    void SaveGrid();
    // Asks for a file with the open dialog; once one is chosen, erases the grid and fills it from it.
    void LoadFile();
    // The grid as a level text: one line per row, top first, tokens joined by '-', each line ended.
    std::string GridText() const;
    // Erases the grid and fills it from a level text; stops with an error at a piece that does not fit.
    void GenerateGameField(const std::string& text);
    // Paint the selected cell from a two-letter code.
    void SetBallColor(const std::string& code);
    void SetBallType(const std::string& code);
    // Palette buttons: choose the brush's colour (kind) entry.
    void SetCurrentBallColor(int index);
    void SetCurrentBallType(int index);

    // Scene values ------------------------------------------------------------
    int width = 11;
    int height = 15;
    Prefab cellTemplate;    // builds a GridUI
    Prefab buttonTemplate;  // builds a ChooseButtonUI
    Ref<Transform> hexGrid;
    std::vector<Ref<GridUI>> cells;
    std::vector<std::shared_ptr<const SkinBallSO>> ballImage;
    Ref<Transform> ballButtonSpawn;
    std::vector<std::shared_ptr<const SkinBallSO>> coverImage;
    Ref<Transform> typeButtonSpawn;
    Ref<Image> currentBallImage;
    Ref<Text> currentBallText;
    Ref<Image> currentTypeImage;
    Ref<Text> currentTypeText;
    hexfall::BallColor currentBallColor = hexfall::BallColor::Red;
    hexfall::BallType currentBallType = hexfall::BallType::Normal;
    Ref<InputField> currentInputField;
    std::string levelAsset;
    std::string saveName = "level.txt";  // suggested by the save dialog

private:
    void SetCell(GridUI& cell, const std::string& piece);
    void WriteGrid(const std::string& path);
    void ReadGrid(const std::string& path);
    static void ShowBrush(const Ref<Image>& image, const Ref<Text>& label, const SkinBallSO& entry,
                          const std::string& code);

    Ref<GridUI> selectedCell;
    std::unique_ptr<FileDialog> dialog_;
};

// Enumeration value names as the editor shows them ("Red", "Web").
const char* BallColorName(BallColor color);
const char* BallTypeName(BallType type);

}  // namespace hexfall
