/*
 * Keeps a gem-for-coin offer whose coin and gem totals move by one fixed step together with the
 * step count, so 3 steps read 300 coins for 30 gems. The buttons change the offer and redraw it;
 * confirming withdraws the gems first and only then hands out the coins.
 */
#include "game/gear/ExchangeCoin.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/frame/BankSystem.h"
#include "game/rewards/VFXRewardController.h"

namespace hexfall {

void ExchangeCoin::increaseAmount() {
    // At 21474836 steps coin is 2147483600; one more step would overflow int.
    if (amt >= kMaxSteps) {
        Debug::LogWarning("Exchange: the offer is at its largest (" + std::to_string(kMaxSteps) + " steps)");
    } else {
        ++amt;
        coin += kCoinsPerStep;
        gem += kGemsPerStep;
    }
    display();
}

void ExchangeCoin::decreaseAmount() {
    if (gem >= kGemsPerStep && coin >= kCoinsPerStep && amt > 0) {
        --amt;
        coin -= kCoinsPerStep;
        gem -= kGemsPerStep;
    }
    display();
}

void ExchangeCoin::confirmAmount() {
    BankSystem* bank = BankSystem::Instance();
    // A missing bank is handled like a short balance: the window closes and no coins are given.
    if (!bank || !bank->WithdrawGem(gem)) {
        if (popUpTab) popUpTab->SetActive(true);
        if (popthis) popthis->SetActive(false);
        return;
    }
    if (VFXRewardController* vfx = VFXRewardController::Instance()) {
        // The flight belongs to the reward controller, so closing this window cannot cut it short.
        vfx->StartVFXSpawnItem("Coin", kIcons, coin, kIcons);
        vfx->DeactivePopUpByTime(kPopUpSeconds);
    } else {
        Debug::LogWarning("Exchange: the scene has no reward fly-in; " + std::to_string(coin) +
                          " coins deposited at once");
        bank->DepositCoin(coin);
    }
}

void ExchangeCoin::display() {
    if (cointxt) cointxt->setText(std::to_string(coin));
    if (gemtxt) gemtxt->setText(std::to_string(gem));
    if (amount) amount->setText(std::to_string(amt));
}

}  // namespace hexfall
