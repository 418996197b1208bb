/*
 * Shows the points of a removed ball as world-space text and animates it. PlayVFX asks the score
 * keeper for the value per ball through RemovalPoints, then tweens the object's scale and position
 * and the label's alpha. WorldLabel::Draw works out the pixel size from the current scale at every
 * draw, which is how the zoom reaches the text.
 */
#include "game/board/ScorePopup.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/tween/Tweening.h"
#include "game/board/ScoreController.h"

namespace hexfall {

void WorldLabel::Draw(RenderBackend& backend, const Camera& cam) {
    if (text_.empty() || color.a <= 0) return;
    const Vector3 scale = transform().lossyScale();
    // Font size 0.5 at scale 2 and 40 pixels per unit gives 40 pixels. fabs keeps a mirrored
    // object's size positive.
    const int px = static_cast<int>(std::lround(fontSize * std::fabs(scale.y) * cam.pixelsPerUnit()));
    if (px <= 0) return;
    const Vector2 size = backend.MeasureText(text_, px, bold);
    const Vector3 at = cam.WorldToScreenPoint(transform().position());
    TextDraw d;
    d.text = text_;
    d.position = {at.x - size.x / 2, at.y + size.y / 2};  // top-left corner, y up
    d.pixelSize = px;
    d.bold = bold;
    d.color = color;
    backend.DrawText(d);
}

Bounds WorldLabel::bounds() const {
    const Vector3 scale = transform().lossyScale();
    const float h = fontSize * std::fabs(scale.y);
    // Three digits at height 1 give a width of 1.8.
    const float w = h * 0.6f * static_cast<float>(text_.size());  // DejaVu digits run about 0.6 em
    return {transform().position(), {w, h, 0}};
}

void ScorePopup::PlayVFX(ScoreType scoreType) {
    WorldLabel* label = scoreText.get();
    if (!label) {
        Debug::LogWarning("Score popup has no text");
        return;
    }
    Transform& t = transform();
    const Vector3 target = t.position() + transformUp;
    label->setText(std::to_string(RemovalPoints(scoreType)));
    // Read before the tweens start, as these are the values the popup returns to.
    const Vector3 position = t.position();
    const Vector3 scale = t.localScale();
    const Color textColor = label->color;

    auto getColor = [label] { return label->color; };
    auto setColor = [label](Color c) { label->color = c; };
    // The fade is joined to the rise, so both start after the two zooms.
    CreateSequence()
        .Append(TweenScale(t, zoomIn, zoomInDuration))
        .Append(TweenScale(t, zoomOut, zoomOutDuration))
        .Append(TweenMove(t, target, upDuration).SetEase(Ease::OutSine))
        .Join(TweenFade(getColor, setColor, 0, fadeDuration).SetTarget(*label))
        .OnComplete([this, label, position, scale, textColor] {
            gameObject().SetActive(false);
            transform().setPosition(position);
            transform().setLocalScale(scale);
            label->color = textColor;
        });
}

int RemovalPoints(ScoreType scoreType) {
    ScoreController* score = ScoreController::Instance();
    return score ? score->GetScore(scoreType) : 0;
}

void CreditRemovalPoints(ScoreType scoreType, float delay) {
    if (ScoreController* score = ScoreController::Instance()) score->AddScore(scoreType, delay);
}

}  // namespace hexfall
