#pragma once
// HelperUI: shows the booster buttons once the camera's opening move has ended.

#include <vector>

#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class HelperUI final : public Component {
public:
    // OnMoveGameObjectDone: every object of helpers is shown.
    void ActivateHelper();
    void Awake() override;
    void OnDestroy() override;

    std::vector<Ref<GameObject>> helpers;
};

}  // namespace hexfall
