/*
 * Fills a progress bar over a set time and then moves to the menu. The bar follows elapsed time,
 * not real loading progress. LoadingScene drives the scene change from a coroutine, while
 * LoadingUI only animates a slider it finds by name.
 */
#include "game/frame/LoadingScene.h"

#include <algorithm>

#include "game/frame/GameScenes.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SceneController.h"

namespace hexfall {

void LoadingScene::Start() {
    StartCoroutine(Loading());
    Debug::Log("LoadingScene");
    // A first launch starts in English; a language chosen in the settings is kept across launches.
    if (!PlayerPrefs::HasKey(PlayerPrefsConst::CHANGELANGUAGE)) PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, 0);
}

Routine LoadingScene::Loading() {
    if (slider) slider->setValue(0);
    float elapsed = 0;
    Debug::Log("LoadingScene1");
    // With a loadDuration of 0 the loop is skipped, so the division below never sees zero.
    while (elapsed < loadDuration) {
        Debug::Log("LoadingScene2");
        elapsed += Time::deltaTime;
        // With loadDuration 2, elapsed 0.5 and a maximum of 100, the bar shows 25; the clamp holds
        // it at 100 when the last frame overshoots.
        if (slider) slider->setValue(slider->maxValue() * std::clamp(elapsed / loadDuration, 0.f, 1.f));
        co_await NextFrame{};
    }
    if (slider) slider->setValue(slider->maxValue());
    Debug::Log("LoadingScene3");
    if (SceneController* controller = SceneController::Instance.get()) {
        co_await controller->ChangeSceneTransition(GameScenes::MenuScene, img);
    } else {
        Debug::LogError("LoadingScene: no SceneController in the scene");
    }
    Debug::Log("LoadingScene4");
}

void LoadingUI::Start() {
    if (GameObject* go = GameObject::Find("LoadingSlider")) slider = go->GetComponent<Slider>();
    if (slider) {
        slider->setValue(0);
        Debug::Log("Find slider");
    }
}

void LoadingUI::Update() {
    if (!slider || elapsedTime >= duration) return;
    elapsedTime += Time::deltaTime;
    slider->setValue(duration > 0 ? std::clamp(elapsedTime / duration, 0.f, 1.f) : 1.f);
    if (duration <= elapsedTime) Debug::Log("Load xong");
}

}  // namespace hexfall
