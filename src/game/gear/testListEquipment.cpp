/*
 * Start reads the owned equipment records through the controller singleton and logs their count
 * and ids; without a controller it logs nothing.
 */
#include "game/gear/testListEquipment.h"

#include "game/gear/EquipmentDataController.h"

namespace hexfall {

void testListEquipment::Start() {
    EquipmentDataController* owner = EquipmentDataController::Instance();
    if (!owner) return;
    const auto& owned = owner->InventoryDataManager().equipmentDatasDTO();
    Debug::Log(std::to_string(owned.size()));
    for (const auto& record : owned) Debug::Log(record.id);
}

}  // namespace hexfall
