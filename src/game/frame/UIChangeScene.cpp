/*
 * Connects a button's click to a scene change that runs as a coroutine on this component.
 * Subscribing and unsubscribing go through the same cached button, and the derived class extends
 * both steps to add its restart event to the same click.
 */
#include "game/frame/UIChangeScene.h"

#include "game/frame/SceneController.h"
#include "game/frame/UIEvent.h"

namespace hexfall {

Button* UIChangeScene::ChangeSceneButton() {
    if (!_changeSceneButton) _changeSceneButton = GetComponent<Button>();
    return _changeSceneButton.get();
}

void UIChangeScene::LoadChangingScene() {
    // The controller is looked up at each click, so a scene without one logs an error and stays
    // where it is.
    SceneController* controller = SceneController::Instance.get();
    if (!controller) {
        Debug::LogError("No SceneController in the scene: cannot change to " + _changingScene);
        return;
    }
    StartCoroutine(controller->ChangeSceneTransition(_changingScene, _image));
}

void UIChangeScene::EventSubscribe() {
    if (Button* b = ChangeSceneButton()) b->onClick.AddListener(this, &UIChangeScene::LoadChangingScene);
}

void UIChangeScene::EventUnsubscribe() {
    if (Button* b = ChangeSceneButton()) b->onClick.RemoveListener(this, &UIChangeScene::LoadChangingScene);
}

void UIReturnToMenu::ClickRestart() { UIEvent::OnClickRestart().Invoke(); }

void UIReturnToMenu::EventSubscribe() {
    // The base subscribes first, which registers the scene change ahead of ClickRestart.
    UIChangeScene::EventSubscribe();
    if (Button* b = ChangeSceneButton()) b->onClick.AddListener(this, &UIReturnToMenu::ClickRestart);
}

void UIReturnToMenu::EventUnsubscribe() {
    UIChangeScene::EventUnsubscribe();
    if (Button* b = ChangeSceneButton()) b->onClick.RemoveListener(this, &UIReturnToMenu::ClickRestart);
}

}  // namespace hexfall
