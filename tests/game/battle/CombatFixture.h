#pragma once
// Fixtures of the battle tests: a hero built from a saved record (and the gear equipped meanwhile), a
// boss with authored stats at a chosen difficulty, and recorders for the battle's events.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/Boss.h"
#include "game/battle/Player.h"
#include "game/board/LevelData.h"
#include "game/frame/BossEvent.h"
#include "game/frame/BossUIEvent.h"
#include "game/frame/GameplayEvent.h"
#include "game/gear/PlayerSavecontroller.h"
#include "support/Harness.h"

namespace hexfall {

// Names of the events raised, in order, for tests that pin an order across channels.
struct EventTrail {
    std::vector<std::string> names;
    void Add(const std::string& n) { names.push_back(n); }
};

class CombatTest : public testing_support::EngineTest {
protected:
    // Hero stats as the hero panel saves them: health, defence, resistance, attack, crit, elemental
    // attack, mana cap.
    static PlayerDataCollection Record(float hp, float def, float res, float atk, float crit, float el,
                                       float mana) {
        return PlayerDataCollection(1, hp, def, res, atk, crit, el, mana);
    }

    // A started hero over that saved record (no gear unless the test equipped some first).
    Player& MakeHero(const PlayerDataCollection& record) {
        PlayerSavecontroller::Instance()->PlayerDataCollection() = record;
        Player& p = CreateGameObject("Hero").AddComponent<Player>();
        Step(1);
        return p;
    }

    // A started boss with authored health, attack and defence, at the given difficulty.
    Boss& MakeBoss(float hp, float atk, float def, int difficulty = 0,
                   ElementType element = ElementType::None) {
        auto level = std::make_shared<LevelData>();
        level->bossDifficulty = difficulty;
        level->isBossLevel = true;
        LevelDataHolder::SetLevelData(level);
        Boss& b = CreateGameObject("Boss").AddComponent<Boss>();
        b.maxHp = hp;
        b.attack = atk;
        b.defense = def;
        b.element = element;
        Step(1);
        return b;
    }

    // Counts raises of a no-payload event into the trail under a name.
    void Track(Event<>& e, const std::string& name) {
        e.AddListener(nullptr, name, [this, name] { trail.Add(name); });
    }

    EventTrail trail;
};

}  // namespace hexfall
