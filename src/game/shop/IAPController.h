#pragma once
// The shop page: every pack by index, the daily and weekly offers, and the grant of paid real-money
// packs. The first eighteen packs are real money (the deposit dialog takes the payment); the others are
// granted at once by IAPPurchase. The page also starts the payment kit's housekeeping: pending orders
// are asked for again at start and resume, and a paid checkout closes the screen that launched it.

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/payments/ChargeMallResponse.h"
#include "game/shop/IAPPack.h"

namespace hexfall {

class IAPController final : public Component {
public:
    using Commodity = NetWork::ChargeMallResponse::Commodity;

    static constexpr int kRealMoneyPacks = 18;
    static constexpr const char* kDailyKey = "DailyLastTimeBuy";
    static constexpr const char* kWeeklyKey = "WeeklyLastTimeBuy";
    // Seconds after a purchase until the bought offer is hidden.
    static constexpr float kOfferHideSeconds = 4.5f;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // A pack button: real-money packs open the deposit dialog, the others are granted at once.
    void OnIAPPackClick(int index);
    // The commodity of real-money pack index, handed to the deposit dialog.
    void CustomProduct(int index);
    void OnChargeSuccess(const Commodity& commodity);
    void OnChargeFailed(const Commodity& commodity);
    // The offers are due when never bought or bought at least 24 (168) hours ago.
    bool CheckDaily() const;
    bool CheckWeekly() const;
    void ActivateRandomDailyPack();
    void CheckPlayerHasBuyWeeklyOrDailyPack();
    // Waits time seconds of game time, then hides the pack's offer objects.
    Routine disableTabOnComplete(Ref<IAPPack> pack, float time);

    std::vector<Ref<IAPPack>> iapPackObjects;
    std::vector<Ref<IAPPack>> dailyPack;
    Ref<IAPPack> IAPStart;
    Ref<GameObject> dailyPackonScreen, weeklyPackonScreen;
    Ref<GameObject> parentPopUpDaily, parentPopUpWeekly;
    Ref<Text> DailyTimer, WeeklyTimer;

private:
    // Steps 3 and 4 of a click: grant, offer times, the delayed hide, the wallet save.
    void Purchase(IAPPack& pack, int index, bool paid);
    void OnCloseLaunchingScreen(const std::string& deposite_type);
    void QueryPendingOrders();
    static bool Due(const char* key, double hours);
};

}  // namespace hexfall
