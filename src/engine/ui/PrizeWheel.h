#pragma once
// PrizeWheel: a wheel of equal slices that turns on its own transform and stops with one piece under a
// pointer fixed at the top. Each piece has a label, an amount and a weight; the piece a spin lands on is
// drawn from the weights with the engine's random source (seed it with Random::InitState for a
// repeatable wheel). Slice i covers [i, i + 1) * 360 / n degrees measured clockwise from the top.
//
// A spin turns clockwise by whole extra turns plus what brings the chosen slice's centre under the
// pointer, over spinDuration scaled seconds eased by spinEase. The start callback runs when the spin
// begins, the end callback with the chosen piece once the wheel has stopped. A spin pauses while the
// wheel's object is inactive and goes on when it is active again.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

struct PrizeWheelPiece {
    std::string label;
    int amount = 0;
    float weight = 1;  // relative chance; 0 or less never wins
};

class PrizeWheel final : public Component {
public:
    // The index chosen for roll (0..1, both ends allowed) among weights: the first piece whose running
    // sum of positive weights passes roll * total. -1 when no weight is positive.
    static int PickIndex(const std::vector<float>& weights, float roll);

    // Starts a spin (runs the start callback now). Refused with false (and a warning) while a spin is
    // running, or when no piece can win. Main thread, while the wheel is active.
    bool Spin();
    // Starts a spin that lands on pieces[index] (no random draw); refused like Spin and for a bad index.
    bool SpinTo(int index);
    bool isSpinning() const { return spinning_; }
    // The index the last spin chose (-1 before any).
    int chosenIndex() const { return chosen_; }

    // Degrees of one slice, and the wheel's rotation (local z, degrees) that centres slice i under the
    // pointer, in 0..360.
    float SliceDegrees() const;
    float RestAngleOf(int index) const;
    // The index of the slice under the pointer at the wheel's current rotation (-1 without pieces).
    int PieceUnderPointer() const;

    void Update() override;

    std::vector<PrizeWheelPiece> pieces;
    float spinDuration = 3.2f;  // seconds of one spin
    int extraTurns = 4;         // whole turns before the last part
    Ease spinEase = Ease::OutQuart;
    std::function<void()> onSpinStart;
    std::function<void(const PrizeWheelPiece&)> onSpinEnd;

private:
    bool BeginSpin(int index);
    void FinishSpin();

    bool spinning_ = false;
    int chosen_ = -1;
    float elapsed_ = 0;
    float fromAngle_ = 0;
    float toAngle_ = 0;
};

}  // namespace engine
