#pragma once
// CurrencyData: the wallet record of "currencydata.dat", saved as {"Gem":..,"Coin":..}.

#include <cstdint>

#include "game/frame/SaveRecord.h"

namespace hexfall {

struct CurrencyData {
    std::int32_t Gem = 0;
    std::int32_t Coin = 0;
};

inline void to_json(ordered_json& j, const CurrencyData& d) {
    j = ordered_json{{"Gem", d.Gem}, {"Coin", d.Coin}};
}

inline void from_json(const ordered_json& j, CurrencyData& d) {
    RequireObject(j, "CurrencyData");
    ReadField(j, "Gem", d.Gem);
    ReadField(j, "Coin", d.Coin);
}

}  // namespace hexfall
