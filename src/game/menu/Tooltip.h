#pragma once
// The skill descriptions list: one row per skill (its icon and its localised description from the
// "MainScene" string table), filled once the table is loaded.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "game/Common.h"

namespace hexfall {

class InformationSkillSo {
public:
    const std::shared_ptr<const Sprite>& Icon() const { return icon; }
    void Icon(std::shared_ptr<const Sprite> value) { icon = std::move(value); }
    const std::string& Skillkey() const { return skillKey; }

    std::shared_ptr<const Sprite> icon;
    std::string skillKey;
};

class TolltipController final : public Component {
public:
    static constexpr const char* kTable = "MainScene";
    static constexpr const char* kMissing = "Localization Error";

    Prefab rowTemplate;  // child 0 an image, child 1 a text
    Ref<Transform> content;
    std::vector<std::shared_ptr<const InformationSkillSo>> skillList;
    bool stringTable = false;  // the table was found

    void Start() override;

private:
    Routine LoadThenFill();
    void FillRows();
};

}  // namespace hexfall
