/*
 * Runs a scene change as a routine spread over frames: load in the background with activation held
 * back, fade the image in, then let the new scene activate. A file-wide flag admits one transition
 * at a time, and a guard object inside the routine clears it. Awake registers the first controller
 * and the static reset.
 */
#include "game/frame/SceneController.h"

#include "engine/core/Statics.h"
#include "engine/tween/Tweening.h"

namespace hexfall {

Ref<SceneController> SceneController::Instance;

namespace {
bool g_inFlight = false;

void EnsureReset() {
    static bool registered = [] {
        RegisterStaticReset([] {
            SceneController::Instance = nullptr;
            g_inFlight = false;
        });
        return true;
    }();
    (void)registered;
}

// Clears the in-flight flag when the transition's routine frame goes away, whether it finished or
// was dropped with its owner at scene activation.
struct InFlightGuard {
    // Tying the flag to the object's lifetime covers a routine destroyed while suspended, where
    // code after the last co_await would not run.
    InFlightGuard() { g_inFlight = true; }
    ~InFlightGuard() { g_inFlight = false; }
    InFlightGuard(const InFlightGuard&) = delete;
    InFlightGuard& operator=(const InFlightGuard&) = delete;
};
}  // namespace

bool SceneController::TransitionInFlight() { return g_inFlight; }

void SceneController::Awake() {
    EnsureReset();
    if (!Instance) {
        Instance = this;
    } else if (Instance.get() != this) {
        Destroy(gameObject());
    }
    Debug::Log("SceneController");
}

Routine SceneController::ChangeSceneTransition(std::string scene, Ref<Image> image) {
    // Tested before the guard exists, so a refused call cannot clear the running transition's flag
    // when it ends.
    if (g_inFlight) {
        Debug::LogWarning("Scene transition to " + scene + " ignored: another transition is running");
        co_return;
    }
    InFlightGuard guard;
    AsyncOperation& op = SceneManager::LoadSceneAsync(scene);
    op.allowSceneActivation = false;
    Debug::Log("SceneController1");
    while (op.progress < 0.9f) co_await NextFrame{};

    if (Image* img = image.get()) {
        img->gameObject().SetActive(true);
        AsyncOperation* opPtr = &op;
        // Both callbacks test the image each time, since it may be destroyed while the fade runs.
        TweenFade([image] { return image ? image->color() : Color::clear(); },
                  [image](Color c) {
                      if (image) image->setColor(c);
                  },
                  1.f, kFadeDuration)
            .SetUpdate(true)
            .SetEase(Ease::Linear)
            .SetTarget(*img)
            .OnComplete([opPtr] { opPtr->allowSceneActivation = true; });
    } else {
        // With no image there is no tween to release the load, so it is released here.
        op.allowSceneActivation = true;
    }
    // Waiting here keeps the guard alive, so the flag stays set through the fade and activation.
    while (!op.isDone) {
        Debug::Log("SceneController2");
        co_await NextFrame{};
    }
}

}  // namespace hexfall
