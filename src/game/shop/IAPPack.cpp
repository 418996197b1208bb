/*
 * Classifies offers by the first letter of the object's name, case-sensitively.
 */
#include "game/shop/IAPPack.h"

namespace hexfall {

bool IAPPack::IsDailyOffer() const {
    return gameObject().name().starts_with('D');
}
bool IAPPack::IsWeeklyOffer() const {
    return gameObject().name().starts_with('w');
}

}  // namespace hexfall
