/*
 * Turns two JSON assets into plain structs of hero numbers. Each public loader supplies a lambda
 * that maps JSON keys to fields, while the shared LoadAsset template fetches the text, parses it,
 * requires an object at the root and handles failure. Errors thrown while parsing or reading are
 * caught there, so the caller receives a struct either way.
 */
#include "game/gear/PlayerAssets.h"

#include "engine/core/Resources.h"
#include "game/Common.h"
#include "game/frame/SaveRecord.h"

namespace hexfall {
namespace {

// Parses assets/<path>.json and hands the object to read; logs and keeps record as it is on failure.
template <class T, class Read>
T LoadAsset(const std::string& path, Read read) {
    T record{};
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Debug::LogError("Hero data asset " + Resources::PathOf(path) + ".json is missing; using defaults");
        return record;
    }
    try {
        const ordered_json j = ordered_json::parse(*text);
        RequireObject(j, path.c_str());
        // Fields go into a second object so that a throw halfway through read leaves record
        // untouched: if maxLv were read and baseHp then threw, the caller would get maxLv 1 and
        // not a mix of file and default values.
        T loaded{};
        read(j, loaded);
        record = loaded;
    } catch (const std::exception& e) {
        Debug::LogError("Hero data asset " + Resources::PathOf(path) + ".json is unreadable (" + e.what() +
                        "); using defaults");
    }
    return record;
}

}  // namespace

PlayerBaseStatus LoadPlayerBaseStatus(const std::string& path) {
    return LoadAsset<PlayerBaseStatus>(path, [](const ordered_json& j, PlayerBaseStatus& s) {
        ReadField(j, "maxLv", s.maxLv);
        ReadField(j, "baseHp", s.baseHp);
        ReadField(j, "baseDef", s.baseDef);
        ReadField(j, "baseRes", s.baseRes);
        ReadField(j, "baseAtk", s.baseAtk);
        ReadField(j, "baseCrit", s.baseCrit);
        ReadField(j, "baseElDame", s.baseElDame);
        ReadField(j, "baseMana", s.baseMana);
        ReadField(j, "baseCoin", s.baseCoin);
    });
}

PlayerUpgradeMultiplier LoadPlayerUpgradeMultiplier(const std::string& path) {
    // A failed load still gives growth, because most of this struct's defaults are not zero: hp
    // gains 10 times the level reached, while elDame stays flat as eleAtkMultiplier defaults to 0.
    return LoadAsset<PlayerUpgradeMultiplier>(path, [](const ordered_json& j, PlayerUpgradeMultiplier& m) {
        ReadField(j, "hpMultiplier", m.hpMultiplier);
        ReadField(j, "attackMultiplier", m.attackMultiplier);
        ReadField(j, "defenseMultiplier", m.defenseMultiplier);
        ReadField(j, "eleAtkMultiplier", m.eleAtkMultiplier);
        ReadField(j, "eleResMultiplier", m.eleResMultiplier);
        ReadField(j, "manaResMultiplier", m.manaResMultiplier);
        ReadField(j, "critMultiplier", m.critMultiplier);
        ReadField(j, "coinMultiplier", m.coinMultiplier);
    });
}

}  // namespace hexfall
