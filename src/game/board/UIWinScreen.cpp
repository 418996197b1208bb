/*
 * Switches its own panel object off and on, and raises the pause event on showing.
 */
#include "game/board/UIWinScreen.h"

#include "game/frame/UIEvent.h"

namespace hexfall {

void UIWinScreen::Awake() {
    if (hideOnAwake) gameObject().SetActive(false);
}

void UIWinScreen::ShowWinScreen() {
    gameObject().SetActive(true);
    UIEvent::OnClickPause().Invoke();
}

}  // namespace hexfall
