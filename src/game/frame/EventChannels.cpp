/*
 * Gives the game's event channels their storage and hooks each one up for clearing. A channel is a
 * class of static Event members; the accessors in its header hand out references to the objects
 * defined here, so raisers and listeners meet at one shared instance. Each section follows one
 * pattern: the events, a ClearListeners that empties them, and a resetRegistered_ flag whose
 * initialiser passes that function to RegisterStaticReset. engine::ResetStatics() can then drop
 * the listeners of every channel. Beside its declaration and accessor in the header, a new event
 * needs a definition and a ClearListeners line here.
 */
#include "game/frame/EventChannels.h"

#include "engine/core/Statics.h"

namespace hexfall {

// GameplayEvent
Event<Ball*> GameplayEvent::_onActiveBallShooted;
Event<const std::vector<Ball*>&> GameplayEvent::_onGameFieldGenerated;
// The spelling must match the private member in the header. Callers see only the accessor
// OnBallDestroyed(), so a rename would touch just the header and this file.
Event<Ball*> GameplayEvent::_onBallDestoyed;
Event<Ball*> GameplayEvent::_onActiveBallCollided;
Event<Ball*> GameplayEvent::_onActiveBallSetOnField;
Event<Ball*> GameplayEvent::_onActiveBallDestroyed;
// By the header's contract the list holds the balls on the field, not the group that was
// destroyed, so a listener can't count the destroyed balls from its size.
Event<const std::vector<Ball*>&> GameplayEvent::_onBallGroupDestroyed;
// Carries cells, unlike the other list events of this channel, which carry balls.
Event<const std::vector<HexCell*>&> GameplayEvent::_onBallsDropStarted;
Event<> GameplayEvent::_onBallsDropFinished;
Event<> GameplayEvent::_onAllFieldActionsEnd;
Event<Ball*> GameplayEvent::_onNextBallChanged;
Event<int> GameplayEvent::_onAvailableBallsCountChanged;
Event<> GameplayEvent::_onAvailableBallsEnd;
Event<> GameplayEvent::_onCountBallsOnFieldChecked;
Event<int> GameplayEvent::_onTotalBallLeftChange;
Event<const std::vector<Ball*>&> GameplayEvent::_onGameFieldChanged;
Event<> GameplayEvent::_onGameOver;
Event<> GameplayEvent::_onGameWin;
Event<int> GameplayEvent::_onTotalScoreChanged;
Event<LevelData*> GameplayEvent::_onLevelDataLoaded;
Event<> GameplayEvent::_onMoveGameObjectDone;
Event<> GameplayEvent::_onNoBallOnField;
Event<Ball*> GameplayEvent::_onActiveBallChanged;
Event<> GameplayEvent::_onGameFieldSetupDone;
// Each event above needs its line here. One left out would keep its listeners through a reset, and
// a later raise could call into objects that no longer exist.
void GameplayEvent::ClearListeners() {
    _onActiveBallShooted.RemoveAllListeners();
    _onGameFieldGenerated.RemoveAllListeners();
    _onBallDestoyed.RemoveAllListeners();
    _onActiveBallCollided.RemoveAllListeners();
    _onActiveBallSetOnField.RemoveAllListeners();
    _onActiveBallDestroyed.RemoveAllListeners();
    _onBallGroupDestroyed.RemoveAllListeners();
    _onBallsDropStarted.RemoveAllListeners();
    _onBallsDropFinished.RemoveAllListeners();
    _onAllFieldActionsEnd.RemoveAllListeners();
    _onNextBallChanged.RemoveAllListeners();
    _onAvailableBallsCountChanged.RemoveAllListeners();
    _onAvailableBallsEnd.RemoveAllListeners();
    _onCountBallsOnFieldChecked.RemoveAllListeners();
    _onTotalBallLeftChange.RemoveAllListeners();
    _onGameFieldChanged.RemoveAllListeners();
    _onGameOver.RemoveAllListeners();
    _onGameWin.RemoveAllListeners();
    _onTotalScoreChanged.RemoveAllListeners();
    _onLevelDataLoaded.RemoveAllListeners();
    _onMoveGameObjectDone.RemoveAllListeners();
    _onNoBallOnField.RemoveAllListeners();
    _onActiveBallChanged.RemoveAllListeners();
    _onGameFieldSetupDone.RemoveAllListeners();
}
// The comma expression calls RegisterStaticReset and then yields true, so the bool exists only to
// run that call during static initialisation. Statics of one source file are initialised in order
// of definition, so the events above are constructed before their clearing function is registered.
// The initialiser of a static member counts as class scope, which is why it may name the private
// ClearListeners.
const bool GameplayEvent::resetRegistered_ = (RegisterStaticReset(&GameplayEvent::ClearListeners), true);

// BossEvent
Event<const std::map<BallColor, int>&> BossEvent::_onShootBallEnd;
Event<> BossEvent::_onCharacterTurnStart;
Event<> BossEvent::_onTurnEnd;
Event<> BossEvent::_onBossShootBallStart;
Event<HexCell*> BossEvent::_onBossDestroyBall;
Event<> BossEvent::_onBossActionStart;
Event<> BossEvent::_onBossActionEnd;
Event<> BossEvent::_onBossRage;
Event<const std::vector<Effect*>&> BossEvent::_onBossSkillBuff;
Event<> BossEvent::_onPlayerShootBallStart;
Event<> BossEvent::_onPlayerShootBallEnd;
Event<> BossEvent::_onPlayerActionStart;
Event<> BossEvent::_onPlayerActionEnd;
Event<const std::map<EffectType, int>&> BossEvent::_onPlayerReceiveEffect;
Event<const std::map<EffectType, int>&> BossEvent::_onBossReceiveEffect;
// The list holds physical damage first, then elemental, and the second argument is the attacker's
// element: {12, 5} with ElementType::Fire means 12 physical and 5 elemental damage from a Fire
// attacker.
Event<const std::vector<float>&, ElementType> BossEvent::_onPlayerAttack;
Event<const std::vector<float>&, ElementType> BossEvent::_onBossAttack;
Event<> BossEvent::_onPlayerHurt;
Event<> BossEvent::_onBossHurt;
// Separate from GameplayEvent::_onGameWin despite the same name: a listener on one is not called
// when the other is raised.
Event<> BossEvent::_onGameWin;
Event<SkillSO*> BossEvent::_onPlayerActivateSkill;
Event<float> BossEvent::_onPlayerSkillLand;
Event<> BossEvent::_onPlayerTakeDotDamage;
Event<int> BossEvent::_onPlayerRegenMana;
Event<int> BossEvent::_onBossRegenMana;
Event<int> BossEvent::_onPlayerHeal;
Event<int> BossEvent::_onBossHeal;
Event<float> BossEvent::_onPlayerUseHealSkill;
Event<> BossEvent::_onPlayerUseFreezeSkill;
Event<> BossEvent::_onTryAgain;
Event<> BossEvent::_onBossDead;
// This removes listeners only; the events themselves stay usable, so an object that outlives a
// reset must subscribe again to hear them.
void BossEvent::ClearListeners() {
    _onShootBallEnd.RemoveAllListeners();
    _onCharacterTurnStart.RemoveAllListeners();
    _onTurnEnd.RemoveAllListeners();
    _onBossShootBallStart.RemoveAllListeners();
    _onBossDestroyBall.RemoveAllListeners();
    _onBossActionStart.RemoveAllListeners();
    _onBossActionEnd.RemoveAllListeners();
    _onBossRage.RemoveAllListeners();
    _onBossSkillBuff.RemoveAllListeners();
    _onPlayerShootBallStart.RemoveAllListeners();
    _onPlayerShootBallEnd.RemoveAllListeners();
    _onPlayerActionStart.RemoveAllListeners();
    _onPlayerActionEnd.RemoveAllListeners();
    _onPlayerReceiveEffect.RemoveAllListeners();
    _onBossReceiveEffect.RemoveAllListeners();
    _onPlayerAttack.RemoveAllListeners();
    _onBossAttack.RemoveAllListeners();
    _onPlayerHurt.RemoveAllListeners();
    _onBossHurt.RemoveAllListeners();
    _onGameWin.RemoveAllListeners();
    _onPlayerActivateSkill.RemoveAllListeners();
    _onPlayerSkillLand.RemoveAllListeners();
    _onPlayerTakeDotDamage.RemoveAllListeners();
    _onPlayerRegenMana.RemoveAllListeners();
    _onBossRegenMana.RemoveAllListeners();
    _onPlayerHeal.RemoveAllListeners();
    _onBossHeal.RemoveAllListeners();
    _onPlayerUseHealSkill.RemoveAllListeners();
    _onPlayerUseFreezeSkill.RemoveAllListeners();
    _onTryAgain.RemoveAllListeners();
    _onBossDead.RemoveAllListeners();
}
const bool BossEvent::resetRegistered_ = (RegisterStaticReset(&BossEvent::ClearListeners), true);

// BossUIEvent
Event<const std::vector<Effect*>&> BossUIEvent::_onPlayerUpdateEffects;
// The effect list is passed by reference and belongs to the raiser, so a listener that redraws
// later must copy it rather than keep the reference.
Event<const std::vector<Effect*>&> BossUIEvent::_onBossUpdateEffects;
// The SetUp and Update events share one float payload, so the compiler will not notice a listener
// attached to the wrong one of a pair.
Event<float> BossUIEvent::_onPlayerHealthSetUp;
Event<float> BossUIEvent::_onPlayerHealthUpdate;
Event<float> BossUIEvent::_onPlayerShieldSetUp;
Event<float> BossUIEvent::_onPlayerShieldUpdate;
Event<float> BossUIEvent::_onPlayerManaSetUp;
Event<float> BossUIEvent::_onPlayerManaUpdate;
Event<float> BossUIEvent::_onBossHealthSetUp;
Event<float> BossUIEvent::_onBossHealthUpdate;
Event<float> BossUIEvent::_onBossShieldSetUp;
Event<float> BossUIEvent::_onBossShieldUpdate;
Event<float> BossUIEvent::_onBossManaSetUp;
Event<float> BossUIEvent::_onBossManaUpdate;
Event<const std::vector<SkillSO*>&> BossUIEvent::_onPlayerSkillUISetup;
Event<SkillSO*> BossUIEvent::_onPlayerFinishSkill;
Event<> BossUIEvent::_onPlayerHealActivated;
Event<> BossUIEvent::_onPlayerHealSkillActivated;
Event<> BossUIEvent::_onBossHealActivated;
Event<> BossUIEvent::_onBossHealSkillActivated;
// Player and boss displays share this channel, so both sides lose their listeners together; there
// is no way to clear just one of them.
void BossUIEvent::ClearListeners() {
    _onPlayerUpdateEffects.RemoveAllListeners();
    _onBossUpdateEffects.RemoveAllListeners();
    _onPlayerHealthSetUp.RemoveAllListeners();
    _onPlayerHealthUpdate.RemoveAllListeners();
    _onPlayerShieldSetUp.RemoveAllListeners();
    _onPlayerShieldUpdate.RemoveAllListeners();
    _onPlayerManaSetUp.RemoveAllListeners();
    _onPlayerManaUpdate.RemoveAllListeners();
    _onBossHealthSetUp.RemoveAllListeners();
    _onBossHealthUpdate.RemoveAllListeners();
    _onBossShieldSetUp.RemoveAllListeners();
    _onBossShieldUpdate.RemoveAllListeners();
    _onBossManaSetUp.RemoveAllListeners();
    _onBossManaUpdate.RemoveAllListeners();
    _onPlayerSkillUISetup.RemoveAllListeners();
    _onPlayerFinishSkill.RemoveAllListeners();
    _onPlayerHealActivated.RemoveAllListeners();
    _onPlayerHealSkillActivated.RemoveAllListeners();
    _onBossHealActivated.RemoveAllListeners();
    _onBossHealSkillActivated.RemoveAllListeners();
}
// ClearListeners can be passed as a plain function pointer because it is a static member and needs
// no object.
const bool BossUIEvent::resetRegistered_ = (RegisterStaticReset(&BossUIEvent::ClearListeners), true);

// PlayerEvent
Event<const std::vector<Ball*>&> PlayerEvent::_onBallAreaDestroyed;
// Even a channel with one event has its own clear function and registration, so an event added
// later needs only another line here to be covered by the reset.
void PlayerEvent::ClearListeners() {
    _onBallAreaDestroyed.RemoveAllListeners();
}
const bool PlayerEvent::resetRegistered_ = (RegisterStaticReset(&PlayerEvent::ClearListeners), true);

// HelperEvent
Event<HelperBtn*> HelperEvent::_onHelperActivated;
// Has no payload, so a listener that must know which booster ended has to remember the button it
// got from _onHelperActivated.
Event<> HelperEvent::_onHelperDeactivated;
Event<Ball*> HelperEvent::_onHelperBallCollided;
Event<> HelperEvent::_onHelperBallShooted;
Event<Ball*> HelperEvent::_onHelperBallGenerated;
Event<> HelperEvent::_onAllHelperTargetDestroyed;
void HelperEvent::ClearListeners() {
    _onHelperActivated.RemoveAllListeners();
    _onHelperDeactivated.RemoveAllListeners();
    _onHelperBallCollided.RemoveAllListeners();
    _onHelperBallShooted.RemoveAllListeners();
    _onHelperBallGenerated.RemoveAllListeners();
    _onAllHelperTargetDestroyed.RemoveAllListeners();
}
const bool HelperEvent::resetRegistered_ = (RegisterStaticReset(&HelperEvent::ClearListeners), true);

// UIEvent
Event<> UIEvent::_onClickLevelStart;
Event<> UIEvent::_onClickPause;
Event<> UIEvent::_onClickResume;
Event<> UIEvent::_onClickRestart;
Event<> UIEvent::_onClickReturnToMainMenu;
Event<> UIEvent::_onCurrencyChanged;
Event<int> UIEvent::_onClaimDailyReward;
Event<int> UIEvent::_onChangeMenuTab;
Event<> UIEvent::_onNewDay;
// The equipment id is a reference that may be bound to a temporary string, which dies once the
// raise is over; store a copy, not the reference.
Event<const std::string&> UIEvent::_onUpdateEquipment;
Event<const std::string&> UIEvent::_onOpenEquipmentPopup;
Event<const std::string&, EquipmentType> UIEvent::_onEquipedEquipment;
Event<const std::string&, int> UIEvent::_onUpgradeEquipment;
Event<> UIEvent::_onUpdatePlayerMirroring;
void UIEvent::ClearListeners() {
    _onClickLevelStart.RemoveAllListeners();
    _onClickPause.RemoveAllListeners();
    _onClickResume.RemoveAllListeners();
    _onClickRestart.RemoveAllListeners();
    _onClickReturnToMainMenu.RemoveAllListeners();
    _onCurrencyChanged.RemoveAllListeners();
    _onClaimDailyReward.RemoveAllListeners();
    _onChangeMenuTab.RemoveAllListeners();
    _onNewDay.RemoveAllListeners();
    _onUpdateEquipment.RemoveAllListeners();
    _onOpenEquipmentPopup.RemoveAllListeners();
    _onEquipedEquipment.RemoveAllListeners();
    _onUpgradeEquipment.RemoveAllListeners();
    _onUpdatePlayerMirroring.RemoveAllListeners();
}
const bool UIEvent::resetRegistered_ = (RegisterStaticReset(&UIEvent::ClearListeners), true);

// AchievementEvent
Event<AchievementType, int> AchievementEvent::_onUpdateAchievement;
Event<int> AchievementEvent::_onClaimAchievementReward;
// Takes the same argument types as _onUpdateAchievement, so mixing up the two compiles without
// complaint.
Event<AchievementType, int> AchievementEvent::_onChangeAchievementData;
void AchievementEvent::ClearListeners() {
    _onUpdateAchievement.RemoveAllListeners();
    _onClaimAchievementReward.RemoveAllListeners();
    _onChangeAchievementData.RemoveAllListeners();
}
const bool AchievementEvent::resetRegistered_ =
    (RegisterStaticReset(&AchievementEvent::ClearListeners), true);

// DailyMissionEvent
Event<DailyMissionType, int> DailyMissionEvent::_onUpdateMissionData;
// Carries the id of one mission, while the next event needs no argument because it claims the
// single bonus for all missions.
Event<int> DailyMissionEvent::_onClaimMissionReward;
Event<> DailyMissionEvent::_onClaimDailyMissionReward;
void DailyMissionEvent::ClearListeners() {
    _onUpdateMissionData.RemoveAllListeners();
    _onClaimMissionReward.RemoveAllListeners();
    _onClaimDailyMissionReward.RemoveAllListeners();
}
const bool DailyMissionEvent::resetRegistered_ =
    (RegisterStaticReset(&DailyMissionEvent::ClearListeners), true);

// SkinEvent
Event<> SkinEvent::_onNewSkinEquip;
void SkinEvent::ClearListeners() {
    _onNewSkinEquip.RemoveAllListeners();
}
// Registrations run in the order of this file, but each clearing function touches only its own
// channel, so their order does not matter.
const bool SkinEvent::resetRegistered_ = (RegisterStaticReset(&SkinEvent::ClearListeners), true);

}  // namespace hexfall
