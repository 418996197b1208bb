#pragma once
// Scene flow: SceneController runs the one transition between scenes (load held at 0.9, fade an
// image in over 0.5 s of real time, then activate). One per scene that changes scene; not kept.

#include <string>

#include "engine/ui/Image.h"
#include "game/Common.h"

namespace hexfall {

class SceneController final : public Component {
  public:
    // The registered controller of the loaded scene (none once its scene is gone).
    static Ref<SceneController> Instance;

    // Registers the first controller; a second one in the scene destroys its own object.
    void Awake() override;

    // The transition routine: start it on one of the caller's own components. It ends with that
    // component when the old scene unloads. A call made while a transition is in flight gives a
    // routine that ends at once and changes nothing.
    Routine ChangeSceneTransition(std::string scene, Ref<Image> image);

    // True from the start of a transition until its scene activates (or the routine is dropped).
    static bool TransitionInFlight();

    // Length of the fade, seconds of real time.
    static constexpr float kFadeDuration = 0.5f;
};

}  // namespace hexfall
