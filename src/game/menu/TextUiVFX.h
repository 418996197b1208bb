#pragma once
// Text-banner effects: a picture of a word flown in and out, then hidden and put back where it rests.
// Positions are world units of the main camera: a UI image is placed through the camera onto its
// screen spot (as on a camera-space canvas); without a camera the overlay's own space (screen pixels)
// is used. All motion is tweened in scaled game time.

#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/Common.h"

namespace hexfall {

class TextUiVFX : public Component {
public:
    Ref<Image> textImg;  // the word's image; found among the children when left unset
    Vector3 initialPos{};
    Vector3 initialScale{1, 1, 1};
    Color initialColor = Color::white();

    // Finds textImg among the children when it is not set.
    void Awake() override { LoadComponent(); }
    virtual void LoadComponent();
    // Runs the effect. A play still running is killed and its rest values restored first, so a replay
    // always starts from the authored place.
    virtual void PlayVFX();
    // The effect's own motion; the base has none.
    virtual void DoTextVFX() {}
    // Stores the image's world position, local scale and colour as its rest values.
    virtual void SetUpValue();
    // Ends the effect: hides the image and puts back its rest position, scale and colour.
    virtual void ResetValue();

    // True while a play runs.
    bool IsPlaying() const { return play_.IsActive(); }

    // The image's position in effect space (world units, see above), and setting it.
    Vector3 ImageWorldPosition() const;
    void SetImageWorldPosition(Vector3 world);

protected:
    // Starts the effect's sequence; its completion resets the image.
    SequenceHandle BeginPlay();
    // Tweens of the image (all targeting it, so its destruction stops them).
    TweenHandle MoveTo(Vector3 world, float duration);
    TweenHandle ScaleTo(Vector3 scale, float duration);
    TweenHandle FadeTo(float alpha, float duration);
    void SetAlpha(float alpha);

private:
    SequenceHandle play_;
};

enum class BoundDirection { Up = 0, Down = 1 };

// Drops (Down) or rises (Up) 8 units onto its place with a bounce while growing back, then fades out.
class BouncyText final : public TextUiVFX {
public:
    BoundDirection directionIn = BoundDirection::Up;
    void DoTextVFX() override;
};

// Grows from a tenth with an overshoot while fading in, then rises 1.5 units while fading out.
class PopUpText final : public TextUiVFX {
public:
    void DoTextVFX() override;
};

enum class SlideDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// Slides in from 5 units away, overshoots its place by 1 unit with a squash, settles back, fades out.
class SlideInText final : public TextUiVFX {
public:
    SlideDirection directionIn = SlideDirection::Left;
    SlideDirection directionOut = SlideDirection::Right;  // read by no rule
    Vector3 destination{};
    void DoTextVFX() override;
};

// A list of text effects a screen may keep; nothing reads it.
class TextVFXController final : public Component {
public:
    std::vector<Ref<TextUiVFX>> vfxLists;
};

}  // namespace hexfall
