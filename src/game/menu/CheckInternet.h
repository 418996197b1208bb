#pragma once
// The no-network panel of a scene: one per scene that needs it (the shop asks it before granting a
// pack), never kept across scene loads. The test reads only the device's reachability; nothing is sent.

#include "game/Common.h"

namespace hexfall {

class CheckInternet final : public Component {
public:
    // The live panel of the current scene, or null when the scene has none.
    static CheckInternet* Instance();

    Ref<GameObject> BG, Go;

    // True when the network is reachable; otherwise shows the panel and returns false.
    bool CheckInternetInformation();
    // The panel's close action.
    void DisableTab();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetPanelShown(bool shown);
};

}  // namespace hexfall
