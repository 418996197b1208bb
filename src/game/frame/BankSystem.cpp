/*
 * Moves coins and gems in and out of the wallet record that CurrencyDataController holds; no
 * balance is kept here. The public calls pick a currency and pass it to Deposit or Withdraw, which
 * check the amount, change the record through a pointer and end in SaveData. A negative amount, an
 * unreachable wallet or a short balance returns before any change, event or write.
 */
#include "game/frame/BankSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/frame/CurrencyDataController.h"
#include "game/frame/UIEvent.h"

namespace hexfall {
namespace {
// Points into the live record, so a write through it changes the wallet itself; null when there is
// no controller.
std::int32_t* Balance(bool coin) {
    CurrencyDataController* wallet = CurrencyDataController::Instance();
    if (!wallet) return nullptr;
    return coin ? &wallet->CurrencyData().Coin : &wallet->CurrencyData().Gem;
}

const char* NameOf(bool coin) {
    return coin ? "coin" : "gem";
}
}  // namespace

int BankSystem::Coin() const {
    const std::int32_t* balance = Balance(true);
    return balance ? *balance : 0;
}

int BankSystem::Gem() const {
    const std::int32_t* balance = Balance(false);
    return balance ? *balance : 0;
}

void BankSystem::DepositCoin(int value) {
    Deposit(Currency::Coin, value);
}
void BankSystem::DepositGem(int value) {
    Deposit(Currency::Gem, value);
}
bool BankSystem::WithdrawCoin(int value) {
    return Withdraw(Currency::Coin, value);
}
bool BankSystem::WithdrawGem(int value) {
    return Withdraw(Currency::Gem, value);
}

bool BankSystem::CheckCoinWithValue(int value) const {
    return Coin() >= value;
}

void BankSystem::Deposit(Currency currency, int value) {
    const bool coin = currency == Currency::Coin;
    if (value < 0) {
        Debug::LogWarning(std::string("Refused a negative ") + NameOf(coin) +
                          " deposit: " + std::to_string(value));
        return;
    }
    std::int32_t* balance = Balance(coin);
    if (!balance) return;
    // In 64 bits so that a big reward stops at the largest balance instead of wrapping.
    const std::int64_t sum = static_cast<std::int64_t>(*balance) + value;
    *balance = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    SaveData();
}

bool BankSystem::Withdraw(Currency currency, int value) {
    const bool coin = currency == Currency::Coin;
    if (value < 0) {
        Debug::LogWarning(std::string("Refused a negative ") + NameOf(coin) +
                          " withdrawal: " + std::to_string(value));
        return false;
    }
    std::int32_t* balance = Balance(coin);
    // A balance of 50 refuses 51 but allows 50, which leaves 0; with value not negative, the
    // subtraction below cannot overflow.
    if (!balance || *balance < value) return false;
    *balance -= value;
    SaveData();
    return true;
}

void BankSystem::SaveData() {
    // Listeners run before the file is written, so the record must already hold the new balance
    // here.
    UIEvent::OnCurrencyChanged().Invoke();
    if (CurrencyDataController* wallet = CurrencyDataController::Instance()) wallet->SaveData();
}

}  // namespace hexfall
