#pragma once
// testListEquipment: diagnostic scene component; when it starts it logs how many pieces are owned and
// then each owned id.

#include "game/Common.h"

namespace hexfall {

class testListEquipment final : public Component {
public:
    void Start() override;
};

}  // namespace hexfall
