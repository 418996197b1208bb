#pragma once
// FPSCheck: average frame rate over the last `_frameRange` frames, from the unscaled frame time.
// UIFPSCheck: shows that average in a text, from texts made once when it wakes.

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class FPSCheck final : public Component {
  public:
    // Frames averaged (authored); 0 or less counts as 1.
    int _frameRange = 60;

    // Whole frames per second, averaged over the buffer; slots not yet written count as 0.
    int AverageFPS() const { return averageFps_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::vector<int> _fpsBuffer;
    int _fpsBufferIndex = 0;
    int averageFps_ = 0;
};

class UIFPSCheck final : public Component {
  public:
    // Highest rate shown (authored); a negative value counts as 0.
    int _maxFps = 60;
    // The label that shows the rate (authored).
    Ref<Text> _fpsText;

  protected:
    void Awake() override;
    void Update() override;

  private:
    Ref<FPSCheck> _fpsCounter;
    std::vector<std::string> _fpsStringsValue;
};

}  // namespace hexfall
