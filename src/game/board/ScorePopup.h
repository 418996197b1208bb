#pragma once
// ScorePopup: the points a removed ball earned, shown over the ball: it swells, settles, then rises and
// fades, and is hidden again with its place, size and colour restored. WorldLabel is its text: the
// engine's Text draws only on screen canvases, and this label has to sit on the board with its ball.

#include <string>

#include "engine/render/WorldRenderer.h"
#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

// A one-line text drawn centred on its object in world space. Its height is fontSize world units
// times the object's world scale, so it grows and shrinks with a scale tween like a sprite.
class WorldLabel final : public WorldRenderer {
public:
    void Draw(RenderBackend& backend, const Camera& cam) override;
    // World box of one line of fontSize height (its width is known only to the backend's font).
    Bounds bounds() const override;

    const std::string& text() const { return text_; }
    void setText(std::string value) { text_ = std::move(value); }

    Color color = Color::white();
    float fontSize = 1;  // world units
    bool bold = true;

private:
    std::string text_;
};

class ScorePopup final : public Component {
public:
    // Shows the points per ball of scoreType and plays zoom in, zoom out, then rise-and-fade; at the
    // end the popup hides and gets back its position, scale and text colour. The popup's object must
    // be active. Without a text it logs a warning and does nothing.
    void PlayVFX(ScoreType scoreType);

    Ref<WorldLabel> scoreText;  // a label among the popup's children, set by the scene builder
    Vector3 zoomIn{1, 1, 1};
    float zoomInDuration = 1;
    Vector3 zoomOut{1, 1, 1};
    float zoomOutDuration = 1;
    Vector3 transformUp{};
    float upDuration = 1;
    float fadeDuration = 1;
};

// The score keeper as the removal effects see it: the points per ball of a kind of removal, and the
// credit of one bonus ball counted up over delay seconds.
int RemovalPoints(ScoreType scoreType);
void CreditRemovalPoints(ScoreType scoreType, float delay);

}  // namespace hexfall
