/*
 * Loads skill definitions from JSON files. LoadAll reads each file of a folder and hands its text
 * to FromJson, which throws on bad data; LoadAll catches that, logs it and goes on, so one broken
 * file costs only its own skill. Icons are loaded at once, clips when asked for.
 */
#include "game/battle/SkillSO.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace hexfall {

std::shared_ptr<const engine::AnimationClip> SkillSO::AnimationClip() const {
    if (animationClip.empty()) return nullptr;
    return engine::AnimationClip::Load(animationClip);
}

std::shared_ptr<SkillSO> SkillSO::FromJson(const std::string& jsonText, const std::string& name) {
    static const char* const kTypes[] = {"ComboDamage", "Heal", "Freeze"};
    const nlohmann::json j = nlohmann::json::parse(jsonText);
    auto skill = std::make_shared<SkillSO>();
    skill->assetName = name;
    const nlohmann::json& type = j.at("skillType");
    // An integer is cast without a range check; a text is looked up in kTypes and its index cast,
    // so "Heal" gives 1. The table must therefore keep the order of the enum's values.
    if (type.is_number_integer()) {
        skill->skillType = static_cast<hexfall::SkillType>(type.get<int>());
    } else {
        const std::string text = type.get<std::string>();
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (text == kTypes[i]) found = i;
        if (found < 0) throw std::runtime_error("unknown skillType '" + text + "'");
        skill->skillType = static_cast<hexfall::SkillType>(found);
    }
    // These keys may be missing and then take the default, but a value of the wrong type throws.
    skill->damageMultiplers = j.value("damageMultiplers", std::vector<float>{});
    skill->healAmount = j.value("healAmount", 0.0f);
    skill->manaCost = j.value("manaCost", 0.0f);
    skill->animationClip = j.value("animationClip", std::string());
    const std::string icon = j.value("icon", std::string());
    if (!icon.empty()) skill->icon = Sprite::Load(icon);
    return skill;
}

std::vector<std::shared_ptr<SkillSO>> SkillSO::LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<SkillSO>> out;
    for (const std::string& path : Resources::ListFiles(folder, ".json")) {
        const std::string name = std::filesystem::path(path).stem().string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        // A file that cannot be opened gives empty text, which fails to parse and is skipped like
        // other bad data.
        text << in.rdbuf();
        try {
            out.push_back(FromJson(text.str(), name));
        } catch (const std::exception& e) {
            Debug::LogError("Skill data: " + name + ".json skipped: " + e.what());
        }
    }
    return out;
}

}  // namespace hexfall
