/*
 * Reads a level definition from JSON and holds the current level for the rest of the game.
 * LoadLevel finds the file by number and hands its text to FromJson, which fills the fields,
 * resolves reward ids through the shared catalogue and loads the level's text file. Broken JSON
 * throws inside FromJson, and LoadLevel turns that into a logged error and a null result, so its
 * callers must check for null. An unknown reward or a missing level text only logs a warning.
 */
#include "game/board/LevelData.h"

#include <fstream>
#include <sstream>

#include "engine/core/Statics.h"
#include "game/Common.h"

namespace hexfall {
namespace {

// A name's position is its BallColor value, so the order must follow the enum.
const char* const kColorNames[] = {"None",   "Blue",   "Green", "Yellow", "Red",
                                   "Orange", "Violet", "Pink",  "Cyan"};

BallColor ColorFromJson(const ordered_json& j) {
    // A colour may be given as a number, used directly as the enum value, or as a name looked up
    // by position: "Red" gives 4. An unknown name throws, which rejects the whole level.
    if (j.is_number_integer()) return static_cast<BallColor>(j.get<int>());
    const std::string name = j.get<std::string>();
    for (int i = 0; i < 9; ++i)
        if (name == kColorNames[i]) return static_cast<BallColor>(i);
    throw std::runtime_error("unknown ball colour '" + name + "'");
}

}  // namespace

std::shared_ptr<LevelData> LevelDataHolder::levelData_;

// Registers a reset that drops the held level, so static state does not carry over.
[[maybe_unused]] static const bool g_holderReset =
    (engine::RegisterStaticReset([] { LevelDataHolder::SetLevelData(nullptr); }), true);

void LevelDataHolder::SetLevelData(std::shared_ptr<hexfall::LevelData> data) {
    levelData_ = std::move(data);
}

LevelData LevelData::FromJson(const std::string& jsonText) {
    const ordered_json j = ordered_json::parse(jsonText);
    RequireObject(j, "LevelData");
    LevelData d;
    ReadField(j, "_pathToLevelFile", d._pathToLevelFile);
    std::string fileName;
    ReadField(j, "_levelFile", fileName);
    ReadField(j, "_levelId", d._levelId);
    ReadField(j, "_levelName", d._levelName);
    ReadField(j, "_levelMaxScore", d._levelMaxScore);
    ReadField(j, "_unlockLevelOnStart", d._unlockLevelOnStart);
    ReadField(j, "_countAvailableBalls", d._countAvailableBalls);
    // Without this key the colour list stays empty. Repeated colours are kept, in file order.
    if (auto it = j.find("_ballColorsInLevel"); it != j.end())
        for (const auto& c : *it) d._ballColorsInLevel.push_back(ColorFromJson(c));
    if (auto it = j.find("levelRewards"); it != j.end())
        for (const auto& r : *it) {
            // An id that is not a string is turned into its JSON text, so the number 7 is looked
            // up as "7".
            const std::string rewardId = r.is_string() ? r.get<std::string>() : r.dump();
            if (auto reward = RewardCatalogue::Shared().Find(rewardId))
                d.levelRewards.push_back(std::move(reward));
            else
                Debug::LogWarning("Level " + d._levelId + ": unknown reward " + rewardId + " skipped");
        }
    ReadField(j, "_ballDestroyScore", d._ballDestroyScore);
    ReadField(j, "_ballDestroyScaleGroup", d._ballDestroyScaleGroup);
    ReadField(j, "_ballDropScore", d._ballDropScore);
    ReadField(j, "_ballDropScaleGroup", d._ballDropScaleGroup);
    ReadField(j, "isBossLevel", d.isBossLevel);
    ReadField(j, "bossDifficulty", d.bossDifficulty);
    // The name is set before loading, so a level whose text is missing still tells which file it
    // wanted.
    d._levelFile.name = fileName;
    if (auto text = TextAsset::Load(d._pathToLevelFile, fileName))
        d._levelFile = std::move(*text);
    else
        Debug::LogWarning("Level text " + d._pathToLevelFile + "/" + fileName + " is missing");
    return d;
}

std::shared_ptr<LevelData> LevelData::LoadLevel(int number) {
    const std::string rel = "data/LevelData/" + std::to_string(number) + ".json";
    // Level 12 is read from data/LevelData/12.json. Binary mode hands the bytes to the parser
    // without newline conversion.
    std::ifstream in(engine::Resources::PathOf(rel), std::ios::binary);
    if (!in) {
        Debug::LogError("No level definition " + rel);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parse errors, wrong types and unknown colours all arrive here as exceptions, so one bad file
    // costs only that level.
    try {
        return std::make_shared<LevelData>(FromJson(text.str()));
    } catch (const std::exception& e) {
        Debug::LogError("Level definition " + rel + " is unreadable: " + e.what());
        return nullptr;
    }
}

}  // namespace hexfall
