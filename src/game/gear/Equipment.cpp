/*
 * Builds a run-time equipment record from its definition, then lets GetData overwrite the parts
 * that an owned record carries. Name, texts, rarity, maximum level and images still come from the
 * definition afterwards.
 */
#include "game/gear/Equipment.h"

namespace hexfall {

Equipment::Equipment(const EquipmentDataSO& so)
    : id(so.id),
      nameEquipment(so.nameEquipment),
      description(so.description),
      elementType(so.elementType),
      rarity(so.rarity),
      ways(so.ways),
      equipmentType(so.equipmentType),
      currentLevel(so.currentLevel),
      maxLevel(so.maxLevel),
      isLocked(so.isLocked),
      avatar(so.avatar),
      listImage(so.listImage) {}

void Equipment::GetData(const EquipmentDataBaseDTO& dto) {
    id = dto.id;
    equipmentType = dto.equipmentType;
    currentLevel = dto.currentLevel;
    isEquiped = dto.isEquiped;
}

}  // namespace hexfall
