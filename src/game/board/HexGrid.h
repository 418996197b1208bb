#pragma once
// HexGrid: width x height cells made from the cell template when the grid wakes, row 0 at the bottom,
// odd rows half a column to the right. Rows are only ever added, on top. The cell of (column c, row r)
// is Cells()[r * width + c].

#include <vector>

#include "engine/ui/Canvas.h"
#include "game/Common.h"
#include "game/board/HexCell.h"

namespace hexfall {

class HexGrid final : public Component {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Scene values: set before the grid wakes.
    void SetSize(int width, int height);
    void SetCellTemplate(Prefab cellTemplate) { _cellTemplate = std::move(cellTemplate); }
    void SetDebugMode(bool on) { _debugMode = on; }
    void SetLabelTemplate(Prefab labelTemplate) { _labelTemplate = std::move(labelTemplate); }

    const std::vector<Ref<HexCell>>& Cells() const { return _cells; }
    // The cell at (column, row), or nullptr outside the grid.
    HexCell* CellAt(int column, int row) const;
    // The object named "WallTop" found at wake (nothing reads it here).
    GameObject* TopWall() const { return TopWall_.get(); }

    // Finds the canvas among the children and "WallTop".
    void LoadComponent();
    // Builds every cell of the current size (runs at wake).
    void CreateHexGrid();
    // Adds rows full rows above the top row; existing cells, balls and indices stay.
    void AddCellRowToTopGrid(int rows);
    // The cell whose coordinates the world point falls in, or nullptr.
    HexCell* GetCellFromPosition(Vector3 position) const;

    void Awake() override;

private:
    void CreateCell(int column, int row);

    int _width = 0;
    int _height = 0;
    Prefab _cellTemplate;
    Ref<GameObject> TopWall_;
    bool _debugMode = true;
    Prefab _labelTemplate;
    std::vector<Ref<HexCell>> _cells;
    Ref<Canvas> _gridCanvas;
};

}  // namespace hexfall
