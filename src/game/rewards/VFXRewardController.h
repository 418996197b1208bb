#pragma once
// VFXRewardController: the reward popup and icon fly-in of one scene. Icons come from the scene's
// ObjectPool by item name, leave MiddlePos one after the other, curve to the counter of their kind and
// credit their part of the amount as they land. It is the one place where coins, gems and boosters
// granted by rewards, the calendar, the wheel, the exchange and the shop are credited.
//
// Each scene that grants through the fly-in has one: the first to wake becomes Instance, later ones
// destroy their object; it is not kept across scenes and never created when missing.
// Every fly-in credits its whole amount exactly once: if the controller stops before all icons have
// landed (hidden, its scene unloaded, the game quitting), whatever is still uncredited is deposited at once.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/rewards/RewardItems.h"

namespace hexfall {

class VFXRewardController final : public Component {
public:
    // Seconds between two icons leaving, from the start to the first one, and of one icon's flight.
    static constexpr float kIconInterval = 0.2f;
    static constexpr float kFlightSeconds = 2.0f;

    // The controller of the loaded scene, or nullptr when it has none (or it was destroyed).
    static VFXRewardController* Instance();

    // Scene values.
    Ref<Transform> MiddlePos;                              // where icons start and are put back after landing
    std::array<Ref<Text>, kRewardItemCount> rewardTxt;     // counters, indexed by RewardItem
    Ref<GameObject> PopUp;                                 // shown while a fly-in runs
    std::array<Ref<Transform>, kRewardItemCount> itemPos;  // landing targets, indexed by RewardItem

    // Starts the fly-in of `quantity` icons of the named item that credit `amount` in total, on this
    // controller. An unknown item shows the popup and credits nothing. `split` is the number of parts
    // the amount is cut into; every caller passes quantity (a different value is logged and ignored).
    void StartVFXSpawnItem(const std::string& Item, int quantity, int amount, int split);
    // One icon carrying the whole amount.
    void StartVFXSpawnItem(const std::string& Item, int amount);
    // Starts the same fly-in on this controller at once and returns a routine that ends when the last
    // icon has left, for callers that wait on it; stopping or dropping that routine changes nothing.
    Routine CreateVFXSpawnItem(const std::string& Item, int quantity, int amount, int split);
    // Hides the popup `time` seconds from now (a routine of this controller).
    void DeactivePopUpByTime(float time);
    // A routine that waits `time` scaled seconds, then hides the popup; safe to run on any object.
    Routine DisablePopUpTab(float time);
    // Writes the six balances and stocks into rewardTxt.
    void UpdateText();

    // Icons whose credit is still to come, over every fly-in (tests and diagnostics).
    int PendingIcons() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    struct FlyIn;
    Routine SpawnItems(std::shared_ptr<FlyIn> flyIn);
    void LaunchIcon(const std::shared_ptr<FlyIn>& flyIn, size_t index);
    void Land(FlyIn& flyIn, size_t index);
    // Deposits everything the running fly-ins have not credited yet and puts their icons away.
    void SettleAll();
    void DropFinished();

    std::vector<std::shared_ptr<FlyIn>> flyIns_;
};

}  // namespace hexfall
