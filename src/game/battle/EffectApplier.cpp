/*
 * Turns one side's ball counts into events. Within the loop each colour raises mana at once, and
 * green also raises a heal, while the other colours fill two maps, one for the side that shot and
 * one for its opponent. After the loop the maps go out as the receive-effect events, the hero's
 * before the boss's, whichever side shot.
 */
#include "game/battle/EffectApplier.h"

#include <algorithm>
#include <string>

#include "game/Common.h"
#include "game/battle/DefaultStats.h"
#include "game/frame/BossEvent.h"

namespace hexfall {
namespace {

int Capped(int stacks) {
    return std::min(stacks, DefaultStats::EFFECT_MaxStatStack);
}

}  // namespace

void EffectApplier::ApplyEffect(CharacterType characterType, const std::map<BallColor, int>& ballDestroyed) {
    const bool player = characterType == CharacterType::Player;
    std::map<EffectType, int> shooter;
    std::map<EffectType, int> opponent;

    for (const auto& [color, n] : ballDestroyed) {
        // Mana takes the raw ball count, before the division into stacks, so balls too few for a
        // stack still count.
        if (player)
            BossEvent::OnPlayerRegenMana().Invoke(n);
        else
            BossEvent::OnBossRegenMana().Invoke(n);

        // Integer division drops the remainder: 7 balls give 2 stacks, 20 give 6, which Capped
        // lowers to 5, and 2 give 0.
        const int s = n / DefaultStats::EFFECT_BallNumForAStack;
        const std::string count = std::to_string(s);
        switch (color) {
            case BallColor::Blue:
                // The entry is 1 whatever the count, so one tally raises one stage however many
                // blue balls it holds.
                shooter[EffectType::Crit] = 1;
                Debug::Log("-Crit + 1");
                break;
            case BallColor::Green:
                // Heals act at once, before any effect of the same tally.
                if (player)
                    BossEvent::OnPlayerHeal().Invoke(Capped(s));
                else
                    BossEvent::OnBossHeal().Invoke(Capped(s));
                Debug::Log("-Heal + " + count);
                break;
            case BallColor::Yellow:
                opponent[EffectType::DefenseDebuff] = Capped(s);
                Debug::Log("-Defense debuff + " + count);
                break;
            case BallColor::Red:
                shooter[EffectType::AttackBuff] = Capped(s);
                Debug::Log("-Attack buff + " + count);
                break;
            case BallColor::Orange:
                shooter[EffectType::DefenseBuff] = s;
                Debug::Log("-Defense buff + " + count);
                break;
            case BallColor::Violet:
                // The stack count s plays no part here: a single violet ball is enough for the
                // entry.
                opponent[EffectType::DOT] = DefaultStats::EFFECT_MaxDotStack;
                Debug::Log("-DOT");
                break;
            case BallColor::Pink:
                opponent[EffectType::AttackDebuff] = Capped(s);
                Debug::Log("-Attack debuff + " + count);
                break;
            case BallColor::Cyan:
                shooter[EffectType::Shield] = s;
                Debug::Log("-Shield + " + count);
                break;
            default:  // None and anything unknown: mana only
                break;
        }
    }

    // The maps are named by role, so the side decides which one the hero gets; the next line sends
    // the boss the other.
    BossEvent::OnPlayerReceiveEffect().Invoke(player ? shooter : opponent);
    BossEvent::OnBossReceiveEffect().Invoke(player ? opponent : shooter);
}

}  // namespace hexfall
