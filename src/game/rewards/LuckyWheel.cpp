/*
 * Drives the lucky wheel panel from two stored values, the last spin time and the count of paid
 * spins left. A click passes through OnSpinButtonClick to SpinCoin, and the wheel then calls back:
 * OnSpinStart stores the spin, takes the price, redraws the button and locks the controls, and
 * OnSpinEnd unlocks them and grants the prize. The price member links the steps, being shown,
 * checked and withdrawn as the same number.
 */
#include "game/frame/Language.h"
#include "game/rewards/LuckyWheel.h"

#include <algorithm>
#include <optional>

#include "engine/core/DateTime.h"
#include "game/frame/BankSystem.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SoundManager.h"
#include "game/rewards/FlyInGrant.h"

namespace hexfall {
namespace {

constexpr double kWindowHours = 24;
constexpr float kSpinSoundSeconds = 3.199f;

struct Prize {
    const char* label;
    RewardItem item;
    // Coin flies 10 icons whatever the amount, while a "Boom" piece of amount 3 flies 3.
    int icons;  // 0: one icon per unit of the piece's amount
    float popUpSeconds;
};

// What each piece label pays, by exact label.
constexpr Prize kPrizes[] = {
    {"Coin", RewardItem::Coin, 10, 4.5f},         {"Gem", RewardItem::Gem, 5, 4.f},
    {"LargeGem", RewardItem::Gem, 5, 4.f},        {"Boom", RewardItem::Bomb, 0, 2.5f},
    {"Firework", RewardItem::Firework, 0, 2.5f},  {"Rainbow", RewardItem::Rainbow, 0, 2.5f},
    {"Ziczac", RewardItem::ZicZac, 0, 2.5f},
};

}  // namespace

// ---- LuckySpinPopupController ----

void LuckySpinPopupController::Start() {
    if (luckySpinButton) luckySpinButton->onClick.AddListener(this, &LuckySpinPopupController::OpenLuckySpin);
}

void LuckySpinPopupController::OpenLuckySpin() {
    Debug::Log("Popup opened");
    if (luckySpinPanel) luckySpinPanel->SetActive(true);
}

// ---- SpinningWheelController ----

void SpinningWheelController::Start() {
    // CheckSpinLeft has to come after CanSpin, which may refill the count and otherwise writes the
    // button text that the out-of-spins text replaces.
    CanSpin();
    SpinWheel();
    CheckSpinLeft();
}

int SpinningWheelController::SpinsLeft() const {
    // A hand-edited or stale count must not index past the price list.
    const int last = std::max(0, static_cast<int>(coinSpend.size()) - 1);
    // With six prices last is 5, so a stored 9 reads as 5 and a stored -1 as 0.
    return std::clamp(PlayerPrefs::GetInt(SpinCountKey), 0, last);
}

void SpinningWheelController::SetButtonText(const std::string& text, int fontSize, TextAnchor alignment) {
    if (!spinButtonText) return;
    spinButtonText->setText(text);
    // A size of 0 keeps the current one, as the out-of-spins text does.
    if (fontSize > 0) spinButtonText->setFontSize(fontSize);
    spinButtonText->alignment = alignment;
}

void SpinningWheelController::ShowPrice(int value) {
    price = value;
    if (coinTxt) coinTxt->setText(std::to_string(value));
}

bool SpinningWheelController::CanSpin() {
    // An unreadable stored time counts as no spin at all.
    std::optional<DateTime> last;
    if (PlayerPrefs::HasKey(LastSpinTimeKey)) last = DateTime::Parse(PlayerPrefs::GetString(LastSpinTimeKey));
    // Since every spin stores its time anew, the 24 hours count from the latest spin, not from the
    // one that opened the window.
    if (last && DateTime::Now() < last->AddHours(kWindowHours)) {
        isHaveChance = true;
        const int left = SpinsLeft();
        SetButtonText((IsEnglish() ? "Spin!(" : "Quay!(") + std::to_string(left) + "/5)", 24, TextAnchor::MiddleLeft);
        if (CoinGO) CoinGO->SetActive(true);
        // The list is read from its end downwards: the first paid spin costs coinSpend[5] and the
        // last coinSpend[1].
        if (!coinSpend.empty()) ShowPrice(coinSpend[static_cast<size_t>(left)]);
        return false;
    }
    isHaveChance = false;
    // This call is more than a query: it refills the paid spins.
    PlayerPrefs::SetInt(SpinCountKey, kSpinsPerWindow);
    SetButtonText(IsEnglish() ? "Get Start" : "Bắt đầu", 30, TextAnchor::MiddleRight);
    if (CoinGO) CoinGO->SetActive(false);
    return true;
}

void SpinningWheelController::SpinWheel() {
    if (spinButton) spinButton->onClick.AddListener(this, &SpinningWheelController::OnSpinButtonClick);
}

void SpinningWheelController::CheckSpinLeft() {
    // The key check keeps a count that was never stored from reading as used up.
    if (!PlayerPrefs::HasKey(SpinCountKey) || SpinsLeft() != 0) return;
    if (CoinGO) CoinGO->SetActive(false);
    SetButtonText(IsEnglish() ? "Out of spins" : "Hết lượt quay", 0, TextAnchor::MiddleRight);
    isOutOfSpins = true;
}

bool SpinningWheelController::CheckEnoughMoney() const {
    return BankSystem::Instance()->CheckCoinWithValue(price);
}

void SpinningWheelController::SpinCoin() {
    if (!prizeWheel) {
        Debug::LogWarning("Lucky wheel: no wheel to spin");
        return;
    }
    // Assigned rather than added, so each spin replaces the previous callbacks, and done before
    // Spin so that its start is reported.
    prizeWheel->onSpinStart = [this] { OnSpinStart(); };
    prizeWheel->onSpinEnd = [this](const PrizeWheelPiece& piece) { OnSpinEnd(piece); };
    prizeWheel->Spin();
}

void SpinningWheelController::OnSpinButtonClick() {
    CheckSpinLeft();
    if (isOutOfSpins) return;
    // The window's first spin turns even when the coins are short (its withdrawal is then refused).
    if (CheckEnoughMoney() || !isHaveChance) {
        SpinCoin();
        return;
    }
    Debug::Log("PopUp Here" + (spinButtonText ? spinButtonText->text() : std::string()));
    if (NotEnoughMoney) NotEnoughMoney->SetActive(true);
}

void SpinningWheelController::OnSpinStart() {
    SoundManager::Instance()->PlaySFXDuration(SoundKey::SpinWheel, kSpinSoundSeconds);
    // The time must be stored before CanSpin runs below, or the first spin would not switch the
    // button to the paid state.
    PlayerPrefs::SetString(LastSpinTimeKey, DateTime::Now().ToString());
    // isHaveChance and price still describe the spin now starting, so both are used before CanSpin
    // changes them. With 5 left, a paid spin stores 4, withdraws coinSpend[5], and CanSpin then
    // shows coinSpend[4]. The window's first spin leaves the count at 5.
    if (isHaveChance) PlayerPrefs::SetInt(SpinCountKey, std::max(0, SpinsLeft() - 1));
    if (price > 0 && price != kNeverWithdrawnPrice) BankSystem::Instance()->WithdrawCoin(price);
    CanSpin();
    CheckSpinLeft();
    // Nothing may start another spin or close the panel until this one has paid out.
    if (closeButton) closeButton->setInteractable(false);
    if (spinButton) spinButton->setInteractable(false);
}

void SpinningWheelController::OnSpinEnd(const PrizeWheelPiece& piece) {
    // Unlocking comes before the prize lookup, so a piece with an unknown label still leaves the
    // panel usable.
    if (spinButton) spinButton->setInteractable(true);
    if (closeButton) closeButton->setInteractable(true);
    for (const Prize& prize : kPrizes) {
        if (piece.label != prize.label) continue;
        const int icons = prize.icons > 0 ? prize.icons : piece.amount;
        GrantThroughFlyIn(*this, prize.item, icons, piece.amount, prize.popUpSeconds);
        return;
    }
    Debug::LogWarning("Lucky wheel: piece '" + piece.label + "' pays nothing");
}

}  // namespace hexfall
