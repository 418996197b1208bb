/*
 * Keeps a cell's kind, colour and hasBall flag in step with its three images. A click passes the
 * editor's brush through SetBallType and SetBallColor, and both end in SetSprite, which decides
 * what is visible and looks up the palette sprites. SelectBall and SetSprite need a live editor
 * instance.
 */
#include "game/board/GridUI.h"

#include "game/board/LevelEditorFieldUI.h"

namespace hexfall {
namespace {

// Sprite of the first palette entry that matches, or none.
template <class Pred>
std::shared_ptr<const Sprite> FirstSprite(const std::vector<std::shared_ptr<const SkinBallSO>>& palette,
                                          Pred matches) {
    // Palette order decides between duplicates, and null entries are skipped.
    for (const auto& entry : palette)
        if (entry && matches(*entry)) return entry->Sprite();
    return nullptr;
}

}  // namespace

bool GridUI::IsColourable(hexfall::BallType type) {
    return type == BallType::Normal || type == BallType::Web || type == BallType::Grass;
}

void GridUI::Show(const Ref<Image>& image, bool visible) {
    if (image) image->gameObject().SetActive(visible);
}

void GridUI::SelectBall() {
    LevelEditorFieldUI* editor = LevelEditorFieldUI::Instance();
    editor->SetSelectedCell(this);
    if (editor->CurrentBallColor() == BallColor::None && editor->CurrentBallType() == BallType::Normal) {
        ResetGrid();
        return;
    }
    // The kind goes first because SetBallColor checks it: painting red Web over a kind without
    // colour would otherwise store None.
    SetBallType(editor->CurrentBallType());
    SetBallColor(editor->CurrentBallColor());
}

void GridUI::ResetGrid() {
    ballType = BallType::Normal;
    ballColor = BallColor::None;
    hasBall = false;
    Show(cellImage, true);
    Show(Ball, false);
    Show(Cover, false);
}

void GridUI::SetBallColor(hexfall::BallColor color) {
    ballColor = IsColourable(ballType) ? color : BallColor::None;
    Show(Ball, true);
    SetSprite();
}

void GridUI::SetBallType(hexfall::BallType type) {
    ballType = type;
    if (!IsColourable(type)) ballColor = BallColor::None;
    Show(Cover, true);
    SetSprite();
}

void GridUI::ChangeHaveBall() {
    // Turning the flag on hides the empty-cell image but leaves kind, colour and the other two
    // images alone.
    hasBall = !hasBall;
    Show(cellImage, !hasBall);
    if (!hasBall) {
        ballType = BallType::Normal;
        ballColor = BallColor::None;
        Show(Ball, false);
        Show(Cover, false);
    }
}

void GridUI::SetSprite() {
    hasBall = true;
    Show(cellImage, false);
    // Overrides the visibility the setters chose: a Normal kind hides the cover again, and colour
    // None hides the ball.
    Show(Cover, ballType != BallType::Normal);
    Show(Ball, ballColor != BallColor::None);
    const LevelEditorFieldUI* editor = LevelEditorFieldUI::Instance();
    const hexfall::BallType kind = ballType;
    const hexfall::BallColor colour = ballColor;
    // With no matching palette entry the image receives a null sprite.
    if (Cover && kind != BallType::Normal)
        Cover->setSprite(
            FirstSprite(editor->CoverImage(), [kind](const SkinBallSO& e) { return e.BallType() == kind; }));
    if (Ball && colour != BallColor::None)
        Ball->setSprite(FirstSprite(editor->BallImage(),
                                    [colour](const SkinBallSO& e) { return e.BallColor() == colour; }));
}

// Stores the pair as given, without the IsColourable rule, and the images stay as they are until
// SetSprite runs.
void GridUI::SetBall(hexfall::BallColor color, hexfall::BallType type) {
    ballColor = color;
    ballType = type;
}

}  // namespace hexfall
