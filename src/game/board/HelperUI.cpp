/*
 * Waits from wake-up until destruction for the end of the opening move, then activates the listed
 * objects, skipping references that are null.
 */
#include "game/board/HelperUI.h"

#include "game/frame/GameplayEvent.h"

namespace hexfall {

void HelperUI::Awake() {
    GameplayEvent::OnMoveGameObjectDone().AddListener(this, &HelperUI::ActivateHelper);
}

void HelperUI::OnDestroy() {
    GameplayEvent::OnMoveGameObjectDone().RemoveAllListenersOf(this);
}

void HelperUI::ActivateHelper() {
    for (const Ref<GameObject>& go : helpers)
        if (GameObject* g = go.get()) g->SetActive(true);
}

}  // namespace hexfall
