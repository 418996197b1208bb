#pragma once
// The loading screen: fills its bar over loadDuration seconds of frame time, then moves to the menu
// through the scene transition. LoadingUI is a second timed bar found by the name "LoadingSlider".

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/Common.h"

namespace hexfall {

class LoadingScene final : public Component {
  public:
    // Starts the loading routine and sets the language to English for this launch.
    void Start() override;

    float loadDuration = 10;  // seconds
    Ref<Slider> slider;
    Ref<Image> img;  // fades in over the screen during the transition

  private:
    Routine Loading();
};

class LoadingUI final : public Component {
  public:
    void Start() override;
    void Update() override;

    Ref<Slider> slider;
    float duration = 5;  // seconds
    float elapsedTime = 0;
};

}  // namespace hexfall
