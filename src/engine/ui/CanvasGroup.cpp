/*
 * Combines the enabled canvas groups from an object upwards: alphas multiply, so 0.5 inside 0.5
 * gives 0.25, and one false flag is enough to turn that flag off.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

GroupState GroupStateOf(const GameObject& go) {
    GroupState s;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        auto* g = t->gameObject().GetComponent<CanvasGroup>();
        if (!g || !g->isActiveAndEnabled()) continue;
        s.alpha *= std::clamp(g->alpha, 0.f, 1.f);
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        // Checked last, so this group's own settings still count.
        if (g->ignoreParentGroups) break;
    }
    return s;
}

}  // namespace engine
