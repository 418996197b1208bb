#include "engine/ui/PrizeWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// x taken into 0..360.
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0) r += 360.f;
    return r;
}

}  // namespace

int PrizeWheel::PickIndex(const std::vector<float>& weights, float roll) {
    double total = 0;
    int last = -1;
    for (size_t i = 0; i < weights.size(); ++i)
        if (weights[i] > 0) {
            total += weights[i];
            last = static_cast<int>(i);
        }
    if (last < 0) return -1;
    const double target = static_cast<double>(roll) * total;
    double sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        sum += weights[i];
        if (target < sum) return static_cast<int>(i);
    }
    return last;  // roll of exactly 1 lands on the last piece that can win
}

float PrizeWheel::SliceDegrees() const {
    return pieces.empty() ? 360.f : 360.f / static_cast<float>(pieces.size());
}

float PrizeWheel::RestAngleOf(int index) const {
    return Wrap360((static_cast<float>(index) + 0.5f) * SliceDegrees());
}

int PrizeWheel::PieceUnderPointer() const {
    if (pieces.empty()) return -1;
    const int i = static_cast<int>(Wrap360(transform().localEulerZ()) / SliceDegrees());
    return std::min(i, static_cast<int>(pieces.size()) - 1);
}

bool PrizeWheel::Spin() {
    // A refused spin draws nothing, so it leaves the random sequence as it was.
    if (spinning_) return BeginSpin(chosen_);
    std::vector<float> weights;
    weights.reserve(pieces.size());
    for (const PrizeWheelPiece& p : pieces) weights.push_back(p.weight);
    return BeginSpin(PickIndex(weights, Random::value()));
}

bool PrizeWheel::SpinTo(int index) {
    return BeginSpin(index);
}

bool PrizeWheel::BeginSpin(int index) {
    if (spinning_) {
        Debug::LogWarning("PrizeWheel: already spinning, spin refused");
        return false;
    }
    if (index < 0 || index >= static_cast<int>(pieces.size())) {
        Debug::LogWarning("PrizeWheel: no piece to land on, spin refused");
        return false;
    }
    spinning_ = true;
    chosen_ = index;
    elapsed_ = 0;
    fromAngle_ = transform().localEulerZ();
    // Clockwise is a falling angle: go down by the whole turns plus what is left to the rest angle.
    const float rest = RestAngleOf(index);
    const float remaining = Wrap360(fromAngle_ - rest);
    toAngle_ = fromAngle_ - (360.f * static_cast<float>(std::max(0, extraTurns)) + remaining);
    if (onSpinStart) onSpinStart();
    if (spinDuration <= 0) FinishSpin();
    return true;
}

void PrizeWheel::Update() {
    if (!spinning_) return;
    elapsed_ += Time::deltaTime;
    if (elapsed_ >= spinDuration) {
        FinishSpin();
        return;
    }
    const float t = EaseValue(spinEase, elapsed_ / spinDuration);
    transform().setLocalEulerZ(fromAngle_ + (toAngle_ - fromAngle_) * t);
}

void PrizeWheel::FinishSpin() {
    // Rest exactly on the slice's centre, kept in 0..360 so angles never grow without bound.
    transform().setLocalEulerZ(Wrap360(toAngle_));
    spinning_ = false;
    if (onSpinEnd) {
        const PrizeWheelPiece piece = pieces[static_cast<size_t>(chosen_)];  // the callback may change pieces
        onSpinEnd(piece);
    }
}

}  // namespace engine
