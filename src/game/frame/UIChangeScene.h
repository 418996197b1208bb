#pragma once
// Buttons that change scene through the transition. UIChangeScene's click starts the transition to
// _changingScene; UIReturnToMenu also raises OnClickRestart after it.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Common.h"

namespace hexfall {

class UIChangeScene : public Component {
  public:
    void Awake() override { EventSubscribe(); }
    void OnDestroy() override { EventUnsubscribe(); }

    // The button's click action: the transition to _changingScene with _image, run on this component.
    void LoadChangingScene();
    // The button on this object, looked up on first use and kept.
    Button* ChangeSceneButton();

    std::string _changingScene = "MenuScene";
    Ref<Image> _image;

  protected:
    virtual void EventSubscribe();
    virtual void EventUnsubscribe();

  private:
    Ref<Button> _changeSceneButton;
};

class UIReturnToMenu : public UIChangeScene {
  public:
    // Raises OnClickRestart of UIEvent (nothing listens to it).
    void ClickRestart();

  protected:
    void EventSubscribe() override;
    void EventUnsubscribe() override;
};

}  // namespace hexfall
