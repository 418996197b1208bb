#pragma once
// BankSystem: deposits and withdrawals of coins and gems on the wallet held by CurrencyDataController.
// Every change announces OnCurrencyChanged and rewrites the wallet file before returning.

#include "game/frame/Singleton.h"

namespace hexfall {

class BankSystem final : public Singleton<BankSystem> {
  public:
    static constexpr const char* kTypeName = "BankSystem";

    // Balances (0 when no wallet can be reached).
    int Coin() const;
    int Gem() const;

    // Adds value (>= 0; a negative one is refused with a warning), clamped at the 32-bit maximum; saves.
    void DepositCoin(int value);
    void DepositGem(int value);
    // Takes value (>= 0) when the balance suffices and saves; false (nothing changed) otherwise.
    bool WithdrawCoin(int value);
    bool WithdrawGem(int value);
    // True when the coins are at least value.
    bool CheckCoinWithValue(int value) const;
    // Announces the change (OnCurrencyChanged) and writes the wallet file.
    void SaveData();

  private:
    enum class Currency { Coin, Gem };
    void Deposit(Currency currency, int value);
    bool Withdraw(Currency currency, int value);
};

}  // namespace hexfall
