#pragma once
// The gem-to-coin exchange window: an offer of `amt` steps of 10 gems for 100 coins, raised and lowered
// by its buttons; the confirm pays the gems and flies the coins in through the scene's reward fly-in.

#include <climits>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class ExchangeCoin final : public Component {
public:
    static constexpr int kCoinsPerStep = 100;
    static constexpr int kGemsPerStep = 10;
    // Steps are capped so that the coin total always fits a 32-bit integer.
    static constexpr int kMaxSteps = INT_MAX / kCoinsPerStep;
    static constexpr int kIcons = 5;                  // coin icons of the fly-in
    static constexpr float kPopUpSeconds = 3.5f;      // the fly-in's popup hides this long after

    Ref<Text> cointxt, gemtxt, amount;
    Ref<Button> increase, decrease, confirm;  // bound to the three operations by the scene
    int coin = kCoinsPerStep;
    int gem = kGemsPerStep;
    int amt = 1;
    Ref<GameObject> popUpTab;  // shown when the gems are short
    Ref<GameObject> popthis;   // the window itself

    // One more step (none past kMaxSteps); shows the offer.
    void increaseAmount();
    // One step less, down to 0 steps; shows the offer.
    void decreaseAmount();
    // Pays `gem` gems and credits `coin` coins through the reward fly-in (at once when the scene has
    // none). Short of gems: shows popUpTab, hides the window, changes nothing. The offer stays.
    void confirmAmount();
    // Writes coin, gem and amt into the three texts.
    void display();

protected:
    void Start() override { display(); }
};

}  // namespace hexfall
