#pragma once
// CurrencyDataController: holds the wallet record; reads "currencydata.dat" whenever it is enabled and
// writes it at quit and on request.

#include "game/frame/CurrencyData.h"
#include "game/frame/Singleton.h"

namespace hexfall {

class CurrencyDataController final : public Singleton<CurrencyDataController> {
  public:
    static constexpr const char* kTypeName = "CurrencyDataController";

    // The held record; a change made here is kept once SaveData runs.
    hexfall::CurrencyData& CurrencyData() { return currencyData; }
    // Reads the wallet file (a fresh wallet, written at once, when it is missing or unreadable).
    void LoadData();
    // Writes the wallet file; false when it could not be written (logged).
    bool SaveData();

  protected:
    void OnEnable() override;
    void OnApplicationQuit() override;

  private:
    hexfall::CurrencyData currencyData;
};

}  // namespace hexfall
