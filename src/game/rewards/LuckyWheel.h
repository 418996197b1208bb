#pragma once
// The lucky wheel: the menu button that opens its panel (LuckySpinPopupController) and the panel's
// driver (SpinningWheelController). A window of 24 hours runs from the last spin: its first spin
// ("Get Start") is free of the coin check and opens five paid spins priced by coinSpend[spins left];
// then the wheel is out of spins until the window ends. State: "LastSpinTime" and "SpinCount".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PrizeWheel.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class LuckySpinPopupController final : public Component {
public:
    // Makes the button open the panel.
    void Start() override;
    // Logs "Popup opened" and shows the panel.
    void OpenLuckySpin();

    Ref<Button> luckySpinButton;
    Ref<GameObject> luckySpinPanel;
};

class SpinningWheelController final : public Component {
public:
    static constexpr const char* LastSpinTimeKey = "LastSpinTime";
    static constexpr const char* SpinCountKey = "SpinCount";
    // Paid spins a window opens with.
    static constexpr int kSpinsPerWindow = 5;
    // A price that is shown but never taken.
    static constexpr int kNeverWithdrawnPrice = 600;

    // Decides the state once per panel object: CanSpin, SpinWheel, CheckSpinLeft.
    void Start() override;

    // Start state (no readable last spin, or 24 hours past it: 5 spins stored) or paid state (within the
    // window: "Spin!(n/5)" priced coinSpend[n]); draws the button. True in the start state.
    bool CanSpin();
    // Adds the click handler to spinButton.
    void SpinWheel();
    // Out of spins when "SpinCount" is stored and 0: the price hidden, the button reads so.
    void CheckSpinLeft();
    // The coins cover the shown price.
    bool CheckEnoughMoney() const;
    // Hands the wheel its callbacks and spins it.
    void SpinCoin();

    // The spin button's click: nothing out of spins; a spin when the coins suffice or in the start state;
    // else the NotEnoughMoney panel.
    void OnSpinButtonClick();
    // The wheel's callbacks.
    void OnSpinStart();
    void OnSpinEnd(const PrizeWheelPiece& piece);

    // Paid spins left as stored, kept within the price list (0 without one).
    int SpinsLeft() const;
    // The price now shown (whole coins).
    int Price() const { return price; }

    // Scene values, in this order.
    Ref<Button> spinButton;
    Ref<Text> spinButtonText;
    Ref<PrizeWheel> prizeWheel;
    Ref<Button> closeButton;
    Ref<GameObject> luckySpinPanel;
    bool isHaveChance = false;
    bool isOutOfSpins = false;
    Ref<GameObject> CoinGO;
    Ref<Text> coinTxt;
    std::vector<std::int32_t> coinSpend;  // price of a paid spin by spins left (indexes 0..5)
    Ref<GameObject> NotEnoughMoney;
    // The price the price text shows, kept as a number; authored until the first paid state.
    int price = 0;

private:
    void SetButtonText(const std::string& text, int fontSize, TextAnchor alignment);
    void ShowPrice(int value);
};

}  // namespace hexfall
