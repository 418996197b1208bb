#pragma once
// The game's shared enumerations. Their integer values are stored in save files and level data, so
// they never change order; new members go at the end.

namespace hexfall {

// Colour of a ball; also the key of the per-colour shot tally.
enum class BallColor : int { None = 0, Blue, Green, Yellow, Red, Orange, Violet, Pink, Cyan };

// Kind of a ball.
enum class BallType : int { Normal = 0, Bomb, Firework, Rainbow, Ziczac, Blast, Rock, Lightning, Web, Grass };

// Neighbour directions of a hex cell.
enum class HexDirection : int { NE = 0, E, SE, SW, W, NW };

// Why points were scored.
enum class ScoreType : int { Drop = 0, Destroy, Win };

// Element of an attack or a defence.
enum class ElementType : int { Fire = 0, Water, Thunder, Earth, Plant, None };

// Kind of a battle effect.
enum class EffectType : int {
    AttackBuff = 0,
    AttackDebuff,
    DefenseBuff,
    DefenseDebuff,
    Shield,
    DOT,
    Heal,
    Mana,
    Crit,
    Freeze
};

// Kind of a hero skill.
enum class SkillType : int { ComboDamage = 0, Heal, Freeze };

// Which side of the battle.
enum class CharacterType : int { Boss = 0, Player };

// Kind of an equipment piece.
enum class EquipmentType : int { Armor = 0, Weapon };

// Rarity of an equipment piece.
enum class Rarity : int { Rarity1 = 0, Rarity2, Rarity3, Rarity4, Rarity5 };

// How the hero's weapon fights.
enum class WeaponTypeInGame : int { Sword = 0, Bow, MagicSeal };

// What a skin dresses.
enum class SkinType : int { BALL = 0, BACKGROUND, MENUBACKGROUND };

// What a reward grants.
enum class RewardType : int { Coin = 0, Gem, Theme, Background, Helper };

// What an achievement counts.
enum class AchievementType : int {
    PassLevel = 0,
    DestroyBall,
    DropBall,
    Combo,
    ConsecutiveHit,
    CompleteDailyMission,
    FullStarLevel
};

// What a daily mission counts.
enum class DailyMissionType : int { PassLevel = 0, ShootBall, DropBall, DestroyBall, Combo, ConsecutiveHit };

// Music and sound-effect clips.
enum class SoundKey : int {
    MainMenu = 0,
    Ingame,
    BossMusic1,
    BossMusic2,
    BubblePop,
    BuyItem,
    RewardItem,
    SpinWheel,
    Victory,
    Defeat,
    Click,
    Claw1,
    Claw2,
    SwordHit1,
    SwordHit2,
    Healing
};

}  // namespace hexfall
