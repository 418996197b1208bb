#pragma once
// GridUI: one cell of the level editor's grid. A click paints the editor's brush into it; it shows an
// empty-cell image, or the ball of its colour under the cover of its kind, with the editor's palette
// sprites.

#include "engine/ui/Image.h"
#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

class GridUI final : public Component {
public:
    // Kinds that carry a colour; every other kind is stored with colour None.
    static bool IsColourable(hexfall::BallType type);

    hexfall::BallType BallType() const { return ballType; }
    hexfall::BallColor BallColor() const { return ballColor; }
    bool HasBall() const { return hasBall; }

    // The cell's click: becomes the editor's selected cell, then is erased (brush None Normal) or takes
    // the brush's kind and then its colour.
    void SelectBall();
    // Empty: kind Normal, colour None, no ball; shows the empty-cell image.
    void ResetGrid();
    // Stores the colour (None unless the kind is colourable), shows the ball and refreshes the sprites.
    void SetBallColor(hexfall::BallColor color);
    // Stores the kind (a kind without colour clears the colour), shows the cover, refreshes the sprites.
    void SetBallType(hexfall::BallType type);
    // Flips hasBall; turning it off also empties the cell.
    void ChangeHaveBall();
    // Marks the cell as holding a ball and shows its ball and cover with the palette sprites.
    void SetSprite();
    // Sets both fields only (no sprites, hasBall unchanged).
    void SetBall(hexfall::BallColor color, hexfall::BallType type);

    hexfall::BallType ballType = hexfall::BallType::Normal;
    hexfall::BallColor ballColor = hexfall::BallColor::None;
    bool hasBall = false;
    Ref<Image> Ball;       // image of the ball
    Ref<Image> Cover;      // image of the kind's cover
    Ref<Image> cellImage;  // image of the empty cell

private:
    static void Show(const Ref<Image>& image, bool visible);
};

}  // namespace hexfall
