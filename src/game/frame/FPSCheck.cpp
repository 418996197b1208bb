#include "game/frame/FPSCheck.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hexfall {

void FPSCheck::Awake() {
    if (_fpsBuffer.empty() || _frameRange <= 0) {
        if (_frameRange <= 0) _frameRange = 1;
        _fpsBufferIndex = 0;
        _fpsBuffer.assign(static_cast<size_t>(_frameRange), 0);
    }
}

void FPSCheck::Update() {
    // A frame of no real time has no rate; it would be infinite, so it is left out.
    if (Time::unscaledDeltaTime <= 0.f) return;
    const float rate = 1.f / Time::unscaledDeltaTime;
    // A near-zero frame time would overflow an int; half the range still converts back exactly.
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max() / 2);
    _fpsBuffer[static_cast<size_t>(_fpsBufferIndex)] = static_cast<int>(std::min(rate, kMax));
    if (++_fpsBufferIndex >= _frameRange) _fpsBufferIndex = 0;
    std::int64_t sum = 0;
    for (int v : _fpsBuffer) sum += v;
    averageFps_ = static_cast<int>(sum / _frameRange);
}

void UIFPSCheck::Awake() {
    _fpsCounter = GetComponent<FPSCheck>();
    if (!_fpsCounter) Debug::LogWarning("UIFPSCheck: no FPSCheck on " + gameObject().name());
    if (_maxFps < 0) _maxFps = 0;
    _fpsStringsValue.clear();
    _fpsStringsValue.reserve(static_cast<size_t>(_maxFps) + 1);
    for (int i = 0; i <= _maxFps; ++i) _fpsStringsValue.push_back(std::to_string(i));
}

void UIFPSCheck::Update() {
    if (!_fpsCounter || !_fpsText) return;
    const int index = std::clamp(_fpsCounter->AverageFPS(), 0, _maxFps);
    _fpsText->setText(_fpsStringsValue[static_cast<size_t>(index)]);
}

}  // namespace hexfall
