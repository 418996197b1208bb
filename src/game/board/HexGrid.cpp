/*
 * Builds the hexagonal board cell by cell, links the neighbours and finds the cell under a world
 * point. Waking looks up the canvas first, because cell creation may put debug labels on it, and
 * then fills the grid from the bottom row up, left to right. Linking relies on that order: each
 * new cell connects only to cells that already exist. Later rows go through the same creation
 * step.
 */
#include "game/board/HexGrid.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/HexMetrics.h"

namespace hexfall {

void HexGrid::SetSize(int width, int height) {
    // Negative sizes become 0, which gives an empty grid.
    _width = std::max(0, width);
    _height = std::max(0, height);
}

HexCell* HexGrid::CellAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= _width || row >= _height) return nullptr;
    return _cells[static_cast<size_t>(row * _width + column)].get();
}

void HexGrid::Awake() {
    LoadComponent();
    CreateHexGrid();
}

void HexGrid::LoadComponent() {
    _gridCanvas = gameObject().GetComponentInChildren<Canvas>(true);
    TopWall_ = GameObject::Find("WallTop");
}

void HexGrid::CreateHexGrid() {
    _cells.assign(static_cast<size_t>(_width * _height), Ref<HexCell>{});
    for (int r = 0; r < _height; ++r)
        for (int c = 0; c < _width; ++c) CreateCell(c, r);
}

void HexGrid::AddCellRowToTopGrid(int rows) {
    if (rows <= 0) return;
    const int oldHeight = _height;
    // The index is row * width + column, so growing the height only appends slots and leaves old
    // indices valid.
    _cells.resize(static_cast<size_t>(_width * (oldHeight + rows)));
    // Must be raised before the cells are made: CellAt checks against it, and with the old height
    // the second new row would find no cells below it.
    _height = oldHeight + rows;
    for (int r = oldHeight; r < _height; ++r)
        for (int c = 0; c < _width; ++c) CreateCell(c, r);
}

void HexGrid::CreateCell(int c, int r) {
    GameObject& go = _cellTemplate.build ? Instantiate(_cellTemplate, &transform())
                                         : CreateGameObject("HexCell", &transform());
    go.transform().SetParent(&transform(), false);
    HexCell* cell = go.GetComponent<HexCell>();
    // A template without a HexCell gets one here, so every slot ends up with a cell.
    if (!cell) cell = &go.AddComponent<HexCell>();
    const float x = HexMetrics::LocalX(c, r);
    const float y = HexMetrics::LocalY(r);
    go.transform().setLocalPosition({x, y, 0});
    cell->SetCoordinates(HexCoordinates::FromOffsetCoordinates(c, r));
    _cells[static_cast<size_t>(r * _width + c)] = cell;

    // Only W, SW and SE are set, since those cells were made earlier; SetNeighbor fills their E,
    // NE and NW slots in return.
    if (c > 0) cell->SetNeighbor(HexDirection::W, CellAt(c - 1, r));
    if (r > 0) {
        // Odd rows sit half a column to the right, so the cells below are columns c and c + 1; for
        // even rows they are c - 1 and c. Cell (2, 1) rests on (2, 0) and (3, 0), cell (2, 2) on
        // (1, 1) and (2, 1).
        if (r & 1) {
            cell->SetNeighbor(HexDirection::SW, CellAt(c, r - 1));
            if (c < _width - 1) cell->SetNeighbor(HexDirection::SE, CellAt(c + 1, r - 1));
        } else {
            cell->SetNeighbor(HexDirection::SE, CellAt(c, r - 1));
            if (c > 0) cell->SetNeighbor(HexDirection::SW, CellAt(c - 1, r - 1));
        }
    }

    if (_debugMode && _gridCanvas && _labelTemplate.build) {
        GameObject& label = Instantiate(_labelTemplate, &_gridCanvas->transform());
        if (auto* rt = label.GetComponent<RectTransform>()) rt->anchoredPosition = {x, y};
        if (auto* text = label.GetComponentInChildren<Text>())
            text->setText(cell->Coordinates()->ToStringOnSeparateLine());
    }
}

HexCell* HexGrid::GetCellFromPosition(Vector3 position) const {
    const Vector3 local = transform().InverseTransformPoint({position.x, position.y, 0});
    const auto coords = HexCoordinates::FromPosition(local);
    // A linear search by coordinates; a point beyond the grid still gets coordinates, but no cell
    // matches them and the result is null.
    for (const Ref<HexCell>& cell : _cells)
        if (cell && cell->Coordinates()->X() == coords->X() && cell->Coordinates()->Y() == coords->Y())
            return cell.get();
    return nullptr;
}

}  // namespace hexfall
