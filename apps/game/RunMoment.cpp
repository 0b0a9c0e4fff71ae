#include "apps/game/RunMoment.h"
#include "src/core/data/StartPerkCard.h"
#include "src/items/HeroInfoPanelController.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/run/GameModeController.h"
#include "src/hud/map/Map.h"
#include "src/effects/fog/FogOfWar.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "apps/game/ChestEventToday.h"
#include "apps/game/EventBoard.h"
#include "src/backend/startup/LoginController.h"
#include "apps/game/MenuFriends.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/DeviceSettings.h"
#include "engine/ui/Layouts.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "src/core/data/CastProjectileData.h"
#include "src/core/data/InventoryItems.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/RandomVendorDefinition.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/events/GameEventChestIntroPopup.h"
#include "src/events/GameEvent.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GameEventsSystem.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/survival/SurvivalModeMobsSpawner.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/modes/tournament/TournamentEndWindowController.h"
#include "src/modes/training/TrainingModeLevelController.h"
#include "src/modes/training/TrainingModeMobsSpawner.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/modes/trials/TrialsModeWindow.h"
#include "src/run/GameStartController.h"
#include "src/run/GameStartEvents.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/modes/timemode/TimeModeTimerUI.h"
#include "src/heroes/HeroPowerUpPanel.h"
#include "src/heroes/HeroUnlockPanel.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesPanel.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/screen/HeroPerkUpgradePanel.h"
#include "src/hud/CameraController.h"
#include "src/hud/map/MapController.h"
#include "src/hud/EndGamePanel.h"
#include "src/hud/EndTaskPanel.h"
#include "src/hud/BossStatisticController.h"
#include "src/hud/ObjectiveDoneAnim.h"
#include "src/hud/ProgressPanel.h"
#include "src/progression/RewardsTable.h"
#include "src/offers/PigBankController.h"
#include "src/offers/PigBankEndGameWindow.h"
#include "src/offers/PigBankEvents.h"
#include "src/items/ApplyItemsTutorial.h"
#include "src/items/CharacterWindow.h"
#include "src/items/Inventory.h"
#include "src/items/InventoryController.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemsController.h"
#include "src/items/usable/ItemController.h"
#include "src/items/usable/StealFromTraderItemController.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/data/ItemsMap.h"
#include "src/items/info/ItemInfoEvents.h"
#include "src/items/upgrade/ItemBreakdownSlot.h"
#include "src/items/upgrade/ItemUpgradePanel.h"
#include "src/items/upgrade/ItemsBreakdownList.h"
#include "src/items/SelectHeroController.h"
#include "src/run/hub/ObeliskController.h"
#include "src/run/LevelController.h"
#include "src/run/LevelCreateController.h"
#include "src/run/PortalStone.h"
#include "src/run/level/LifeCountMission.h"
#include "src/run/level/MissionController.h"
#include "src/run/level/TimeMission.h"
#include "src/run/hub/PortalToLevel.h"
#include "src/perks/HeroPerkMonkAstralDouble.h"
#include "src/perks/HeroPerkRobotTurret.h"
#include "src/perks/RobotTurret.h"
#include "src/perks/HeroPerkWitchBroom.h"
#include "src/perks/HeroPerkWitchSpiders.h"
#include "src/perks/PirateLuckEvents.h"
#include "src/perks/PirateLuckPanel.h"
#include "src/perks/PirateMortalShot.h"
#include "src/perks/PiratePistol.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/hud/ActionBarSlotController.h"
#include "src/hud/FireButton.h"
#include "src/hud/SlotController.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/skills/core/SpellTabController.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"
#include "src/hud/PhotonStatisticPanel.h"
#include "src/hud/PhotonStatisticRow.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/PortalStonesMap.h"
#include "src/core/pools/PoolsManager.h"
#include "src/run/hub/PortalMasterDialogueController.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/ui/DialogueWindowController.h"
#include "src/dungeon/hostages/HostageCageController.h"
#include "src/dungeon/TimerTrigger.h"
#include "src/dungeon/Trigger.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/objects/FireFloor.h"
#include "src/dungeon/objects/FireFloorCell.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/run/LevelProgressSave.h"
#include "src/player/ScrollsController.h"
#include "src/hud/PausePanel.h"
#include "src/hud/PlayersPanel.h"
#include "src/hud/WaveTimer.h"
#include "src/ui/gamepad/GamepadHelpPanelController.h"
#include "engine/Template.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelChestTemplates.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/dungeon/npcs/AngelEvents.h"
#include "src/perks/LevelupButtonController.h"
#include "src/ui/npc/GirlPanel.h"
#include "src/ui/IfritPanel.h"
#include "src/ui/npc/BlessingPanel.h"
#include "src/dungeon/objects/ChestLevel.h"
#include "src/dungeon/objects/EnergySphere.h"
#include "src/dungeon/objects/EnergySphereSpawner.h"
#include "src/dungeon/ores/GoldOre.h"
#include "src/dungeon/ores/OreTemplates.h"
#include "src/dungeon/props/BrokenObject.h"
#include "src/dungeon/props/DestroyableObject.h"
#include "src/dungeon/props/DestroyingController.h"
#include "src/dungeon/props/PropTemplates.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "engine/bt/BehaviourTree.h"
#include "src/player/health/HealthEvents.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/hud/RevivePanel.h"
#include "src/hud/StartLvlTooltipController.h"
#include "src/mobs/DefilerFeature.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobai/bomb/BombBotController.h"
#include "src/mobai/meteor/MeteorZoneController.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossCooldownText.h"
#include "src/mobskills/MobMeteor.h"
#include "src/mobskills/SpiderInviseController.h"
#include "src/mobskills/SpiderWebController.h"
#include "src/mobskills/MobSkillKamikadze.h"
#include "src/mobskills/MobSkillLaserCrosses.h"
#include "src/mobskills/MobSkills.h"
#include "src/mobskills/MobSkillDeathRay.h"
#include "src/mobskills/SandWizardBossBats.h"
#include "src/mobskills/TankBossTurretsController.h"
#include "src/mobskills/MobSkillCastProjectileShape.h"
#include "src/mobskills/MobSkillMeteor.h"
#include "src/mobskills/MobsProjectiles.h"
#include "src/mobskills/MobsVoids.h"
#include "src/settings/GameQualityController.h"
#include "src/skills/projectiles/ProjectileShape.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/HeroEmoji.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/hero/SummonCreatureController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/battlepass/BattlePassBuyPanel.h"
#include "src/progression/battlepass/ExplorerPassFinishWindow.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/progression/battlepass/BattlePassTabs.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/progression/battlepass/SkipTierPanel.h"
#include "src/run/GameModeType.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/EventsQuestsPanel.h"
#include "src/progression/quests/SeasonQuestData.h"
#include "src/progression/quests/SeasonQuestsConfig.h"
#include "src/progression/StatisticPanel.h"
#include "src/progression/WorldsData.h"
#include "src/progression/endofrun/ProgressUnlockPanel.h"
#include "src/progression/endofrun/StatisticInfoPanelController.h"
#include "src/run/GameManager.h"
#include "src/hud/HUDManager.h"
#include "src/dungeon/traders/DarkTraderController.h"
#include "src/core/data/Card.h"
#include "src/core/data/CardsDataBase.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/heroes/atlas/CardsPanelController.h"
#include "src/ui/gamepad/AtlasWindowGamepadController.h"
#include "src/dungeon/traders/RandomVendorController.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/dungeon/traders/TraderPanelController.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/shop/GoldController.h"
#include "src/offers/DailyOffersController.h"
#include "src/run/SceneChanger.h"
#include "src/core/data/SkillDescription.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/rays/RayController.h"
#include "src/skills/attackobjects/AlertZoneController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/PackedFloat.h"
#include "src/ui/widgets/ContextMenu.h"
#include "src/ui/widgets/SButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsButton.h"
#include "src/events/GameEventEndGamePanel.h"
#include "src/events/GameEventsListPanel.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/events/QuestsEventQuestsPanel.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/devtools/cheats/CheatPanelPages.h"
#include "src/devtools/console/ConsolePanelController.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/events/QuestsGameEventPanel.h"
#include "src/eventmodes/miner/EventController.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/eventmodes/miner/MinerGameEventPanel.h"
#include "src/eventmodes/miner/StartEventPanel.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/ActiveGameEventsRecord.h"
#include "src/events/GameEventFinishPanel.h"
#include "src/events/GameEventLeaderboardPanel.h"
#include "src/events/GameEventLeaderboardSlot.h"
#include "src/events/GameEventPanel.h"
#include "src/events/GameEventServerFinishPlay.h"
#include "src/events/GameEventShopPanel.h"
#include "src/events/GameEventShopSpecialOffers.h"
#include "src/events/GameEventStartPlayPanel.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEvent.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GameEventsSystem.h"
#include "src/run/GameModeEvents.h"
#include "src/core/time/TimeManager.h"
#include "src/hud/ContinuePlayPanel.h"
#include "src/offers/GoldOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/ui/offers/HeroUnlockOfferPanel.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/ChestItemInfo.h"
#include "src/shop/chests/LevelChestPanel.h"
#include "src/shop/chests/OpenChestPanel.h"
#include "src/ui/offers/FirstPurchaseBonusWindow.h"
#include "src/ui/offers/GoldOfferWindow.h"
#include "src/ui/offers/NinjaPackOfferPanel.h"
#include "src/ui/offers/OfferButton.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/offers/PigBankWindow.h"
#include "src/ui/offers/PopupOffersTabs.h"
#include "src/ui/offers/ProgressPackOfferWindow.h"
#include "src/ui/offers/ThreeOffersInOneWindow.h"
#include "src/offers/ThreeOffersInOne.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/ui/FriendRequestSlot.h"
#include "src/social/ui/FriendsRequests.h"
#include "src/social/ui/FriendSlot.h"
#include "src/social/ui/FriendsButton.h"
#include "src/social/ui/FriendsList.h"
#include "src/social/ui/SocialPanel.h"
#include "src/social/ui/GroupPanel.h"
#include "src/social/ui/GroupPanelController.h"
#include "src/social/ui/OnlinePlayerElementController.h"
#include "src/social/ui/OnlinePlayersPanelController.h"
#include "services/DesktopStore.h"
#include "src/ui/offers/SpetialOfferPanel.h"
#include "src/ui/menu/BottomMenu.h"
#include "src/ui/menu/LeftMenu.h"
#include "src/backend/account/AccountLevel.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/SchemesPanelController.h"
#include "src/heroes/talents/SchemesUIController.h"
#include "src/heroes/talents/TalantKinds.h"
#include "engine/ui/Tooltip.h"
#include "src/heroes/talents/TalantItemController.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/heroes/talents/TalentsPanel.h"
#include "src/dungeon/objects/GuildMasterUIEvent.h"
#include "src/hud/RandomPerkPanel.h"
#include "src/ui/SettingsWindow.h"
#include "src/ui/panels/SelectLanguagePanel.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/ProgressPassPanel.h"
#include "src/progression/LevelRewardsController.h"
#include "src/shop/chests/RewardTooltip.h"
#include "src/ui/menu/WorldProgress.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/account/AccountPanel.h"
#include "src/backend/account/EnergyEvents.h"
#include "src/shop/BuyEnergyPanel.h"
#include "src/shop/DailyRewardsPanel.h"
#include "src/shop/Gold.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/ShopWindow.h"
#include "src/shop/Tokens.h"
#include "src/ui/modes/PlayButton.h"
#include "src/shop/TokensChestSlot.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/modes/GameModePanel.h"
#include "src/ui/modes/ExpeditionModeButton.h"
#include "src/ui/modes/expedition/ExpeditionModePanel.h"
#include "src/ui/modes/expedition/ExpeditionProgress.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/ui/modes/ExpeditionsModeInfo.h"
#include "src/ui/modes/GameModeButton.h"
#include "src/ui/modes/GameEventsPanel.h"
#include "src/ui/modes/TimeModeButton.h"
#include "src/ui/modes/OpenNewModesPanel.h"
#include "src/ui/PlayButtonEvents.h"
#include "src/ui/menu/LoadingPanelController.h"
#include "src/ui/panels/ExitGamePanel.h"
#include "src/ui/panels/PhotonConnectionProblemPanel.h"
#include "src/scenes/MeteorTemplates.h"
#include "src/scenes/TutorialLevel.h"
#include "src/settings/tutorial/TrainingDummyController.h"
#include "src/hud/ScrollOfLibrarianPanelController.h"
#include "src/hud/SkillLevelPanel.h"

namespace {
// A gold offer of 20000 gold announced two hours ago, as its controller announces one.
void AnnounceGoldOffer() {
  core::GlobalEventManager::Get().GetEvent<offers::OnGoldOfferReadyEvent>().Publish(offers::GoldOfferAnnouncement{
      20000, core::TimeManager::GetUtcNow() - engine::TimeSpan::FromHours(2), "GoldOfferIcon", "4.99$"});
}

// A mob's model shows half a second after it comes: moments picture it, or act on it, after that.
bool Appearing(const engine::GameObject* mob) {
  const mobs::MobController* controller = mobs::MobController::GetMobController(mob);
  return controller && controller->isAppearing();
}

// The menu moments that are the pop-up queue's turn of an offer.
const std::map<std::string, offers::PopUpOfferType, std::less<>> QueueTurnOffers = {
    {"offer-hero", offers::PopUpOfferType::heroUnlock},
    {"offer-ninja", offers::PopUpOfferType::ninjaPack},
    {"offer-ninja-copies", offers::PopUpOfferType::ninjaCopiesPack}};
// "progress-pass"'s boss task in the shipped rewards table: world 0's second boss.
constexpr int kPassBossRewardID = 4;
constexpr int kPassBossNumber = 2;
// The "guild-progress" account's points from before its run: with the run's win they pass a level.
constexpr int kGuildPointsWaiting = 200;
// An elite of the first world, and the number of its defiling feature in the feature map.
constexpr const char* kElite = "SkeletonEliteMob";
// The "meteor-volley" bosses: one calls meteors down, the other throws shape volleys.
constexpr const char* kMeteorBoss = "FrostweaverBoss";
constexpr const char* kShapeBoss = "ZulgronnBoss";
// The "fire-floor" pattern (a checkerboard), and a cell its first frame lights.
constexpr std::int32_t kFireFloorPattern = 0;
constexpr int kFireFloorLitCell = 7;
// The "tank-turrets" boss, with its riders.
constexpr const char* kTankBoss = "TankBoss";
// The "laser-crosses" boss, before the arena's middle.
constexpr const char* kLaserWarden = "LaserWardenBoss";
constexpr engine::Vector3 kWardenBeforeMiddle{0, 0, 7.0f};
// The "sand-bats" boss, who sets its bats against the walls round it.
constexpr const char* kSandWizard = "SandWizardBoss";
// The "spider-webs" boss and the webs it stands in, kSpiderWebsApart apart across its path.
constexpr const char* kSpiderBoss = "AnanshiBoss";
constexpr const char* kSpiderWeb = "SpiderWebZone";
constexpr float kSpiderWebsApart = 2.4f;
// The "bomb-bot" mob and the bomb its tree arms it with.
constexpr const char* kBombBot = "BombBotMob";
constexpr const char* kBombBotBomb = "BombBotBomb";
// The application id the hub moment's store friends play.
constexpr std::uint64_t kDesktopAppId = 7001;
// The world "world-mobs" is played in, counted from 0, and where its mobs stand round the hero.
constexpr int kWorldMobsWorld = 2;
// Its boss wards itself and sends kamikazes.
constexpr int kBossImmortalWorld = 3;
constexpr float kKamikazeInView = 3.5f;
constexpr engine::Vector3 kWorldMobsPlaces[] = {{-2.2f, 0, 1.5f}, {-0.9f, 0, 3.2f}, {0.9f, 0, 3.2f}, {2.2f, 0, 1.5f}};
// Where "meteor-volley"'s meteors fall: round the hero, clear of it.
constexpr float kMeteorRing = 3.5f;
// "meteor-rain"'s zones round the hero, clear of it, and what each would hurt.
constexpr engine::Vector3 kRainOffsets[] = {{kMeteorRing, 0, 0}, {-kMeteorRing, 0, 0}, {0, 0, kMeteorRing}};
constexpr int kRainDamage = 10;
// Enough that the hero's shots don't break the shield before it is looked at.
constexpr int kEliteShieldHp = 100000;
constexpr engine::GamepadButton kPadPresses[] = {engine::GamepadButton::DpadDown, engine::GamepadButton::DpadDown,
                                                  engine::GamepadButton::DpadDown, engine::GamepadButton::South};
constexpr int kDefilerFeature = 2;
// The selling perk's share in the sell-asked moment.
constexpr float kSellShare = 0.5f;
// The power-ray moment's ultimate.
constexpr const char* kPowerRay = "PowerRay";
constexpr float kPowerRayReach = 4.5f;  // how far ahead of the hero its elite comes up
// The spell the spell-cast moment learns, and its blast's pooled visual.
constexpr const char* kSpell = "Meteor";
// What the spell book moment's hero learns, one spell of each kind it shows.
constexpr const char* kBookSpells[] = {"Charge", "Illusion", "StoneForm"};
constexpr std::size_t kBookRows = 3;
constexpr const char* kSpellFx = "MeteorFx";
// The fan the spell-fan moment learns; its shots are held once that many fly that far from the hero.
constexpr const char* kFanSpell = "ArcaneFan";
// The ultimate the creature-summoned moment learns and fills the resource for.
constexpr const char* kSummonSpell = "SummonGolem";
constexpr std::size_t kFanShots = 3;
constexpr float kFanAhead = 5.0f;
// The level's main vendor, and enough gold for its dearest product.
constexpr const char* kTrader = "Trader";
constexpr int kTraderGold = 500;
constexpr const char* kThiefTool = "AddThiefTool";
constexpr const char* kWell = "HealWell";
// Where the "portal-stone" stone lies, from the hero: in the camera's view.
constexpr engine::Vector3 kPortalStoneDrop{1.5f, 0, 1.5f};
// The level's hostage cage and where "cage-cinematic" puts it, from the hero: ahead, clear of it.
constexpr const char* kHostageCage = "HostageCage";
constexpr engine::Vector3 kCageAhead{0.0f, 0.0f, 4.0f};
// Where the "sphere-landed" sphere is thrown to, from the hero: in the camera's view.
constexpr engine::Vector3 kSphereDrop{2.5f, 0.0f, 2.0f};
constexpr const char* kRandomVendor = "WanderingGoldsmith";
// Where the "dark-trader" trader stands: before the hero and aside, clear of the hero's figure; and
// the atlas card opened first, so that it has a spell to teach.
constexpr engine::Vector3 kDarkTraderAt{1.5f, 0.0f, 3.0f};
constexpr const char* kDarkTraderCard = "SpellCardFireball";
// The spell cards the librarian-scroll moment's account has opened: more than one choice's cards.
constexpr const char* kLibrarianCards[] = {"SpellCardFireball", "SpellCardFrostNova", "SpellCardChainLightning", "SpellCardMeteor"};
// Where the hero sees the hub's three level portals.
constexpr engine::Vector3 kHubPortalsView{0.0f, 0.0f, 9.0f};
constexpr engine::Vector3 kObeliskView{2.5f, 0.0f, -14.0f};
// Where "portal-master"'s hero stands, from the portal master: before him, his stone's portal in view.
constexpr engine::Vector3 kPortalMasterView{-1.0f, 0.0f, -3.0f};
constexpr int kHubPortals = 3;
constexpr const char* kBossChest = "BossChest";
constexpr const char* kFrozenChest = "FrozenChest";
constexpr const char* kFrozenKey = "FrozenKey";
// The tokens a run brought back to the menu's token chests.
constexpr int kRunTokens = 23;
// Mobs standing in the "mobs-fight" look, and how far from them the hero keeps.
constexpr std::size_t kMobsStanding = 2;
constexpr float kBesideThePack = 3.0f;
// Where the "scroll-found" scroll lies: ahead and to the side of the hero, out of its reach.
constexpr float kScrollAside = 2.5f;
// Where the "girl-and-ifrit" characters stand before the hero, clear of their touch areas.
constexpr engine::Vector3 kGirlAt{-2.5f, 0.0f, 3.0f};
constexpr engine::Vector3 kIfritAt{2.8f, 0.0f, 3.2f};
// Where the "ore-mining" ore stands: within the pick's reach of the hero, in the camera's view.
constexpr float kOreAside = 1.8f;
// Where "jinn-standing" puts its two jinns, from the hero, and the numbers they take.
constexpr float kJinnAside = 2.0f;
constexpr float kJinnAhead = 4.0f;
// The training dummy's place before the hero, and the hits it takes.
constexpr engine::Vector3 kDummyAt{-2.5f, 0.0f, 3.5f};
constexpr int kDummyFirstHit = 40;
constexpr int kDummySecondHit = 35;
constexpr float kDummyShownAfter = 2.0f;
// "missions-running"'s lives and seconds to hold out; they start once the arrival's messages are gone.
constexpr int kMomentLives = 3;
constexpr float kMomentHoldOut = 90.0f;
constexpr float kMomentMissionsAfter = 5.0f;
constexpr int kMomentJinnNumber = 90;
// Where the "powerups-lying" power-ups lie: in a row ahead of the hero, beyond their reach.
constexpr std::size_t kPowerupsShown = 3;
constexpr float kPowerupSpacing = 3.0f;
constexpr float kPowerupsAhead = 3.5f;
// The "leap-alert" landing ring: ahead of the hero, at the leap boss's hit radius.
constexpr float kLeapRingAhead = 5.0f;
constexpr float kLeapHitRadius = 3.0f;
// Where the "prop-breaking" props stand before the hero, and the blast that reaches the barrel alone.
constexpr float kPropAside = 2.2f;
constexpr float kPropAhead = 2.5f;
constexpr float kPropBlastRadius = 1.5f;
constexpr float kPropBlastForce = 200.0f;
// The props' world: the one the moments play in.
constexpr const char* kPropWorld = "Crypt";
// How long the hub's fader stays clear before "disband-asked" asks.
constexpr float kClearSeconds = 1.0f;
// The boss score moment's grade, and the boss whose task the reward banner shows.
constexpr int kBossScoreStars = 2;
constexpr int kRewardBoss = 2;
// The task-complete banner's slide has unfolded and settled by then, and folds away later.
constexpr float kBannerSettledSeconds = 0.6f;

// The level of the world's first hero-level objective, or 0.
int FirstObjectiveLevel() {
  for (const core::ProgressReward& objective : dungeon::DungeonScene::CurrentLevelMap().objectives) {
    if (objective.task.taskType == core::Task::TaskType::heroLevel) return objective.task.value;
  }
  return 0;
}

// Presses the social screen's button at the path (under its frame) if it shows.
void PressSocial(const std::string& path) {
  engine::GameObject* menu = engine::GameObject::Find("MainMenu");
  engine::Transform* at = menu ? menu->transform().Find("SafeArea/SocialPanel/Frame/" + path) : nullptr;
  auto* button = at && at->gameObject().activeInHierarchy() ? at->gameObject().GetComponent<engine::Button>() : nullptr;
  if (button) button->Press();
}
// The "mob-shots" fan: its side shots pass the hero and fly on, slowed and kept long enough that
// the frames before the picture (a third of a second each on a loaded machine) leave them in flight.
constexpr float kVolleySpread = 25.0f;
constexpr float kVolleySlowdown = -10.0f;
constexpr float kVolleyLifetimeOffset = 30.0f;

// The button's click, once, as soon as the button shows.
void PressOnce(ui::SButton& button, bool& pressed) {
  if (pressed || !button.gameObject().activeInHierarchy()) return;
  pressed = true;
  if (auto* clickable = button.gameObject().GetComponent<engine::Button>()) clickable->Press();
}

// The hero the "pirate-shot" moment plays, and where its target stands: aside, so that the shot
// crosses the screen. The shot flies on the room's clock, which no time scale slows: the moment
// has it crawl from the muzzle and holds it once it is clear of the hero, so even a frame of over
// a second on a loaded machine cannot carry it past the held stretch into the elite.
constexpr const char* kPirate = "tkPirate";
const engine::Vector3 kPistolTarget(2.5f, 0, 6.0f);
constexpr float kShotCrawlSpeed = 2.0f;
constexpr float kShotHeldAfter = 2.5f;
constexpr float kShotCrawlLifetime = 60.0f;

// The hero the "monk-double" moment plays, and where the mob its double strikes stands.
constexpr const char* kMonk = "tkMonk";
const engine::Vector3 kDoubleTarget(3.0f, 0, 5.0f);
// The "witch-perks" hero, and her spiders' elite: out of the battle distance, so she rides.
constexpr const char* kWitch = "tkWitch";
const engine::Vector3 kSpidersTarget(6.0f, 0, 42.0f);

// The hero the "robot-turret" moment plays, and where the elite its turret shoots stands.
constexpr const char* kRobot = "tkRobot";
const engine::Vector3 kTurretTarget(4.0f, 0, 6.0f);

// Before the run makes its hero: that hero, owned and current, strong enough for its first perk
// (the Pirate's mortal shot, the Monk's astral double) or for both.
void PlayForItsFirstPerk(const char* heroName, bool bothPerks = false) {
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!roster || !roster->isLoaded()) {
    engine::Log::Error(std::string("moment: no hero roster to play ") + heroName + " from");
    return;
  }
  if (run::GameManager::Get().GetCurrentPlayer()) engine::Log::Error("moment: the run's hero is made already");
  roster->CheckHeroControllerAndOpenHero(heroName);
  roster->SetCurrentHero(heroName);
  player::HeroData* hero = roster->GetCurrentHeroData();
  if (hero && hero->config) hero->powerLevel = std::max(hero->powerLevel, roster->GetPerk1UnlockLevel(*hero->config));
  if (hero && bothPerks) hero->powerLevel = std::max(hero->powerLevel, roster->GetPerk2UnlockLevel());
}

// The current hero's stored power where the run's guaranteed share alone reaches the level its
// first perk unlocks at.
void NearTheFirstPerk() {
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  player::HeroData* hero = roster ? roster->GetCurrentHeroData() : nullptr;
  if (!hero || !hero->config) return;
  hero->powerLevel = std::max(roster->GetPerk1UnlockLevel(*hero->config) - 1, 0);
  hero->power = std::max(roster->GetPowerToNextLevel(hero->powerLevel) - roster->GetPowerGuarantedValue(), 0);
}

// What the boss kill that passes a world does: the next world opens, and the menu may switch to it.
void OpenNextWorld() {
  core::WorldsData::SetWorldNumber(core::WorldsData::GetWorldNumber() + 1);
  core::WorldsData::SetCanSwitchToNextMap(1);
}

// The hero's player uses a spell book from the slot bar: its choice opens.
void UseSpellBook() {
  items::InventoryController* inventory = items::InventoryController::Get();
  if (!inventory) return;
  for (const core::InventoryItem& asset : core::InventoryItems::Get().inventoryItems) {
    if (asset.itemType != core::InventoryItem::ItemType::book || !asset.gameEffect) continue;
    auto item = std::make_shared<core::InventoryItem>(asset);
    inventory->AddItem(item);
    const auto& row = inventory->GetSlotItems();
    const auto slot = std::find(row.begin(), row.end(), item);
    if (slot != row.end()) inventory->UseSlot(static_cast<int>(slot - row.begin()));
    return;
  }
  engine::Log::Error("moment: no spell book among the inventory items");
}

// The hero takes the selling perk and the first priced usable item, and asks to sell it.
void AskToSell(engine::GameObject& hero) {
  items::InventoryController* inventory = items::InventoryController::Get();
  auto* perks = hero.GetComponent<player::PlayerPerks>();
  if (!inventory || !perks) return;
  perks->AddPerk(player::PerkType::sell_item, kSellShare, true);
  for (const core::InventoryItem& asset : core::InventoryItems::Get().inventoryItems) {
    if (asset.UIItemSlot.price == 0 || !asset.gameEffect) continue;
    auto item = std::make_shared<core::InventoryItem>(asset);
    inventory->AddItem(item);
    const auto& row = inventory->GetSlotItems();
    const auto slot = std::find(row.begin(), row.end(), item);
    if (slot != row.end()) inventory->SellItemOnSlot(static_cast<int>(slot - row.begin()));
    return;
  }
}
// As the player does: the left bar's pass button opens the pass window.
// The moment shows the window itself: the season's own pop-up of the buy panel counts as seen.
void PressBattlePassButton() {
  backend::NetworkPrefs::SetInt(progression::BattlePassPanel::kBuyShowedByTimeKey, progression::BattlePassData::GetBattlePassSeasonNumber());
  progression::BattlePassButton* button = progression::BattlePassButton::Get();
  engine::Transform* content = button ? button->transform().Find("content") : nullptr;
  if (content) content->gameObject().GetComponent<engine::Button>()->Press();
}
}  // namespace

// The collision check takes a jump for a pass through walls: it restarts from the new place.
engine::Vector3 RunMoment::BesideInFightRoom(engine::Vector3 point) const {
  engine::Vector3 inwards = fightRoom_->GetCenterOfRoom() - point;
  inwards.y = 0;
  inwards = glm::length(inwards) > 0.1f ? glm::normalize(inwards) : engine::Vector3(0, 0, -1);
  return point + inwards * kBesideThePack;
}

void RunMoment::JumpTo(engine::GameObject& hero, engine::Vector3 position) {
  auto* collisions = hero.GetComponent<player::PlayerColisions>();
  const bool checking = collisions && collisions->enabled();
  if (checking) collisions->set_enabled(false);
  // A bot's navigation agent would put it back where it walked.
  if (auto* agent = hero.GetComponent<engine::NavMeshAgent>(); agent && agent->enabled()) {
    agent->Warp(position);
  } else {
    hero.transform().set_position(position);
  }
  if (checking) collisions->set_enabled(true);
}

void RunMoment::BeforeRun(std::string_view moment) {
  if (moment == "hub-party-slots") {
    // The desktop build's store: two friends play this game, one another game, one none.
    services::DesktopStore& store = services::DesktopStore::Get();
    store.SetInitialized(true);
    store.SetPersonaName("Ann");
    store.SetAppId(kDesktopAppId);
    store.SetFriends({{11, "Bob", kDesktopAppId}, {12, "Cid", kDesktopAppId}, {13, "Dan", 0}, {14, "Eve", 999}});
  }
  if (moment == "world-mobs") core::WorldsData::SetWorldNumber(kWorldMobsWorld);
  if (moment == "boss-immortal") core::WorldsData::SetWorldNumber(kBossImmortalWorld);
  if (moment == "world-tasks") {
    // The second world opened and its first task recorded by the pass.
    core::WorldsData::SetWorldNumber(1);
    const std::vector<core::ProgressReward> tasks = hud::ProgressPanel::WorldTasks(core::RewardsTable::Get(), 1);
    if (!tasks.empty()) backend::NetworkPrefs::SetInt(core::RewardsTable::GetPrefix() + std::to_string(tasks.front().ID), 1);
  }
  if (moment == "portal-master") {
    // Freed in an earlier run and met once.
    try {
      backend::NetworkPrefs::SetInt("hostage_" + core::PortalStonesMap::Get().hostagePortalMaster, 1);
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("portal-master: no portal stones: ") + error.what());
    }
    backend::NetworkPrefs::SetInt(run::PortalMasterDialogueController::kFirstDialogueKey, 1);
  }
}

bool RunMoment::InMenuTutorial(std::string_view moment) { return moment == "menu-tutorial-equip"; }

bool RunMoment::Known(std::string_view moment) {
  return std::find(kMoments.begin(), kMoments.end(), moment) != kMoments.end();
}

std::string RunMoment::KnownList() {
  std::string list;
  for (std::string_view moment : kMoments) {
    if (!list.empty()) list += ", ";
    list += moment;
  }
  return list;
}

void RunMoment::Start(const std::string& moment, bool levelShown) {
  RunMoment& started = engine::GameObject::Create("RunMoment").AddComponent<RunMoment>();
  started.moment_ = moment;
  started.loadingFaded_ = levelShown;
  if (moment == "pirate-shot") PlayForItsFirstPerk(kPirate);
  if (moment == "monk-double") PlayForItsFirstPerk(kMonk);
  if (moment == "robot-turret") PlayForItsFirstPerk(kRobot, true);
  if (moment == "witch-perks") PlayForItsFirstPerk(kWitch, true);
  if (moment == "chest-event") started.gameObject().AddComponent<ChestEventToday>();
  // The name was entered in an earlier launch: the menu's tutorial goes on to the hero button.
  if (InMenuTutorial(moment)) backend::NetworkPrefs::SetInt("NicknameChangedTutorial", 1);
  if (moment == "disband-asked" || moment == "guild-master") {
    started.subs_.Add<run::OnScreenChangerFadeOutEvent>(&started, &RunMoment::OnRevealed);
  }
  if (moment.starts_with("offer-") || moment == "quests-tab" || moment == "battle-pass" || moment == "pass-track" || moment == "pass-buy" || moment == "explorer-end" || moment == "tier-skip" || moment == "apply-items" || moment == "talent-reveal" || moment == "guild-talents" || moment == "hero-unlocked" || moment == "heroes-panel" || moment == "guild-schemes" || moment == "perk-upgrade" || moment == "atlas-open" || moment == "modes-info" || moment == "modes-panel" || moment == "expedition-panel" || moment == "event-line" || moment == "event-quests" || moment == "settings-open" || moment == "item-upgrade" || moment == "pig-bank-window" || moment == "rewards-window" || moment == "events-list" || moment == "event-start" || moment == "heroic-pass" ||
      moment == "pad-help" || moment == "character-window" || moment == "chest-opening" || moment == "shop-chests" || moment == "daily-deals" || InMenuTutorial(moment) ||
      moment == "daily-rewards" || moment == "token-chests" || moment == "energy-panel" || moment == "level-map" ||
      moment == "loading-world" || moment == "exit-asked" || moment == "connection-lost" ||
      !MenuFriends::For(moment).empty()) {
    started.subs_.Add<offers::OnGoldOfferFirstShowCheckedEvent>(&started, &RunMoment::OnFirstShowsChecked);
  }
  if (moment == "EventLeaderboard") {
    started.subs_.Add<offers::OnGoldOfferFirstShowCheckedEvent>(&started, &RunMoment::OnFirstShowsChecked);
  }
  if (moment == "progress-pass" || moment == "reward-tooltip" || moment == "time-mode" || moment == "win-streak-pass" ||
      moment == "last-stand" || moment == "survival-arena" || moment == "event-party" || moment == "EventResults" ||
      moment == "event-shop" || moment == "quests-event" || moment == "miner-board" || moment == "trials-window" ||
      moment == "training-yard" || moment == "tournament-waves" || moment == "mode-unlocked" || moment == "trials-run" ||
      (IsModeEnd(moment) && moment != "expedition-end")) {
    started.subs_.Add<offers::OnGoldOfferFirstShowCheckedEvent>(&started, &RunMoment::OnFirstShowsChecked);
  }
}

void RunMoment::HandGameServer(server::GameServer* gameServer) {
  if (RunMoment* moment = engine::FindObjectOfType<RunMoment>()) moment->gameServer_ = gameServer;
}

// Lasts however fast the frames go: until what it brings is up.
bool RunMoment::PlayedOut() {
  if (moment_ == "hero-dies") {
    const hud::RevivePanel* revive = engine::FindObjectOfType<hud::RevivePanel>();
    return !revive || revive->isShown();
  }
  if (moment_ == "network-statistics") return StatisticsPlayedOut();
  if (moment_ == "chest-event") {
    const auto* intro = engine::FindObjectOfType<events::GameEventChestIntroPopup>();
    return !intro || intro->isShown();
  }
  if (moment_ == "expedition-level") return ExpeditionLevelPlayedOut();
  if (moment_ == "time-mode") return TimeModePlayedOut();
  if (moment_ == "last-stand") return LastStandPlayedOut();
  if (moment_ == "survival-arena") return SurvivalArenaPlayedOut();
  if (moment_ == "training-yard") return TrainingPlayedOut();
  if (moment_ == "tournament-waves") return TournamentPlayedOut();
  if (moment_ == "trials-run") return TrialsRunPlayedOut();
  if (IsModeEnd(moment_)) return ModeEndPlayedOut();
  if (moment_ == "loading-world") return LoadingWorldPlayedOut();
  if (moment_ == "exit-asked") return ExitAskedPlayedOut();
  if (moment_ == "connection-lost") return ConnectionLostPlayedOut();
  if (moment_ == "skill-refused") return RefusalPlayedOut();
  if (moment_ == "pirate-luck") return LuckPlayedOut();
  if (moment_ == "pirate-shot") return PistolShotPlayedOut();
  if (moment_ == "monk-double") return DoublePlayedOut();
  if (moment_ == "robot-turret") return TurretPlayedOut();
  if (moment_ == "witch-perks") return SpidersPlayedOut();
  if (moment_ == "quality-low" || moment_ == "quality-high") return shotHeld_ || !run::GameManager::Get().GetCurrentPlayer();
  if (moment_ == "options-pad") return padStep_ >= static_cast<int>(2 * std::size(kPadPresses));
  if (moment_ == "pad-help") return PadHelpPlayedOut();
  if (moment_ == "task-done") return TaskDonePlayedOut();
  if (moment_ == "boss-score") {
    const hud::BossStatisticController* score = hud::BossStatisticController::Get();
    if (score && (!score->isShown() || score->litStars() < kBossScoreStars)) return false;
    // Held with its stars lit: a slow frame must not fold the panel away before the picture.
    engine::Time::set_timeScale(0.0f);
    return true;
  }
  if (moment_ == "objective-reward") {
    const hud::ObjectiveDoneAnim* banner = hud::ObjectiveDoneAnim::Get();
    if (banner && !banner->isShown()) return false;
    engine::Time::set_timeScale(0.0f);
    return true;
  }
  if (moment_ == "quests-tab") return QuestsTabPlayedOut();
  if (moment_ == "event-quests") return EventQuestsShown();
  if (moment_ == "apply-items") return ApplyItemsTourPlayedOut();
  if (moment_ == "battle-pass" || moment_ == "pass-track") {
    const auto* pass = engine::FindObjectOfType<progression::BattlePassPanel>();
    return !pass || pass->isShown();
  }
  if (moment_ == "pass-buy") {
    const auto* buy = engine::FindObjectOfType<progression::BattlePassBuyPanel>();
    return !buy || buy->isShown();
  }
  if (moment_ == "tier-skip") {
    const auto* skip = engine::FindObjectOfType<progression::SkipTierPanel>();
    return !skip || skip->isShown();
  }
  if (moment_ == "progress-pass") {
    const auto* panel = engine::FindObjectOfType<progression::ProgressPassPanel>();
    return !panel || (panel->isOpen() && panel->rewardsLine()->anchoredPosition().x == panel->linePoint());
  }
  if (moment_ == "rewards-window") {
    const auto* account = engine::FindObjectOfType<backend::AccountPanel>();
    return !account || (account->content() && account->content()->activeSelf());
  }
  if (moment_ == "explorer-end") {
    const auto* finish = engine::FindObjectOfType<progression::ExplorerPassFinishWindow>();
    return !finish || finish->isShown();
  }
  if (moment_ == "reward-tooltip") return RewardTooltipPlayedOut();
  if (moment_ == "wave-rest") return WaveRestPlayedOut();
  if (moment_ == "elite-zone") return !elite_ || !mobskills::MobsVoids::GetVoids().empty();
  if (moment_ == "mob-shots") return !elite_ || !mobskills::MobsProjectiles::GetProjectiles().empty();
  if (moment_ == "meteor-volley") return MeteorVolleyPlayedOut();
  if (moment_ == "world-mobs") return WorldMobsPlayedOut();
  if (moment_ == "prop-breaking") return PropBreakingPlayedOut();
  if (moment_ == "elite-shield") return EliteShieldPlayedOut();
  if (moment_ == "power-ray") return PowerRayPlayedOut();
  if (moment_ == "bot-fight") return BotFightPlayedOut();
  if (moment_ == "mobs-fight") return MobsFightPlayedOut();
  if (moment_ == "mob-death") return MobDeathPlayedOut();
  if (moment_ == "party-defeat") return PartyDefeatPlayedOut();
  if (moment_ == "emoji-shown") return EmojiShownPlayedOut();
  if (moment_ == "cage-cinematic") return CageCinematicPlayedOut();
  if (moment_ == "sphere-landed") {
    const auto* sphere = engine::FindObjectOfType<dungeon::EnergySphere>();
    return !sphere || sphere->isLanded();
  }
  if (moment_ == "level-chest-open") {
    const auto* panel = engine::FindObjectOfType<shop::LevelChestPanel>();
    return !panel || panel->up();
  }
  if (moment_ == "offer-gold") {
    const auto* window = engine::FindObjectOfType<ui::GoldOfferWindow>();
    return !window || window->isShown();
  }
  if (moment_ == "pig-bank-window") {
    const auto* window = engine::FindObjectOfType<ui::PigBankWindow>();
    return !window || window->isShown();
  }
  if (moment_ == "offer-hero") {
    const auto* panel = engine::FindObjectOfType<ui::HeroUnlockOfferPanel>();
    return !panel || panel->isShown();
  }
  if (moment_ == "offer-chapter") {
    const auto* panel = engine::FindObjectOfType<ui::SpetialOfferPanel>();
    return !panel || panel->isShown();
  }
  if (moment_ == "offer-ninja") {
    const auto* panel = engine::FindObjectOfType<ui::NinjaPackOfferPanel>();
    return !panel || panel->isShown();
  }
  if (moment_ == "offer-ninja-copies") {
    const auto* panel = engine::FindObjectOfType<ui::NinjaCopiesPackOfferPanel>();
    return !panel || panel->isShown();
  }
  if (moment_ == "offer-shop" || moment_ == "offer-resources") return shop::ShopWindow::IsOpen();
  if (moment_ == "chest-opening") return ChestOpeningPlayedOut();
  if (moment_ == "shop-chests" || moment_ == "daily-deals") return ShopChestsPlayedOut();
  if (moment_ == "daily-rewards" || moment_ == "token-chests" || moment_ == "energy-panel") return MenuWindowPlayedOut();
  if (moment_ == "level-map") return LevelMapPlayedOut();
  if (moment_ == "settings-open") {
    const auto* list = engine::FindObjectOfType<ui::SelectLanguagePanel>();
    return !list || list->isShown();
  }
  if (moment_ == "hero-unlocked") {
    const auto* unlock = engine::FindObjectOfType<heroes::HeroUnlockPanel>();
    return !unlock || unlock->closeShown();
  }
  if (moment_ == "heroes-panel") {
    const auto* panel = engine::FindObjectOfType<heroes::HeroesPanel>();
    return heroesOpened_ && (!panel || (panel->isShown() && !panel->slots().empty()));
  }
  if (moment_ == "perk-upgrade") {
    const auto* window = engine::FindObjectOfType<heroes::HeroPerkUpgradePanel>();
    return !window || window->isShown();
  }
  if (moment_ == "guild-schemes") {
    const auto* window = engine::FindObjectOfType<heroes::SchemesPanelController>();
    return !window || (window->shown() && !window->window(0)->schemeCards().empty());
  }
  if (moment_ == "guild-talents") return GuildTalentsPlayedOut();
  if (moment_ == "atlas-open") {
    // Once its content has faded in.
    const auto* window = heroes::AtlasPanelController::Get();
    const engine::Transform* content = window ? window->transform().Find("Content") : nullptr;
    const auto* group = content ? content->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
    return !window || (window->shown() && (!group || group->alpha() >= 1.0f));
  }
  if (moment_ == "talent-reveal") {
    const auto* reveal = engine::FindObjectOfType<hud::RandomPerkPanel>();
    return !reveal || (reveal->shown() && reveal->continueButton()->interactable());
  }
  if (moment_ == "offer-more") return ui::PopupOffersTabs::IsOpen();
  // The rebuilt list has placed its tiles.
  if (moment_ == "character-window") {
    const items::Inventory* inventory = items::Inventory::Get();
    return !inventory || !inventory->itemSlots().empty();
  }
  if (moment_ == "offer-bonus") {
    const auto* window = engine::FindObjectOfType<ui::FirstPurchaseBonusWindow>();
    return !window || window->isShown();
  }
  if (moment_ == "offer-three-in-one") {
    const auto* window = engine::FindObjectOfType<ui::ThreeOffersInOneWindow>();
    return !window || window->isShown();
  }
  if (moment_ == "social-friends") return SocialFriendsPlayedOut();
  if (moment_ == "friend-actions") return FriendActionsPlayedOut();
  if (moment_ == "party-invite") return PartyInvitePlayedOut();
  if (moment_ == "events-list") {
    const auto* list = engine::FindObjectOfType<events::GameEventsListPanel>();
    return !list || list->isShown();
  }
  if (moment_ == "trials-window") {
    const auto* list = engine::FindObjectOfType<events::GameEventsListPanel>();
    const modes::TrialsModeWindow* window = list ? list->trialsWindow() : nullptr;
    return !window || (list->isShown() && window->isSetted() && !window->lockedPanel().activeSelf());
  }
  if (moment_ == "miner-board") {
    const auto* panel = engine::FindObjectOfType<eventmodes::miner::MinerGameEventPanel>();
    return !panel || (panel->IsVisible() && panel->isSeted());
  }
  if (moment_ == "quests-event") {
    const auto* window = engine::FindObjectOfType<events::QuestsGameEventPanel>();
    return !window || (window->isShown() && window->questsPanel().built());
  }
  if (moment_ == "event-start") {
    const auto* panel = engine::FindObjectOfType<events::GameEventStartPlayPanel>();
    return !panel || (panel->isShown() && !panel->isLoading());
  }
  if (moment_ == "heroic-pass" || moment_ == "win-streak-pass") {
    const auto* pass = engine::FindObjectOfType<events::GameEventPanel>();
    return !pass || pass->isShown();
  }
  if (moment_ == "EventResults") {
    const auto* results = engine::FindObjectOfType<events::GameEventFinishPanel>();
    return !results || (results->isShown() && !results->isLoading());
  }
  if (moment_ == "EventLeaderboard") {
    const auto* board = engine::FindObjectOfType<events::GameEventLeaderboardPanel>();
    return !board || (board->isShown() && !board->isLoading() && board->playerSlot() &&
                      board->playerSlot()->gameObject().activeSelf());
  }
  if (moment_ == "event-party") {
    const auto* pass = engine::FindObjectOfType<events::GameEventPanel>();
    return !pass || (pass->isShown() && pass->party().activeInHierarchy());
  }
  if (moment_ == "event-shop") {
    const auto* eventShop = engine::FindObjectOfType<events::GameEventShopPanel>();
    return !eventShop || (eventShop->isShown() && !eventShop->offers()->offerSlots().empty());
  }
  if (moment_ == "modes-panel") {
    const auto* panel = engine::FindObjectOfType<modes::GameModePanel>();
    return !panel || panel->isShown();
  }
  if (moment_ == "modes-info") {
    const auto* info = engine::FindObjectOfType<ui::ExpeditionsModeInfo>();
    return !info || info->isShown();
  }
  if (moment_ == "event-line") {
    const auto* line = engine::FindObjectOfType<ui::GameEventsPanel>();
    if (!line || line->activeEventsCount() == 0) return true;
    const auto* button = engine::FindObjectOfType<ui::TimeModeButton>();
    return button && !button->timerText().text().empty();
  }
  if (moment_ == "mode-unlocked") {
    const auto* panel = engine::FindObjectOfType<ui::OpenNewModesPanel>();
    return !panel || (panel->isShown() && panel->closeButton()->gameObject().activeSelf());
  }
  if (moment_ == "expedition-panel") {
    const auto* panel = ui::ExpeditionModePanel::Get();
    return !panel || (panel->isShown() && !panel->expeditionProgress().slots().empty());
  }
  if (moment_ == "guild-progress") return GuildPagePlayedOut();
  if ((moment_ == "run-won" || moment_ == "run-lost" || moment_ == "pig-bank" || moment_ == "hero-power-up" ||
       moment_ == "world-unlock") &&
      LeaveGuildPage()) {
    return false;
  }
  if (moment_ == "run-won" || moment_ == "run-lost") return EndPanelPlayedOut();
  if (moment_ == "pig-bank") return PigBankPlayedOut();
  if (moment_ == "hero-power-up") return PowerUpPlayedOut();
  if (moment_ == "world-unlock") return WorldUnlockPlayedOut();
  if (moment_ == "spell-cast") return SpellCastPlayedOut();
  if (moment_ == "spell-fan") return SpellFanPlayedOut();
  if (moment_ == "skill-tooltip") return SkillTooltipPlayedOut();
  if (moment_ == "trader-open") return TraderPlayedOut();
  if (moment_ == "jinn-blessing") return JinnBlessingPlayedOut();
  if (moment_ == "creature-summoned") return CreatureSummonedPlayedOut();
  if (moment_ == "spell-book-open") return SpellBookPlayedOut();
  if (moment_ == "spell-book") {
    const hud::SkillLevelPanel* panel = hud::SkillLevelPanel::Get();
    return !panel || panel->isOpen();
  }
  if (moment_ == "librarian-scroll") {
    const hud::ScrollOfLibrarianPanelController* panel = hud::ScrollOfLibrarianPanelController::Get();
    return !panel || panel->isShown();
  }
  if (moment_ == "tutorial-dummy") return TrainingDummyPlayedOut();
  if (moment_ == "missions-running") return MissionsPlayedOut();
  if (moment_ == "ifrit-open") {
    // Once the window has scaled in and takes input.
    const ui::IfritPanel* panel = engine::FindObjectOfType<ui::IfritPanel>();
    const engine::CanvasGroup* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
    return !panel || (panel->isOpen() && group && group->interactable());
  }
  if (moment_ == "trader-theft") return TraderTheftPlayedOut();
  if (moment_ == "boss-immortal") return BossImmortalPlayedOut();
  if (moment_ == "tank-turrets") return TankTurretsPlayedOut();
  if (moment_ == "sand-bats") return SandBatsPlayedOut();
  if (moment_ == "map-fog") return MapFogPlayedOut();
  if (moment_ == "meteor-rain") return MeteorRainPlayedOut();
  if (moment_ == "spider-webs") return SpiderWebsPlayedOut();
  if (moment_ == "bomb-bot") return BombBotPlayedOut();
  if (moment_ == "laser-crosses") return LaserCrossesPlayedOut();
  if (moment_ == "fire-floor") return FireFloorPlayedOut();
  if (moment_ == "random-vendor") return RandomVendorPlayedOut();
  if (moment_ == "dark-trader") return DarkTraderPlayedOut();
  if (moment_ == "hub-portals") return HubPortalsPlayedOut(kHubPortalsView);
  if (moment_ == "hub-party-slots") return HubPartySlotsShown();
  if (moment_ == "cheat-panel" || moment_ == "developer-console") return true;
  if (moment_ == "portal-master") return PortalMasterPlayedOut();
  if (moment_ == "obelisk-risen") return HubPortalsPlayedOut(kObeliskView);
  if (moment_ == "hub-hero-picked") {
    const items::SelectHeroController* choice = engine::FindObjectOfType<items::SelectHeroController>();
    return !choice || !choice->IsOpen();
  }
  if (moment_ == "hub-hero-pick") {
    const items::SelectHeroController* choice = engine::FindObjectOfType<items::SelectHeroController>();
    const items::HeroInfoPanelController* info = choice ? choice->heroInfoPanelController() : nullptr;
    return choice && choice->IsOpen() && !choice->animIsRun() && info && !info->GetCurPerks().empty();
  }
  if (moment_ == "hub-character") {
    const items::SelectHeroController* choice = engine::FindObjectOfType<items::SelectHeroController>();
    if ((choice && choice->IsOpen()) || !run::GameManager::Get().GetCurrentPlayer()) return false;
    core::GlobalEventManager::Get().GetEvent<items::CharacterButtonClickEvent>().Publish();
    return true;
  }
  return BossPlayedOut();
}

void RunMoment::StartTwoMissions() {
  hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
  engine::Transform* safeArea = hud ? engine::Layouts::Find(&hud->gameObject(), "SafeArea") : nullptr;
  engine::GameObject* panel = engine::Layouts::Instantiate("MissionsPanel", safeArea);
  auto* list = panel ? panel->GetComponent<run::MissionController>() : nullptr;
  if (!list) {
    engine::Log::Error("missions-running: no mission list");
    return;
  }
  auto& start = engine::GameObject::Create("MissionsStart").AddComponent<dungeon::TimerTrigger>();
  start.SetRunsOneTime(true);
  start.SetStartOnLevelLoad(true);
  start.SetTime(kMomentMissionsAfter);
  auto& lives = engine::GameObject::Create("LivesMission").AddComponent<run::LifeCountMission>();
  lives.set_title(engine::Localization::Translate("tkMissionLives"));
  lives.set_lifeCount(kMomentLives);
  lives.set_missionStartTrigger(&start);
  auto& holdOut = engine::GameObject::Create("HoldOutMission").AddComponent<run::TimeMission>();
  holdOut.set_title(engine::Localization::Translate("tkMissionHoldOut"));
  holdOut.set_duration(kMomentHoldOut);
  holdOut.set_missionStartTrigger(&start);
  list->SetMissions({&lives, &holdOut});
}

bool RunMoment::MissionsPlayedOut() const {
  const run::MissionController* list = engine::FindObjectOfType<run::MissionController>();
  return !list || list->currMissions() == 2;
}

bool RunMoment::TrainingDummyPlayedOut() {
  const settings::TrainingDummyController* dummy = dummy_.get();
  if (!dummy) return true;
  if (!dummyHitAgain_ && dummy->curTime() >= 1.0f) {
    HitTheDummy(kDummySecondHit);
    dummyHitAgain_ = true;
  }
  return dummy->curTime() >= kDummyShownAfter;
}

// As the own hero's shot lands on it.
void RunMoment::HitTheDummy(int damage) const {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  player::MobHealth* health = dummy_ ? dummy_->GetComponent<player::MobHealth>() : nullptr;
  const realtime::NetworkView* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
  if (!health || !view) return;
  health->Damage(damage, view->ownerActorNr(), hero, engine::Vector3(0), false, true, nullptr);
}

bool RunMoment::JinnBlessingPlayedOut() const {
  const ui::BlessingPanel* panel = engine::FindObjectOfType<ui::BlessingPanel>();
  if (!panel) return true;
  const engine::Transform* row = panel->transform().Find("Window/PerkPanel/Buttons");
  return panel->isOpen() && row && row->childCount() >= 3 && !perks::LevelupButtonController::isAnimationRun();
}

bool RunMoment::TraderPlayedOut() {
  dungeon::TraderController* trader = engine::FindObjectOfType<dungeon::TraderController>();
  dungeon::TraderPanelController* window = dungeon::TraderPanelController::Get();
  if (!trader || !window) return trader == nullptr && window == nullptr;
  if (!trader->listGenerated()) return false;
  if (!window->isShopActive()) trader->CanTrade();
  return window->isShopActive();
}

// The player finishes the dark trader's prompt once it is armed; done once the trader talks.
bool RunMoment::DarkTraderPlayedOut() {
  const dungeon::DarkTraderController* trader = engine::FindObjectOfType<dungeon::DarkTraderController>();
  const engine::Transform* zone = trader ? trader->transform().Find("Interact") : nullptr;
  auto* prompt = zone ? zone->GetComponent<dungeon::VendorInteract>() : nullptr;
  const engine::Transform* speech = zone ? zone->Find("Conversation") : nullptr;
  if (!prompt || !speech) return false;
  if (prompt->isActive() && !prompt->isUsed()) prompt->FinishInteracting();
  return speech->gameObject().activeSelf();
}

// Once the trader's list is ready and the hero stands in its theft zone, a thief's tool comes into
// the inventory and is used there.
bool RunMoment::TraderTheftPlayedOut() {
  const dungeon::TraderController* trader = engine::FindObjectOfType<dungeon::TraderController>();
  dungeon::TraderPanelController* window = dungeon::TraderPanelController::Get();
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  auto* owner = hero ? hero->GetComponent<items::ItemController>() : nullptr;
  if (!trader || !window || !owner) return trader == nullptr && window == nullptr;
  if (!trader->listGenerated() || owner->GetTraderControllerForSteal() != trader) return false;
  auto* tool = hero->GetComponent<items::StealFromTraderItemController>();
  if (!tool) {
    if (const effects::GameEffect* give = effects::GameEffects::Get().Find(kThiefTool)) give->Apply(*hero, nullptr, nullptr, {});
    return false;
  }
  if (!window->isShopActive()) tool->Use();
  return window->isShopActive() && window->IsStealing();
}

// Once the picked hero stands in the hub, the obelisk rises; the hero waits at the moment's view
// until every portal is open.
bool RunMoment::HubPortalsPlayedOut(engine::Vector3 view) {
  const items::SelectHeroController* choice = engine::FindObjectOfType<items::SelectHeroController>();
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  run::ObeliskController* obelisk = engine::FindObjectOfType<run::ObeliskController>();
  if ((choice && choice->IsOpen()) || !hero || !obelisk) return false;
  if (!run::ObeliskController::isObeliskActive()) obelisk->OnInteractFinish(0);
  // The hub seats the hero a little after it comes: it is moved until the portals are all open.
  JumpTo(*hero, view);
  const auto portals = engine::FindObjectsOfType<run::PortalToLevel>();
  return std::count_if(portals.begin(), portals.end(), [](const run::PortalToLevel* portal) { return portal->levelNum() < kHubPortals; }) ==
         kHubPortals;
}

bool RunMoment::PortalMasterPlayedOut() {
  const items::SelectHeroController* choice = engine::FindObjectOfType<items::SelectHeroController>();
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  auto* master = engine::FindObjectOfType<run::PortalMasterDialogueController>();
  if ((choice && choice->IsOpen()) || !hero || !master) return false;
  JumpTo(*hero, master->transform().position() + kPortalMasterView);
  if (!stoneGiven_) {
    stoneGiven_ = true;
    auto* stone = hero->GetComponent<player::PlayerPortalStone>();
    try {
      const core::PortalStonesMap& stones = core::PortalStonesMap::Get();
      if (stone && !stones.portalsStonesData.empty()) stone->SetPortalNameToPlayer(stones.portalsStonesData.front().portalName);
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("portal-master: no portal stones: ") + error.what());
    }
    // As he offers it to a hero who comes with a stone; the player talks to him to the end.
    master->CheckForDialogues();
    if (auto* zone = master->gameObject().GetComponentInChildren<dungeon::VendorInteract>()) zone->FinishInteracting();
    if (auto* window = engine::Singleton<ui::DialogueWindowController>::Get()) window->Hide();
  }
  const engine::GameObject* portal = engine::GameObject::Find("StonePortal0");
  return portal && portal->activeInHierarchy();
}

// One trade once the vendor is set up: its price has doubled.
bool RunMoment::RandomVendorPlayedOut() {
  dungeon::RandomVendorController* vendor = engine::FindObjectOfType<dungeon::RandomVendorController>();
  if (!vendor || !vendor->definition()) return vendor == nullptr;
  const int first = vendor->definition()->cost;
  if (vendor->GetCurCost() == first) vendor->Trade();
  return vendor->GetCurCost() == first * 2;
}

bool RunMoment::SpellCastPlayedOut() {
  const player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  if (!skills) return true;
  if (spellCast_) return engine::GameObject::Find(kSpellFx) != nullptr;
  const skills::Skill* slot = skills->slot(skills::SkillController::advanceSlotId);
  if (!slot || !slot->description() || slot->description()->name != kSpell) return false;
  skills->UseSkill(skills::SkillController::advanceSlotId);
  spellCast_ = true;
  return false;
}

bool RunMoment::CreatureSummonedPlayedOut() {
  const player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  if (!skills) return true;
  if (spellCast_) {
    const auto* creature = engine::FindObjectOfType<player::SummonCreatureController>();
    return creature && creature->startTime() > 0;
  }
  const skills::Skill* slot = skills->slot(skills::SkillController::ultSlotId);
  if (!slot || !slot->description() || slot->description()->name != kSummonSpell) return false;
  skills->UseSkill(skills::SkillController::ultSlotId);
  spellCast_ = true;
  return false;
}

bool RunMoment::SpellFanPlayedOut() {
  const player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  if (!skills) return true;
  if (!spellCast_) {
    const skills::Skill* slot = skills->slot(skills::SkillController::advanceSlotId);
    if (!slot || !slot->description() || slot->description()->name != kFanSpell) return false;
    skills->UseSkill(skills::SkillController::advanceSlotId);
    spellCast_ = true;
    return false;
  }
  std::size_t flying = 0;
  for (const skills::Projectile* shot : engine::FindObjectsOfType<skills::Projectile>()) {
    if (!shot->mainView() || !shot->isRunning()) continue;
    if (glm::length(shot->transform().position() - hero->transform().position()) >= kFanAhead) ++flying;
  }
  return flying >= kFanShots;
}

bool RunMoment::SpellBookPlayedOut() {
  hud::HeroStatsWindowController* window = hud::HeroStatsWindowController::Get();
  const skills::SpellTabController* tab = window ? window->spellTab() : nullptr;
  if (!tab || !tab->contentRoot()) return true;
  if (tab->contentRoot()->transform().childCount() < static_cast<int>(kBookRows)) return false;
  // The player's press on the hero window's button.
  if (!bookOpened_) window->Toggle();
  bookOpened_ = true;
  return tab->GetSpellBookState() == skills::SpellTabController::SpellBookState::open;
}

bool RunMoment::SkillTooltipPlayedOut() {
  const auto* bar = engine::FindObjectOfType<hud::ActionBarSlotController>();
  const hud::SlotController* slot = bar ? bar->slot(skills::SkillController::advanceSlotId) : nullptr;
  if (!slot) return true;
  const skills::UISpellInfo* info = slot->spellInfo();
  if (!info || !info->skillDescription || info->skillDescription->name != kSpell || !slot->tooltip()) return false;
  if (!tooltipOpened_) slot->tooltip()->ShowTooltipForGamepad();
  tooltipOpened_ = true;
  return slot->tooltip()->isTooltipShown();
}

bool RunMoment::PigBankPlayedOut() {
  const hud::EndGamePanel* panel = engine::FindObjectOfType<hud::EndGamePanel>();
  const auto* window = engine::FindObjectOfType<offers::PigBankEndGameWindow>();
  if (!panel || !window) return true;
  if (!proceedPressed_ && !EndPanelPlayedOut()) return false;
  PressOnce(*panel->proceedButton(), proceedPressed_);
  PressOnce(*window->proceedButton(), bankProceedPressed_);
  return window->filled();
}

bool RunMoment::PowerUpPlayedOut() {
  const hud::EndGamePanel* panel = engine::FindObjectOfType<hud::EndGamePanel>();
  const auto* page = engine::FindObjectOfType<heroes::HeroPowerUpPanel>();
  if (!panel || !page) return true;
  if (!proceedPressed_ && !EndPanelPlayedOut()) return false;
  PressOnce(*panel->proceedButton(), proceedPressed_);
  const engine::GameObject& button = page->proceedButton()->gameObject();
  return button.activeInHierarchy() && button.transform().localScale().x >= 1.0f;
}

bool RunMoment::GuildPagePlayedOut() {
  const progression::StatisticInfoPanelController* page = progression::StatisticInfoPanelController::Get();
  return !page || (page->isShown() && page->isExitShown());
}

bool RunMoment::LeaveGuildPage() {
  progression::StatisticInfoPanelController* page = progression::StatisticInfoPanelController::Get();
  if (!page || !page->isShown()) return false;
  if (page->isExitShown()) page->ExitTheGame();
  return true;
}

bool RunMoment::WorldUnlockPlayedOut() const {
  const auto* page = engine::FindObjectOfType<progression::ProgressUnlockPanel>();
  return !page || page->exitButton()->gameObject().activeInHierarchy();
}

bool RunMoment::StatisticsPlayedOut() const {
  const hud::PhotonStatisticPanel* overlay = hud::PhotonStatisticPanel::Get();
  if (!overlay) return true;
  // The master changer fills the rows from the players' reports, a few seconds apart.
  const int rows = std::min(realtime::RealtimeClient::Get().playerCount(), hud::PhotonStatisticPanel::kRows);
  for (int i = 0; i < rows; ++i) {
    if (overlay->row(i)->pingText()->text().empty()) return false;
  }
  return true;
}

// The end-of-run panel's sequence ends with its proceed (or, before the tutorial, exit) button.
bool RunMoment::EndPanelPlayedOut() const {
  const hud::EndGamePanel* panel = engine::FindObjectOfType<hud::EndGamePanel>();
  return panel && panel->gameObject().activeInHierarchy() &&
         (panel->proceedButton()->gameObject().activeSelf() || panel->exitButton()->gameObject().activeSelf());
}

bool RunMoment::RefusalPlayedOut() const {
  const player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  hud::FireButton* button = hud::FireButton::GetFireButton();
  if (!skills || !button) return true;
  if (!skills->IsSkillOnCd(skills::SkillController::mainSlotId)) return false;
  button->Release();
  // The pointer on the hero, where the tooltip then stands.
  if (const engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 at = camera->WorldToScreenPoint(hero->transform().position());
    engine::InputState::Get().SetMousePosition(engine::Vector2(at.x, at.y));
  }
  skills->PressSlot(skills::SkillController::mainSlotId);
  // The picture holds the refusal: a slow frame must not run the cooldown and the tooltip out
  // before it is taken.
  engine::Time::set_timeScale(0.0f);
  return true;
}

bool RunMoment::LuckPlayedOut() const {
  const perks::PirateLuckPanel* panel = engine::FindObjectOfType<perks::PirateLuckPanel>();
  if (!panel) return true;
  if (!panel->isShown() || panel->contentScale() > 1.001f) return false;
  // Held at its size: a slow frame must not run the popup out before the picture.
  engine::Time::set_timeScale(0.0f);
  return true;
}

bool RunMoment::PistolShotPlayedOut() {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!pistolFired_) return !hero;
  if (!hero || !elite_ || !hero->GetComponent<perks::PirateMortalShot>()) return true;
  const perks::PiratePistol* pistol = perks::PiratePistol::OfHero(*hero);
  if (!pistol) {
    engine::Log::Error("moment: the run's hero holds no pistol");
    return true;
  }
  // Put away again, the shot missed by the picture: over all the same, with its shot missing.
  if (!pistol->isShown()) return pistolDrawn_;
  pistolDrawn_ = true;
  return shotHeld_;
}

void RunMoment::HoldTheQualityShot() {
  constexpr float kInFrontOfTheHero = 3.0f;
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (shotHeld_ || !hero) return;
  for (skills::Projectile* shot : engine::FindObjectsOfType<skills::Projectile>()) {
    if (!shot->isRunning()) continue;
    if (hud::FireButton* button = hud::FireButton::GetFireButton()) button->Release();
    // Held clear of the hero however far the frame's clock took it: it flies on the room's clock.
    shot->set_enabled(false);
    shot->transform().set_position(shot->startPosition() + hero->transform().forward() * kInFrontOfTheHero);
    shotHeld_ = true;
    return;
  }
}

void RunMoment::HoldTheShot() {
  const engine::GameObject* elite = elite_.get();
  if (shotHeld_ || !elite) return;
  for (skills::Projectile* shot : engine::FindObjectsOfType<skills::Projectile>()) {
    if (shot->target() != elite || !shot->isRunning()) continue;
    // The pistol stays out and the elite stands while the picture is taken.
    engine::Time::set_timeScale(0.0f);
    shot->SetVelocityOffset(kShotCrawlSpeed - shot->velocity());
    shot->SetLifetimeOffset(kShotCrawlLifetime);
    if (glm::length(shot->transform().position() - shot->startPosition()) < kShotHeldAfter) return;
    shot->set_enabled(false);
    shotHeld_ = true;
    return;
  }
}

// Once the level's name has gone from the screen: the elite comes and, once it shows, the shot goes at it.
// The first press takes the options panel's pad, two more frame its resolution row, and use opens
// the row's list: each held one frame and let go the next.
void RunMoment::ConnectPad(bool playStation) {
  engine::InputState& input = engine::InputState::Get();
  input.SetGamepadConnected(true);
  input.SetGamepadFamily(playStation ? engine::GamepadFamily::PlayStation : engine::GamepadFamily::Xbox);
}

void RunMoment::PressForHelp() {
  if (padStep_ >= 2) return;
  engine::InputState::Get().SetGamepadButton(engine::GamepadButton::Back, padStep_ == 0);
  ++padStep_;
}

bool RunMoment::PadHelpPlayedOut() const {
  const auto* help = engine::FindObjectOfType<ui::GamepadHelpPanelController>();
  return padStep_ >= 2 && (!help || help->isWindowOpen());
}

void RunMoment::PressThePad() {
  const int press = padStep_ / 2;
  if (press >= static_cast<int>(std::size(kPadPresses))) return;
  engine::InputState::Get().SetGamepadButton(kPadPresses[static_cast<std::size_t>(press)], padStep_ % 2 == 0);
  ++padStep_;
}

void RunMoment::FireThePistol() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (pistolFired_ || !hero || engine::FindObjectOfType<hud::StartLvlTooltipController>()) return;
  if (!eliteBrought_) SpawnElite(hero->transform().position(), kPistolTarget);
  eliteBrought_ = true;
  engine::GameObject* elite = elite_.get();
  if (Appearing(elite)) return;
  pistolFired_ = true;
  auto* shot = hero->GetComponent<perks::PirateMortalShot>();
  if (!elite) return;
  if (!shot) {
    engine::Log::Error("moment: the run's hero has no mortal shot");
    return;
  }
  shot->CastShoot(*elite);
}

// Once the level's name has gone: the elite comes and, once it shows, the Monk takes his sphere.
void RunMoment::SummonTheDouble() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (doubleSummoned_ || !hero || engine::FindObjectOfType<hud::StartLvlTooltipController>()) return;
  if (!eliteBrought_) SpawnElite(hero->transform().position(), kDoubleTarget);
  eliteBrought_ = true;
  if (Appearing(elite_.get())) return;
  doubleSummoned_ = true;
  auto* astral = hero->GetComponent<perks::HeroPerkMonkAstralDouble>();
  if (!astral) {
    engine::Log::Error("moment: the run's hero has no astral double");
    return;
  }
  astral->OnSpherePickUp();
}

bool RunMoment::DoublePlayedOut() const {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!doubleSummoned_) return !hero;
  const auto* astral = hero ? hero->GetComponent<perks::HeroPerkMonkAstralDouble>() : nullptr;
  if (!astral || !elite_) return true;
  if (!astral->monkDouble() || astral->hitsCount() < 1) return false;
  // The double stands at its first strike while the picture is taken.
  engine::Time::set_timeScale(0.0f);
  return true;
}

void RunMoment::DeployTheTurret() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (turretDeployed_ || !hero || engine::FindObjectOfType<hud::StartLvlTooltipController>()) return;
  if (!eliteBrought_) SpawnElite(hero->transform().position(), kTurretTarget);
  eliteBrought_ = true;
  if (Appearing(elite_.get())) return;
  turretDeployed_ = true;
  auto* turret = hero->GetComponent<perks::HeroPerkRobotTurret>();
  if (!turret) {
    engine::Log::Error("moment: the run's hero has no turret perk");
    return;
  }
  turret->SpawnTurret();
}

bool RunMoment::TurretPlayedOut() const {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!turretDeployed_) return !hero;
  const auto* turret = engine::FindObjectOfType<perks::RobotTurret>();
  if (!turret || !elite_) return true;
  if (!turret->timerBar()) return false;
  // The turret stands with its countdown up while the picture is taken.
  engine::Time::set_timeScale(0.0f);
  return true;
}

void RunMoment::SummonTheSpiders() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (spidersSummoned_ || !hero || engine::FindObjectOfType<hud::StartLvlTooltipController>()) return;
  if (!eliteBrought_) SpawnElite(hero->transform().position(), kSpidersTarget);
  eliteBrought_ = true;
  const auto* broom = hero->GetComponent<perks::HeroPerkWitchBroom>();
  auto* spiders = hero->GetComponent<perks::HeroPerkWitchSpiders>();
  if (!broom || !spiders) {
    engine::Log::Error("moment: the run's hero has no broom or no spiders");
    spidersSummoned_ = true;
    return;
  }
  if (Appearing(elite_.get()) || !broom->isOnBroom()) return;
  spidersSummoned_ = true;
  spiders->SpawnSpiders(*elite_);
}

bool RunMoment::SpidersPlayedOut() const {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!spidersSummoned_) return !hero;
  const auto* spiders = hero ? hero->GetComponent<perks::HeroPerkWitchSpiders>() : nullptr;
  if (!spiders || !elite_) return true;
  if (spiders->witchSpiders().empty()) return false;
  // The pack stands where it landed while the picture is taken.
  engine::Time::set_timeScale(0.0f);
  return true;
}

bool RunMoment::TaskDonePlayedOut() const {
  const hud::EndTaskPanel* banner = hud::EndTaskPanel::Get();
  if (!banner) return true;
  // The banner runs on real time: a slow frame must not fold it away before the picture.
  engine::Sequence* slide = banner->slide();
  if (!banner->isShown() || !slide || slide->Elapsed() < kBannerSettledSeconds) return false;
  slide->Pause();
  return true;
}

bool RunMoment::BossPlayedOut() const {
  mobskills::BossSpawner* spawner = engine::FindObjectOfType<mobskills::BossSpawner>();
  if (!spawner) return true;
  // The countdown starts as the arena's doors open, when the hero is no longer held on the boss.
  const mobskills::BossCooldownText* text = spawner->cooldownText();
  if (moment_ == "boss-cooldown" && text && !text->text().empty()) return true;
  if (!mobskills::BossSpawner::IsPlayerOnBoss()) return false;
  if (moment_ == "boss-fight") return !Appearing(spawner->GetCurBoss());
  if (engine::GameObject* boss = spawner->GetCurBoss()) {
    if (auto* health = boss->GetComponent<player::MobHealth>(); health && !health->isDead()) health->KillMob(engine::Vector3(0));
  }
  return false;
}

engine::GameObject* RunMoment::SpawnElite(engine::Vector3 beside, engine::Vector3 offset) {
  engine::GameObject* elite = realtime::RealtimeClient::Get().InstantiateSceneObject(
      kElite, beside + offset, engine::Quaternion(1, 0, 0, 0));
  if (!elite) {
    engine::Log::Error(std::string("moment: no ") + kElite + " to bring");
    return nullptr;
  }
  if (auto* controller = elite->GetComponent<mobs::MobController>()) controller->SetOnBoss();
  elite_ = elite;
  return elite;
}

void RunMoment::SpawnDefiler(engine::Vector3 beside) {
  // Elites wear features only for a hero who has reached the second world.
  core::WorldsData::SetWorldNumber(std::max(1, core::WorldsData::GetWorldNumber()));
  engine::GameObject* elite = SpawnElite(beside);
  // A boss room's elite takes the features it is given.
  if (auto* features = elite ? elite->GetComponent<mobs::FeaturesController>() : nullptr) {
    features->SetBossFeatureNumber({kDefilerFeature});
  }
}

bool RunMoment::EliteShieldPlayedOut() const {
  const mobs::MobController* controller = mobs::MobController::GetMobController(elite_.get());
  const engine::GameObject* shield = controller ? controller->currSelfShild() : nullptr;
  return !controller || (shield && shield->activeInHierarchy());
}

void RunMoment::BurnThePowerRay() {
  engine::GameObject* elite = elite_.get();
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  if (powerRayCast_ || !elite || !skills || Appearing(elite)) return;
  skills::Skill* ultimate = skills->slot(skills::SkillController::ultSlotId);
  if (!ultimate || !ultimate->description() || ultimate->description()->name != kPowerRay) {
    if (powerRayAsked_) return;
    for (const skills::UISpellInfo& info : skills->SpellDataBase()) {
      if (!info.skillDescription || info.skillDescription->name != kPowerRay) continue;
      hero->GetComponent<realtime::NetworkView>()->RPC<&skills::SkillController::ApplySkillRPC>(
          realtime::RpcTarget::All, skills::SkillController::ultSlotId, info.ID);
    }
    powerRayAsked_ = true;
    return;
  }
  if (auto* resource = hero->GetComponent<skills::SkillResource>()) resource->set_curValue(resource->maxValue());
  ultimate->Cast();
  powerRayCast_ = true;
}

bool RunMoment::PowerRayPlayedOut() const {
  if (!elite_) return true;
  for (const skills::RayController* ray : engine::FindObjectsOfType<skills::RayController>()) {
    if (ray->isRun()) return true;
  }
  return false;
}

void RunMoment::ThrowEliteZone() {
  engine::GameObject* elite = elite_.get();
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (zoneThrown_ || !elite || !hero || Appearing(elite)) return;
  auto* view = elite->GetComponent<realtime::NetworkView>();
  if (!view || !elite->GetComponent<mobs::DefilerFeature>()) return;
  const engine::Vector3 at = hero->transform().position() + engine::Vector3(1.5f, 0, 0);
  view->RPC<&mobs::DefilerFeature::SpawnDefilerZone>(realtime::RpcTarget::All, std::int32_t{1},
                                                     std::vector<std::int32_t>{skills::PackFloat(at.x)},
                                                     std::vector<std::int32_t>{skills::PackFloat(at.z)});
  zoneThrown_ = true;
}

void RunMoment::SpawnCasters(engine::Vector3 beside) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  elite_ = client.InstantiateSceneObject(kMeteorBoss, beside + engine::Vector3(-4.0f, 0, 4.0f), engine::Quaternion(1, 0, 0, 0));
  shaper_ = client.InstantiateSceneObject(kShapeBoss, beside + engine::Vector3(0, 0, 7.0f), engine::Quat::Euler(0, 180, 0));
  if (!elite_ || !shaper_) engine::Log::Error(std::string("moment: no ") + kMeteorBoss + " or " + kShapeBoss + " to bring");
}

void RunMoment::CastAtTheHero() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  auto* meteors = elite_ ? elite_.get()->GetComponent<mobskills::MobSkillMeteor>() : nullptr;
  auto* shapes = shaper_ ? shaper_.get()->GetComponent<mobskills::MobSkillCastProjectileShape>() : nullptr;
  if (castsSent_ || !hero || !meteors || !shapes || Appearing(elite_.get()) || Appearing(shaper_.get())) return;
  const engine::Vector3 at = hero->transform().position();
  meteors->CastMeteor({at + engine::Vector3(kMeteorRing, 0, 0), at + engine::Vector3(-kMeteorRing, 0, 0),
                       at + engine::Vector3(0, 0, -kMeteorRing)});
  shapes->CastProjectiles();
  castsSent_ = true;
}

bool RunMoment::MeteorVolleyPlayedOut() const {
  if (!elite_ || !shaper_) return true;
  bool falling = false;
  for (const mobskills::MobMeteor* meteor : engine::FindObjectsOfType<mobskills::MobMeteor>()) falling |= !meteor->hasLanded();
  bool thrown = false;
  for (const skills::ProjectileShape* shape : engine::FindObjectsOfType<skills::ProjectileShape>()) thrown |= shape->isActive();
  return falling && thrown;
}

void RunMoment::SpawnTank(engine::Vector3 beside) {
  tank_ = realtime::RealtimeClient::Get().InstantiateSceneObject(kTankBoss, beside + engine::Vector3(0, 0, 7.0f),
                                                                 engine::Quat::Euler(0, 180, 0));
  if (!tank_) engine::Log::Error(std::string("moment: no ") + kTankBoss + " to bring");
}

void RunMoment::SpawnWarden(engine::Vector3 middle) {
  warden_ = realtime::RealtimeClient::Get().InstantiateSceneObject(kLaserWarden, middle + kWardenBeforeMiddle,
                                                                   engine::Quat::Euler(0, 180, 0));
  if (!warden_) engine::Log::Error(std::string("moment: no ") + kLaserWarden + " to bring");
}

void RunMoment::CastTheCrosses() {
  auto* crosses = warden_ ? warden_->GetComponent<mobskills::MobSkillLaserCrosses>() : nullptr;
  // Once the level's name has gone, so that the held picture shows the arena clear.
  if (castsSent_ || !crosses || Appearing(warden_.get()) || engine::FindObjectOfType<hud::StartLvlTooltipController>()) return;
  crosses->Cast({});
  castsSent_ = true;
}

bool RunMoment::LaserCrossesPlayedOut() const {
  const auto* crosses = warden_ ? warden_->GetComponent<mobskills::MobSkillLaserCrosses>() : nullptr;
  if (!crosses) {
    engine::Log::Error(std::string("moment: ") + kLaserWarden + " casts no crosses");
    return true;
  }
  if (crosses->crossesShown() < crosses->values().crossesCount) return false;
  engine::Time::set_timeScale(0.0f);
  return true;
}

void RunMoment::SpawnArmedBombBot(engine::Vector3 beside) {
  auto& client = realtime::RealtimeClient::Get();
  const engine::Vector3 at = beside + engine::Vector3(0, 0, 5.0f);
  bombBot_ = client.InstantiateSceneObject(kBombBot, at, engine::Quat::Euler(0, 180, 0));
  if (!bombBot_) {
    engine::Log::Error(std::string("moment: no ") + kBombBot + " to bring");
    return;
  }
  bomb_ = client.Instantiate(kBombBotBomb, at, engine::Quat::Euler(0, 180, 0));
  auto* bomb = bomb_ ? bomb_->GetComponent<mobai::BombBotController>() : nullptr;
  if (!bomb) {
    engine::Log::Error(std::string("moment: no ") + kBombBotBomb + " to arm the bot with");
    return;
  }
  bomb->Run(*bombBot_);
}

bool RunMoment::BombBotPlayedOut() const {
  if (!bombBot_ || !bomb_) return true;
  const auto* bomb = bomb_->GetComponent<mobai::BombBotController>();
  return !bomb || bomb->zone() != nullptr;
}

// Once the level's name has gone, so the burning cells are not drawn under it.
void RunMoment::LightTheFloor() {
  if (floorLit_ || engine::FindObjectOfType<hud::StartLvlTooltipController>()) return;
  floorLit_ = true;
  dungeon::FireFloor* floor = engine::FindObjectOfType<dungeon::FireFloor>();
  auto* view = floor ? floor->GetComponent<realtime::NetworkView>() : nullptr;
  if (view) view->RPC<&dungeon::FireFloor::PlayAnimationRPC>(realtime::RpcTarget::All, kFireFloorPattern);
}

bool RunMoment::FireFloorPlayedOut() const {
  const dungeon::FireFloor* floor = engine::FindObjectOfType<dungeon::FireFloor>();
  const dungeon::FireFloorCell* cell = floor ? floor->Cell(kFireFloorLitCell, kFireFloorLitCell) : nullptr;
  return !cell || (floorLit_ && cell->isBurning());
}

void RunMoment::SpawnSandWizard(engine::Vector3 beside) {
  wizard_ = realtime::RealtimeClient::Get().InstantiateSceneObject(kSandWizard, beside + engine::Vector3(0, 0, 7.0f),
                                                                   engine::Quat::Euler(0, 180, 0));
  auto* bats = wizard_ ? wizard_->GetComponent<mobskills::SandWizardBossBats>() : nullptr;
  if (!bats) {
    engine::Log::Error(std::string("moment: no ") + kSandWizard + " with bats to bring");
    return;
  }
  bats->Cast();
}

void RunMoment::SpawnSpiderOnWebs(engine::Vector3 beside) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const engine::Vector3 at = beside + engine::Vector3(0, 0, 4.5f);
  // The webs first, so the spider walks into them as it lands on the floor.
  for (const float side : {-0.5f, 0.5f}) {
    client.InstantiateSceneObject(kSpiderWeb, at + engine::Vector3(side * kSpiderWebsApart, 0, 0),
                                  engine::Quaternion(1, 0, 0, 0));
  }
  spider_ = client.InstantiateSceneObject(kSpiderBoss, at, engine::Quat::Euler(0, 180, 0));
  if (!spider_ || !spider_->GetComponent<mobskills::SpiderInviseController>()) {
    engine::Log::Error(std::string("moment: no ") + kSpiderBoss + " that hides in webs");
  }
}

bool RunMoment::SpiderWebsPlayedOut() const {
  const auto* spider = spider_ ? spider_->GetComponent<mobskills::SpiderInviseController>() : nullptr;
  if (!spider) return true;
  const auto webs = engine::FindObjectsOfType<mobskills::SpiderWebController>();
  if (webs.size() < 2) return false;
  for (const mobskills::SpiderWebController* web : webs) {
    if (!web->shown()) return false;
  }
  return spider->isHidden();
}

void RunMoment::RainOnTheArena() {
  if (castsSent_) return;
  const mobskills::BossSpawner* spawner = engine::FindObjectOfType<mobskills::BossSpawner>();
  engine::GameObject* boss = spawner && mobskills::BossSpawner::IsPlayerOnBoss() ? spawner->GetCurBoss() : nullptr;
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!boss || !hero || Appearing(boss)) return;
  castsSent_ = true;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (const engine::Vector3& offset : kRainOffsets) {
    engine::GameObject* zone = client.InstantiateSceneObject(scenes::kMeteorZone, hero->transform().position() + offset,
                                                             boss->transform().rotation());
    auto* meteor = zone ? zone->GetComponent<mobai::MeteorZoneController>() : nullptr;
    if (!meteor) {
      engine::Log::Error(std::string("moment: no ") + scenes::kMeteorZone + " to call down");
      return;
    }
    meteor->Run(*boss, kRainDamage);
  }
}

bool RunMoment::MeteorRainPlayedOut() const {
  if (!engine::FindObjectOfType<mobskills::BossSpawner>()) return true;
  if (!castsSent_) return false;
  std::size_t marked = 0;
  for (const mobai::MeteorZoneController* zone : engine::FindObjectsOfType<mobai::MeteorZoneController>()) {
    const engine::GameObject* decal = zone->zoneDecal();
    if (zone->isFalling() && decal && decal->activeSelf() && zone->meteor()) ++marked;
  }
  return marked >= std::size(kRainOffsets);
}

bool RunMoment::SandBatsPlayedOut() const {
  if (!wizard_) return true;
  for (const mobskills::MobSkillDeathRay* ray : engine::FindObjectsOfType<mobskills::MobSkillDeathRay>()) {
    if (ray->beamsCount() > 0) return true;
  }
  return false;
}

bool RunMoment::TankTurretsPlayedOut() const {
  if (!tank_) return true;
  const auto* riders = tank_->GetComponent<mobskills::TankBossTurretsController>();
  if (!riders) {
    engine::Log::Error(std::string("moment: ") + kTankBoss + " carries no turrets");
    return true;
  }
  return !Appearing(tank_.get()) && !riders->spawndedTurrets().empty() && riders->shieldGenerator() != nullptr;
}

bool RunMoment::BossImmortalPlayedOut() const {
  const mobskills::BossSpawner* spawner = engine::FindObjectOfType<mobskills::BossSpawner>();
  engine::GameObject* boss = spawner && mobskills::BossSpawner::IsPlayerOnBoss() ? spawner->GetCurBoss() : nullptr;
  if (!boss || Appearing(boss)) return false;
  const auto* health = boss->GetComponent<player::MobHealth>();
  const engine::Transform* shield = boss->transform().Find(mobskills::MobSkills::kImmortalShield);
  if (!health || !shield) {
    engine::Log::Error("moment: the boss " + boss->name() + " cannot ward itself");
    return true;
  }
  if (!health->isImmortal()) {
    // Its ward is due now rather than some seconds into the fight.
    if (auto* tree = boss->GetComponent<engine::bt::BehaviourTree>()) tree->SetVariableValue("wardAt", 0.0f);
    return false;
  }
  // Once its kamikaze has come into the picture, a few steps short of the hero.
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  bool chasing = false;
  for (const mobskills::MobSkillKamikadze* kamikaze : engine::FindObjectsOfType<mobskills::MobSkillKamikadze>()) {
    const engine::Vector3 apart = hero ? kamikaze->transform().position() - hero->transform().position() : engine::Vector3(0);
    chasing |= kamikaze->isActive() && glm::dot(apart, apart) < kKamikazeInView * kKamikazeInView;
  }
  if (!chasing || !shield->gameObject().activeSelf()) return false;
  // Held: the kamikaze would reach the hero and the ward end before a slow frame's picture.
  engine::Time::set_timeScale(0.0f);
  return true;
}

void RunMoment::SpawnWorldMobs(engine::Vector3 beside) {
  const core::MobsSpawnList* list = core::MobsSpawnLists::Get().ForWorld(core::WorldsData::GetCurrentWorldNumber());
  if (!list) return;
  std::size_t place = 0;
  for (const core::MobSpawnData& kind : list->mobs) {
    for (int i = 0; i < 2 && place < std::size(kWorldMobsPlaces); ++i) {
      engine::GameObject* mob = realtime::RealtimeClient::Get().InstantiateSceneObject(
          kind.mobPrefab, beside + kWorldMobsPlaces[place++], engine::Quat::Euler(0, 180, 0));
      if (!mob) engine::Log::Error("moment: no " + kind.mobPrefab + " to bring");
      if (mob) worldMobs_.emplace_back(mob);
    }
  }
}

void RunMoment::BreakTheBarrel() {
  // The props' colliders join the physics world a frame after they come up.
  if (!barrel_ || ++propFrames_ < 2) return;
  auto* prop = barrel_->GetComponent<dungeon::DestroyableObject>();
  if (!prop || prop->isBroken()) return;
  dungeon::DestroyingController::Get().ExplodeArea(barrel_->transform().position(), kPropBlastRadius, kPropBlastForce,
                                                   kPropBlastRadius, dungeon::DestroyingController::kDefaultPeaceForce);
}

bool RunMoment::PropBreakingPlayedOut() const { return engine::FindObjectOfType<dungeon::BrokenObject>() != nullptr; }

// The cage's point runs its trigger once every player holds it; a party of one holds it at once.
void RunMoment::OpenTheCage() {
  if (cageOpened_ || !cage_) return;
  if (auto* trigger = cage_->GetComponent<dungeon::Trigger>()) trigger->Run(0);
  cageOpened_ = true;
}

bool RunMoment::CageCinematicPlayedOut() const {
  const auto* cage = cage_ ? cage_->GetComponent<dungeon::HostageCageController>() : nullptr;
  return !cage || cage->isCinematic();
}

bool RunMoment::WorldMobsPlayedOut() const {
  return std::none_of(worldMobs_.begin(), worldMobs_.end(),
                      [](const engine::Ref<engine::GameObject>& mob) { return mob && Appearing(mob.get()); });
}

void RunMoment::ShootAtTheHero() {
  mobs::MobController* controller = mobs::MobController::GetMobController(elite_.get());
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (shotsFired_ || !controller || !hero || controller->isAppearing()) return;
  const engine::Vector3 toHero = hero->transform().position() - controller->transform().position();
  const float yaw = glm::degrees(std::atan2(toHero.x, toHero.z));
  std::vector<core::CastProjectileData> volley;
  for (float turn : {-kVolleySpread, 0.0f, kVolleySpread}) {
    core::CastProjectileData shot;
    shot.damage = 1;
    shot.rotation = engine::Quat::Euler(0.0f, yaw + turn, 0.0f);
    shot.velocityOffset = kVolleySlowdown;
    shot.lifetimeOffset = kVolleyLifetimeOffset;
    volley.push_back(shot);
  }
  controller->CastProjectiles(volley);
  shotsFired_ = true;
}

void RunMoment::MoveQuests() {
  progression::QuestController::UnlockQuests();
  if (progression::QuestController* quests = progression::QuestController::Get()) quests->LoadQuests();
  // The first daily quest completes, the others move a third of the way.
  bool first = true;
  for (const progression::QuestData quest : progression::QuestController::questData()) {
    if (quest.isEmpty) continue;
    progression::QuestController::AddProgress(quest.questType, first ? quest.maxProgress : std::max(1, quest.maxProgress / 3));
    first = false;
  }
  const progression::SeasonQuestsConfig* season = progression::QuestController::seasonQuestsConfigs();
  for (const progression::SeasonQuestData quest : progression::QuestController::seasonQuestData()) {
    const progression::SeasonQuestConfig* config = season ? season->GetConfig(quest.ID) : nullptr;
    if (config) progression::QuestController::AddSeasonQuestProgress(quest.questType, std::max(1, config->tiers[0].maxProgress / 3));
  }
}

// Every mob dies as it comes, until a cleared wave's rest counts down.
bool RunMoment::WaveRestPlayedOut() const {
  const hud::WaveTimer* timer = engine::FindObjectOfType<hud::WaveTimer>();
  if (timer && timer->isShown()) return true;
  // Every hero, the bots too, stands in the room for its fight (a jump trips no room trigger), off
  // its centre, where the area that the cleared room takes would find no free point beside them.
  if (fightRoom_ && !fightRoom_->isSpawned()) {
    for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
      JumpTo(*hero, fightRoom_->transform().position() + engine::Vector3(7.0f, 0.0f, 7.0f));
    }
    fightRoom_->StartSpawn();
  }
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetNotDeadMobsHealths()) mob->KillMob(engine::Vector3(0));
  return false;
}

dungeon::RoomPlacer* RunMoment::FindFightRoom() {
  dungeon::RoomPlacer* fight = nullptr;
  for (dungeon::RoomPlacer* room : engine::FindObjectsOfType<dungeon::RoomPlacer>()) {
    if (room->CurRoomType() == dungeon::RoomPlacer::RoomType::fight && !room->isEndRoom() && room->mobPacks()) fight = room;
  }
  if (!fight) engine::Log::Error("moment: the level has no fight room");
  return fight;
}

// Once the bot's tree runs, the hero and the bot stand in the room as its fight starts (a jump
// trips no room trigger); the bot fights from there.
bool RunMoment::BotFightPlayedOut() const {
  if (!fightRoom_ || botHit_) return true;
  const std::vector<bots::Bot*>& bots = bots::BotsController::GetAllBots();
  if (bots.empty() || !bots.front()->GetComponent<engine::bt::BehaviourTree>()->isTreeEnabled()) return false;
  // Until the first hit, even in a fight a bot that came by itself started: the shot is of them
  // standing together.
  const engine::Vector3 centre = fightRoom_->GetCenterOfRoom();
  // Near enough that a portrait screen, centred on the own hero, shows the bot's name plate too.
  engine::Vector3 beside(1.0f, 0.0f, 0.0f);
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    JumpTo(*hero, centre + beside);
    beside = -beside;
  }
  if (!fightRoom_->isSpawned()) fightRoom_->StartSpawn();
  return false;
}

// The hero in a room fight, the full map up over its fog, and the fog at the hero's mark cleared.
bool RunMoment::MapFogPlayedOut() const {
  hud::Map* map = hud::Map::Get();
  const effects::FogOfWar* fog = map ? map->fog() : nullptr;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!map || !fog || !fog->prepared() || !fightRoom_ || !hero) return true;
  // The room map holds the corner until a room fight is on; then the picture map opens.
  if (!fightRoom_->isSpawned()) {
    JumpTo(*hero, fightRoom_->GetCenterOfRoom());
    fightRoom_->StartSpawn();
    return false;
  }
  if (!map->isFullMap()) {
    map->ShowMap();
    return false;
  }
  const std::optional<std::pair<int, int>> mark = fog->MarkPoint();
  return mark && fog->AlphaAt(mark->first, mark->second) == 0.0f;
}

// The fire button stays held and the hero keeps beside the pack until it has hurt one of two or
// more mobs standing: the shot is of them fighting under their bars, in even a narrow screen.
bool RunMoment::MobsFightPlayedOut() const {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!fightRoom_ || !hero) return true;
  if (!fightRoom_->isSpawned()) {
    JumpTo(*hero, fightRoom_->GetCenterOfRoom());
    fightRoom_->StartSpawn();
    return false;
  }
  std::vector<player::MobHealth*> standing;
  bool hurt = false;
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetNotDeadMobsHealths()) {
    if (!mob->isHpBarShown() || Appearing(&mob->gameObject())) continue;
    standing.push_back(mob);
    hurt = hurt || mob->GetCurrentHealthPercent() < 1.0f;
  }
  if (standing.size() < kMobsStanding) return false;
  JumpTo(*hero, BesideInFightRoom((standing[0]->transform().position() + standing[1]->transform().position()) * 0.5f));
  if (!hurt) return false;
  if (hud::FireButton* button = hud::FireButton::GetFireButton()) button->Release();
  // Held at the hit: a slow frame must not run its damage number out before the picture.
  engine::Time::set_timeScale(0.0f);
  return true;
}

bool RunMoment::EmojiShownPlayedOut() {
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    const auto* view = hero->GetComponent<realtime::NetworkView>();
    const auto* emoji = hero->GetComponent<player::HeroEmoji>();
    if (!view || view->isMine() || !emoji || !emoji->curEmoji()) continue;
    // Held mid-pop: its pops would run out before a slow frame's picture.
    engine::Time::set_timeScale(0.0f);
    return true;
  }
  return false;
}

// As "mobs-fight", until a mob stands under its bar; then the hero's critical blow kills it and the
// shot waits for its death, held on the effect and the number.
bool RunMoment::MobDeathPlayedOut() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!fightRoom_ || !hero) return true;
  if (killed_) {
    if (!killed_->isDead()) return false;
    engine::Time::set_timeScale(0.0f);
    return true;
  }
  if (!fightRoom_->isSpawned()) {
    JumpTo(*hero, fightRoom_->GetCenterOfRoom());
    fightRoom_->StartSpawn();
    return false;
  }
  const auto* view = hero->GetComponent<realtime::NetworkView>();
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetNotDeadMobsHealths()) {
    if (!view || !mob->isHpBarShown() || Appearing(&mob->gameObject())) continue;
    JumpTo(*hero, BesideInFightRoom(mob->transform().position()));
    // The death is quicker than the camera's follow: the held picture would leave the hero behind.
    if (auto* camera = engine::FindObjectOfType<hud::CameraController>()) camera->SetPosition(hero->transform().position());
    killed_ = mob;
    mob->Damage(mob->MaxHpValue() * 10 + 1000, view->ownerActorNr(), hero, engine::Vector3(0), true, false, nullptr);
    return false;
  }
  return false;
}

bool RunMoment::PartyDefeatPlayedOut() const {
  run::GameManager& game = run::GameManager::Get();
  if (game.IsEndGame()) return !LeaveGuildPage() && EndPanelPlayedOut();
  // The players' heroes: a bot of the room fights on for itself.
  int players = 0;
  bool allFallen = true;
  for (engine::GameObject* hero : game.GetAllPlayersCloneList()) {
    if (hero->GetComponent<bots::Bot>()) continue;
    ++players;
    const auto* health = hero->GetComponent<player::PlayerHealth>();
    allFallen = allFallen && health && health->isDead();
  }
  allFallen = allFallen && players >= 2;
  hud::RevivePanel* revive = engine::FindObjectOfType<hud::RevivePanel>();
  if (!allFallen || !revive || !revive->isShown()) return false;
  revive->OnCloseButtonClick();
  if (auto* statistics = engine::FindObjectOfType<progression::StatisticPanel>()) statistics->Proceed();
  return false;
}

bool RunMoment::MenuPopUpsClosed() {
  if (auto* resume = engine::FindObjectOfType<hud::ContinuePlayPanel>(); resume && resume->isShown()) {
    if (!resumeAnswered_) resume->OnCancelClick();
    resumeAnswered_ = true;
    return false;
  }
  // The menu's entry sequence pops its offers up first; the player closes them.
  if (auto* pack = engine::FindObjectOfType<ui::ProgressPackOfferWindow>(); pack && pack->isShown()) {
    pack->OnCloseClick();
    return false;
  }
  return firstShowsChecked_;
}

// Opens the social screen, then accepts each request from the requests tab's rows and goes back to
// the friends tab; true once the friends tab shows every friend of MenuFriends.
bool RunMoment::BefriendFromSocialScreen() {
  if (!socialOpened_) {
    auto* button = engine::FindObjectOfType<social::FriendsButton>();
    if (!button || !MenuPopUpsClosed()) return false;
    button->GetComponent<engine::Button>()->Press();
    socialOpened_ = true;
    return false;
  }
  const auto* requests = engine::FindObjectOfType<social::FriendsRequests>();
  const auto* list = engine::FindObjectOfType<social::FriendsList>();
  if (!requests || !list) return false;
  if (social::FriendsController::GetFriends().size() < MenuFriends::kNames.size()) {
    if (!requests->isShown()) {
      PressSocial("Tabs/FriendsRequests/friendsRequestsButton");
      return false;
    }
    const std::vector<std::string>& asking = social::FriendsController::GetFriendsRequests();
    for (const engine::Ref<social::FriendRequestSlot>& row : requests->slots()) {
      if (!row || std::ranges::find(asking, row->GetID()) == asking.end()) continue;
      if (engine::Transform* accept = row->transform().Find("acceptButton")) {
        accept->gameObject().GetComponent<engine::Button>()->Press();
      }
      return false;
    }
    return false;
  }
  if (!list->isShown()) PressSocial("Tabs/FriendsList/friendsListButton");
  return list->isShown();
}

bool RunMoment::SocialFriendsPlayedOut() {
  if (!BefriendFromSocialScreen() || social::FriendsController::GetOnlineFriends().size() != 1) return false;
  const std::vector<social::FriendSlot*> rows = engine::FindObjectOfType<social::FriendsList>()->rows();
  const auto named = [](const social::FriendSlot* row) { return !row->playerName()->text().empty(); };
  return MenuPopUpsClosed() && rows.size() == 2 && rows[0]->status() == social::FriendSlot::FriendStatus::online &&
         rows[1]->status() == social::FriendSlot::FriendStatus::offline && std::ranges::all_of(rows, named);
}

// Presses the online friend's row once the friends tab settled: true once its menu shows.
bool RunMoment::FriendActionsPlayedOut() {
  if (!SocialFriendsPlayedOut()) return false;
  auto* menu = ui::ContextMenu::Get();
  if (!menu) return false;
  if (!menu->isShown()) {
    social::FriendSlot* online = engine::FindObjectOfType<social::FriendsList>()->rows()[0];
    engine::PointerEventData press;
    press.pointerPress = &online->gameObject();
    online->OnPointerDown(press);
  }
  return menu->isShown();
}

// Invites from the friends tab's rows, closes the social screen and opens the party panel.
bool RunMoment::PartyInvitePlayedOut() {
  if (!partyShown_) {
    if (!BefriendFromSocialScreen() || social::FriendsController::GetOnlineFriends().size() < MenuFriends::kNames.size()) {
      return false;
    }
    // In the friends' order, each once the one before has joined: the last one's invitation,
    // never answered, is fresh when the panel shows it.
    const std::vector<social::FriendSlot*> rows = engine::FindObjectOfType<social::FriendsList>()->rows();
    for (const char* name : MenuFriends::kNames) {
      const auto row = std::ranges::find_if(rows, [name](const social::FriendSlot* r) { return r->playerName()->text() == name; });
      if (row == rows.end()) return false;
      const std::string& id = (*row)->playerID();
      if (std::ranges::find(invited_, id) == invited_.end()) {
        if (!(*row)->inviteButton()->activeInHierarchy()) return false;
        invited_.push_back(id);
        (*row)->inviteButton()->GetComponent<engine::Button>()->Press();
        return false;
      }
      const std::vector<std::string>& members = social::GroupController::GetPlayers();
      if (std::ranges::find(members, id) == members.end()) break;
    }
  }
  const bool formed = social::GroupController::isInGroup() && social::GroupController::GetPlayers().size() == 2 &&
                      social::GroupController::GetWaitingPlayers().size() == 1;
  auto* panel = engine::FindObjectOfType<social::GroupPanel>();
  if (!formed || !panel || !MenuPopUpsClosed()) return false;
  if (!partyShown_) {
    // The friends' screen closes first, however many frames its close button takes to show.
    if (const auto* screen = engine::FindObjectOfType<social::SocialPanel>(); screen && screen->isShown()) {
      PressSocial("closeButton");
      return false;
    }
    panel->Show();
    partyShown_ = true;
  }
  return panel->isShown();
}

bool RunMoment::OpenQuestsTab() {
  auto* pass = engine::FindObjectOfType<progression::BattlePassPanel>();
  progression::QuestController* quests = progression::QuestController::Get();
  if (!pass || !quests || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  MoveQuests();
  core::WorldsData::SetHardmodeMapNumber(0);
  quests->AddNewModeSpecialQuest(run::GameModeType::hard, true);
  PressBattlePassButton();
  return true;
}

bool RunMoment::OpenBattlePass() {
  auto* pass = engine::FindObjectOfType<progression::BattlePassPanel>();
  if (!pass || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  PressBattlePassButton();
  return true;
}

// Three tiers' tokens are banked, one tier at a time as runs would bring them.
bool RunMoment::OpenPassTrack() {
  progression::BattlePass* pass = progression::BattlePass::Get();
  if (!pass || !MenuPopUpsClosed()) return false;
  if (!passTokensBanked_) {
    for (int i = 0; i < 3; ++i) {
      shop::Tokens::SaveSimpleTokensGetted(pass->GetTokensToNextReward());
      pass->UpdateBattlePass();
    }
    passTokensBanked_ = true;
  }
  // The tokens fly into the pass button, and their amounts fade, before the window opens.
  auto* flights = offers::RewardsUIAnimationController::Get();
  if (flights && (flights->flyingIcons() > 0 || flights->transform().Find("RewardText"))) return false;
  return OpenBattlePass();
}

// The window opened, then its buy panel asked for.
bool RunMoment::OpenPassBuyPanel() {
  if (!OpenBattlePass()) return false;
  core::GlobalEventManager::Get().GetEvent<progression::OnOpenBattlePassBuyPanelClickEvent>().Publish();
  return true;
}

// Half the next tier's tokens are banked, so the skip costs 20 of the 30 crystals.
bool RunMoment::OpenTierSkip() {
  progression::BattlePass* pass = progression::BattlePass::Get();
  if (!pass || !MenuPopUpsClosed()) return false;
  if (!passTokensBanked_) {
    shop::Tokens::SaveSimpleTokensGetted(pass->GetTokensToNextReward() / 2);
    pass->UpdateBattlePass();
    passTokensBanked_ = true;
  }
  auto* flights = offers::RewardsUIAnimationController::Get();
  if (flights && (flights->flyingIcons() > 0 || flights->transform().Find("RewardText"))) return false;
  if (!OpenBattlePass()) return false;
  core::GlobalEventManager::Get().GetEvent<progression::TierSkipButtonClickEvent>().Publish();
  return true;
}

// The first world's second boss killed: its hero-level tasks are done with it and its reward is the
// current one. The screen opens once the track has refreshed, itself rather than through the rewards
// event, which opens the account window over it.
bool RunMoment::OpenProgressPass() {
  auto* panel = engine::FindObjectOfType<progression::ProgressPassPanel>();
  progression::LevelRewardsController* pass = progression::LevelRewardsController::Get();
  if (!panel || !pass || !MenuPopUpsClosed()) return false;
  if (!passTaskDone_) {
    pass->SetCompleteTask(kPassBossRewardID, kPassBossNumber);
    core::GlobalEventManager::Get().GetEvent<progression::OnLevelsRewardsChangeEvent>().Publish(true);
    passTaskDone_ = true;
    return false;
  }
  if (!panel->currentRewardSlot()) return false;
  engine::Log::Info("moment: " + moment_);
  panel->OnOpenProgressPassClick();
  return true;
}

// A new account's explorer pass, not bought: the summary is its authored premium track's.
// As a run would: the first boss task's reward collected, the second's task done.
bool RunMoment::ReadyWorldReward() {
  progression::LevelRewardsController* pass = progression::LevelRewardsController::Get();
  if (!MenuPopUpsClosed() || !pass || !pass->isLoaded() || !pass->rewardsTable()) return false;
  std::vector<const core::ProgressReward*> bosses;
  const core::RewardsTable& table = *pass->rewardsTable();
  const int world = core::WorldsData::GetCurrentWorldNumber();
  if (world >= 0 && world < static_cast<int>(table.worldsRewards.size())) {
    for (const core::ProgressReward& reward : table.worldsRewards[static_cast<std::size_t>(world)].rewards) {
      if (reward.task.taskType == core::Task::TaskType::killBoss) bosses.push_back(&reward);
    }
  }
  if (bosses.size() < 2) {
    engine::Log::Error("moment: " + moment_ + " finds fewer than two boss rewards in world " + std::to_string(world));
    return true;
  }
  engine::Log::Info("moment: " + moment_);
  run::GameModeController::SetAdventureMode();
  pass->SetCompleteTask(bosses[0]->ID, bosses[0]->task.bossNumber);
  core::GlobalEventManager::Get().GetEvent<progression::GetRewardEvent>().Publish(bosses[0]);
  pass->SetCompleteTask(bosses[1]->ID, bosses[1]->task.bossNumber);
  core::GlobalEventManager::Get().GetEvent<progression::OnLevelsRewardsChangeEvent>().Publish(false);
  return true;
}

// Once the big tooltip has popped to its full size.
bool RunMoment::RewardTooltipPlayedOut() const {
  const auto* progress = engine::FindObjectOfType<ui::WorldProgress>();
  const shop::RewardTooltip* tooltip = progress ? progress->getRewardTooltip() : nullptr;
  if (!tooltip) return true;
  const engine::Transform* big = tooltip->transform().Find("next/animation/tooltip");
  return tooltip->isShown() && big && big->localScale().x >= 0.999f && big->localScale().x <= 1.001f;
}

bool RunMoment::OpenExplorerEnd() {
  if (!MenuPopUpsClosed() || !engine::FindObjectOfType<progression::ExplorerPassFinishWindow>()) return false;
  engine::Log::Info("moment: " + moment_);
  core::GlobalEventManager::Get().GetEvent<progression::OnExplorerPassFinishedEvent>().Publish();
  return true;
}

// The first tier's tokens are banked, so its free reward waits; the play button leads into the tour.
bool RunMoment::PressPlayForTheTour() {
  progression::BattlePass* pass = progression::BattlePass::Get();
  auto* play = engine::FindObjectOfType<ui::PlayButton>();
  if (!pass || !play || !items::ApplyItemsTutorial::Get() || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  shop::Tokens::SaveSimpleTokensGetted(pass->GetTokensToNextReward());
  pass->UpdateBattlePass();
  if (engine::Transform* button = play->transform().Find("PlayButton")) button->gameObject().GetComponent<engine::Button>()->Press();
  return true;
}

// Once the tour runs, the pass's button opens the window, where the arrow stands on the reward's slot.
bool RunMoment::ApplyItemsTourPlayedOut() {
  const items::ApplyItemsTutorial* tour = items::ApplyItemsTutorial::Get();
  auto* pass = engine::FindObjectOfType<progression::BattlePassPanel>();
  if (!tour || !pass || !items::ApplyItemsTutorial::IsActive()) return !tour || items::ApplyItemsTutorial::IsPassed();
  if (tour->arrowChest()) return true;
  // The run's tokens fly into the pass button first.
  const auto* flights = offers::RewardsUIAnimationController::Get();
  if (flights && flights->flyingIcons() > 0) return false;
  if (!pass->isShown()) {
    PressBattlePassButton();
  }
  return false;
}

// The window opens once its button's press has played; then the player picks the quests tab.
bool RunMoment::QuestsTabPlayedOut() const {
  auto* pass = engine::FindObjectOfType<progression::BattlePassPanel>();
  if (!pass) return true;
  if (!pass->isShown()) return false;
  if (progression::BattlePassTabs* tabs = pass->tabs()) tabs->OnQuestsClick();
  // Down to the lists under the daily quests.
  if (engine::Transform* lists = pass->transform().Find("content/Frame/questsBody/QuestsPanel/viewport")) {
    if (auto* scroll = lists->gameObject().GetComponent<engine::ScrollRect>()) scroll->set_verticalNormalizedPosition(0.0f);
  }
  return true;
}

// The quests tab scrolled until its event quests' section starts at the top of its view.
bool RunMoment::EventQuestsShown() const {
  auto* pass = engine::FindObjectOfType<progression::BattlePassPanel>();
  const auto* section = engine::FindObjectOfType<progression::EventsQuestsPanel>();
  if (!pass || !pass->isShown() || !section) return false;
  if (progression::BattlePassTabs* tabs = pass->tabs()) tabs->OnQuestsClick();
  engine::Transform* view = pass->transform().Find("content/Frame/questsBody/QuestsPanel/viewport");
  auto* scroll = view ? view->gameObject().GetComponent<engine::ScrollRect>() : nullptr;
  const auto* viewRect = view ? view->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  const auto* contentRect = view ? view->Find("content")->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  const auto* sectionRect = section->gameObject().GetComponent<engine::RectTransform>();
  if (!scroll || !viewRect || !contentRect || !sectionRect) return false;
  const float range = contentRect->worldRect().height - viewRect->worldRect().height;
  const float offset = contentRect->worldRect().yMax() - sectionRect->worldRect().yMax();
  scroll->set_verticalNormalizedPosition(range > 0 ? std::clamp(1.0f - offset / range, 0.0f, 1.0f) : 1.0f);
  return true;
}

// Once the friends panel's first refresh filled the players window, Bob is chosen from it for the
// party's first slot, where his invitation waits. The open window hides the hub's panels, so it is
// chosen from as the slot's invite does and closes.
bool RunMoment::HubPartySlotsShown() {
  const items::SelectHeroController* choice = engine::FindObjectOfType<items::SelectHeroController>();
  social::OnlinePlayersPanelController* window = social::OnlinePlayersPanelController::Get();
  social::GroupPanelController* panel = social::GroupPanelController::Get();
  if ((choice && choice->IsOpen()) || !window || !panel || window->GetOnlinePlayers().empty()) return false;
  if (!partyInvited_) {
    engine::Log::Info("moment: " + moment_);
    panel->InvitePlayerOnSlot(-1);
    for (social::OnlinePlayerElementController* entry : window->GetOnlinePlayers()) {
      if (entry->GetName() == "Bob") entry->SelectPlayer();
    }
    partyInvited_ = true;
    return false;
  }
  return !window->IsOpen() && !panel->GetInvitedPlayers().empty();
}

// The console's answers to a command, an unknown word and a bad number; for "cheat-panel" the
// developer panel then opens on its hero page over them.
void RunMoment::OpenDeveloperTools() {
  if (hud::HUDManager* hud = hud::HUDManager::Get()) hud->ToggleConsole();
  if (devtools::ConsolePanelController* console = devtools::ConsolePanelController::Get()) {
    for (const char* line : {"godmode", "foo", "setgold x", "getdungeonuid"}) {
      console->set_consolInput(line);
      console->FindTheCommand();
    }
  }
  if (moment_ != "cheat-panel") return;
  if (devtools::CheatPanel* panel = devtools::CheatPanel::Get()) {
    panel->Open();
    if (auto* pages = engine::FindObjectOfType<devtools::CheatPanelPages>()) pages->OpenHero();
  }
}

bool RunMoment::OpenMoreOffers() {
  ui::OffersButtons* bar = ui::OffersButtons::Get();
  if (auto* hero = engine::FindObjectOfType<ui::HeroUnlockOfferPanel>(); hero && hero->isShown()) {
    hero->OnCloseClick();
    return false;
  }
  if (auto* ninja = engine::FindObjectOfType<ui::NinjaPackOfferPanel>(); ninja && ninja->isShown()) {
    ninja->OnCloseClick();
    return false;
  }
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (!bar->Find(offers::PopUpOfferType::goldOffer)) {
    AnnounceGoldOffer();
    return false;
  }
  if (!heroOfferAsked_) {
    heroOfferAsked_ = true;
    bus.GetEvent<offers::OnShowNextPopUpOfferEvent>().Publish(offers::PopUpOfferType::heroUnlock);
    return false;
  }
  if (!ninjaOfferAsked_ && bar->Find(offers::PopUpOfferType::heroUnlock)) {
    ninjaOfferAsked_ = true;
    bus.GetEvent<offers::OnShowNextPopUpOfferEvent>().Publish(offers::PopUpOfferType::ninjaPack);
    return false;
  }
  if (!bar->isMoreOffersShown()) return false;
  engine::Log::Info("moment: " + moment_);
  bar->transform().Find("Content/MoreOffersButton")->gameObject().GetComponent<engine::Button>()->Press();
  return true;
}

// The heroic challenge and the last stand unlocked as their rewards would, then the events button
// pressed once it shows unlocked.
bool RunMoment::OpenEventsList() {
  auto* button = engine::FindObjectOfType<events::GameEventsButton>();
  if (!button || !MenuPopUpsClosed()) return false;
  if (backend::NetworkPrefs::GetInt("HeroicChallengeUnlocked", 0) != 1) {
    engine::Log::Info("moment: " + moment_);
    backend::NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1);
    core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::time);
    // The last stand's entries too, as the survival mode's unlock leaves them.
    core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::survival);
    return false;
  }
  if (button->isLocked() || !NewModesClosed()) return false;
  button->GetComponent<engine::Button>()->Press();
  return true;
}

bool RunMoment::OpenQuestsEvent() {
  if (!MenuPopUpsClosed() || !events::GameEventsManager::Get().isLoaded()) return false;
  for (const std::shared_ptr<events::GameEventData>& event : events::GameEventsManager::Get().activeEvents()) {
    auto quests = std::dynamic_pointer_cast<events::QuestsGameEventData>(event);
    if (!quests) continue;
    engine::Log::Info("moment: " + moment_);
    core::GlobalEventManager::Get().GetEvent<events::OnQuestsGameEventSelectButtonClickEvent>().Publish(quests);
    return true;
  }
  return false;
}

// The served miner week's card pressed once its panel is filled; the help already seen on this
// device and the week's start window gone, so the board shows uncovered.
bool RunMoment::OpenMinerBoard() {
  if (!MenuPopUpsClosed()) return false;
  const eventmodes::miner::EventController* miner = eventmodes::miner::EventController::Get();
  const auto* panel = engine::FindObjectOfType<eventmodes::miner::MinerGameEventPanel>();
  if (!miner || !panel) return false;
  // A fresh account has the game events locked: the trials unlock starts the week.
  if (!events::GameEventsManager::Get().IsUnlocked()) {
    backend::NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1);
    core::GlobalEventManager::Get().GetEvent<run::OnNewModeOpenEvent>().Publish(run::GameModeType::trials);
    return false;
  }
  if (!miner->eventData() || !panel->isSeted()) return false;
  if (auto* start = engine::FindObjectOfType<eventmodes::miner::StartEventPanel>(); start && start->isShown()) {
    start->transform().Find("content/Frame/closeButton")->gameObject().GetComponent<engine::Button>()->Press();
    return false;
  }
  engine::DeviceSettings::SetInt(eventmodes::miner::MinerGameEventPanel::kInfoKey, 1);
  engine::Log::Info("moment: " + moment_);
  core::GlobalEventManager::Get().GetEvent<eventmodes::miner::OnMinerEventButtonClick>().Publish();
  return true;
}

// The trials unlocked as the progress pass's reward unlocks them (the events area with them), then
// the events list opened at its end, where the trials card stands.
bool RunMoment::OpenTrialsWindow() {
  auto* button = engine::FindObjectOfType<events::GameEventsButton>();
  const modes::TrialsModeController* trials = modes::TrialsModeController::Get();
  if (!button || !trials || !MenuPopUpsClosed()) return false;
  if (!trials->IsUnlocked() || backend::NetworkPrefs::GetInt("HeroicChallengeUnlocked", 0) != 1) {
    engine::Log::Info("moment: " + moment_);
    backend::NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1);
    core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::time);
    core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::survival);
    core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::trials);
    return false;
  }
  if (button->isLocked() || !NewModesClosed()) return false;
  const auto* list = engine::FindObjectOfType<events::GameEventsListPanel>();
  if (!list || !list->trialsWindow()) return false;
  // The line scrolled so that the card, last on it, starts at the viewport's left edge (its row
  // keeps 10 at either end).
  const engine::RectTransform& line = list->activeEventsTransform();
  const auto* card = dynamic_cast<const engine::RectTransform*>(&list->trialsWindow()->transform());
  const float cardLeft = line.width() - 10.0f - (card ? card->width() : 0.0f);
  const float x = -std::max(0.0f, cardLeft - 10.0f);
  core::GlobalEventManager::Get().GetEvent<events::OnGameEventsButtonClickEvent>().Publish(core::Untyped(static_cast<int>(x)));
  return true;
}

// As the pass screen's play button opens it, for the first served heroic challenge.
bool RunMoment::OpenEventStart() {
  if (!MenuPopUpsClosed() || !events::GameEventsManager::Get().isLoaded()) return false;
  for (const std::shared_ptr<events::GameEventData>& event : events::GameEventsManager::Get().activeEvents()) {
    auto heroic = std::dynamic_pointer_cast<events::GameEventChallengeData>(event);
    if (!heroic || heroic->eventType != events::GameEventType::heroic_challenge) continue;
    engine::Log::Info("moment: " + moment_);
    core::GlobalEventManager::Get().GetEvent<events::OnHeroicPassPlayClickEvent>().Publish(heroic);
    return true;
  }
  return false;
}

// The served heroic challenge chosen as from its entry, its pass already offered on this device
// so the screen shows without the buy window over it.
bool RunMoment::OpenHeroicPass() {
  if (!MenuPopUpsClosed()) return false;
  auto event = events::GameEventsManager::Get().GetHeroicChallengeEventData();
  if (!event) return false;
  engine::Log::Info("moment: " + moment_);
  event->SetHeroicPassShowed();
  core::GlobalEventManager::Get().GetEvent<events::OnGameEventSelectButtonClickEvent>().Publish(event);
  return true;
}

// The served heroic challenge kept for its rank reward as if it had ended yesterday, after two runs
// of the player's on the server; then the results panel reads them as at the menu's start-up.
bool RunMoment::ShowEventResults() {
  if (!MenuPopUpsClosed()) return false;
  auto event = events::GameEventsManager::Get().GetHeroicChallengeEventData();
  if (!event) return false;
  engine::Log::Info("moment: " + moment_);
  events::GameEventChallengeData ended = *event;
  ended.endDate = core::TimeManager::GetUtcNow().AddDays(-1);
  events::active_game_events_record::Add(ended);
  const auto show = [] {
    if (auto* results = engine::FindObjectOfType<events::GameEventFinishPanel>()) results->ShowFinishedEvents();
  };
  const auto failed = [] { engine::Log::Error("moment: the runs of EventResults were refused"); };
  const std::string name = event->eventName;
  const int number = event->eventNumber;
  events::GameEventServerFinishPlay first(
      [show, failed, name, number] { events::GameEventServerFinishPlay(show, failed, name, number, 540).Set(); },
      failed, name, number, 720);
  first.Set();
  return true;
}

// The pass screen's shop button: the event shop over the pass screen.
bool RunMoment::OpenEventShop() {
  if (!OpenHeroicPass()) return false;
  core::GlobalEventManager::Get().GetEvent<events::OnHeroicChallengeShopButtonClickEvent>().Publish();
  return true;
}

// The served win streak chosen as from its entry after two wins in a row, its pass already offered.
bool RunMoment::OpenWinStreakPass() {
  if (!MenuPopUpsClosed() || !events::GameEventsManager::Get().isLoaded()) return false;
  for (const std::shared_ptr<events::GameEventData>& event : events::GameEventsManager::Get().activeEvents()) {
    auto streak = std::dynamic_pointer_cast<events::GameEventChallengeData>(event);
    if (!streak || streak->eventType != events::GameEventType::last_stand_win_streak) continue;
    engine::Log::Info("moment: " + moment_);
    streak->winStreakCount = 2;
    streak->SetHeroicPassShowed();
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventSelectButtonClickEvent>().Publish(streak);
    return true;
  }
  return false;
}

// The served last stand chosen while the player leads a party of three whose ticket counts
// have arrived: the event window's party strip holds both members.
bool RunMoment::OpenEventParty() {
  if (!MenuPopUpsClosed() || !events::GameEventsManager::Get().isLoaded()) return false;
  std::shared_ptr<events::GameEventChallengeData> lastStand;
  for (const std::shared_ptr<events::GameEventData>& event : events::GameEventsManager::Get().activeEvents()) {
    auto challenge = std::dynamic_pointer_cast<events::GameEventChallengeData>(event);
    if (challenge && (challenge->eventType == events::GameEventType::last_stand ||
                      challenge->eventType == events::GameEventType::last_stand_win_streak)) {
      lastStand = challenge;
      break;
    }
  }
  if (!lastStand) return false;
  engine::Log::Info("moment: " + moment_);
  const std::string own = backend::NetworkPrefs::accountID();
  social::FriendsController::AddTempPlayer("party-bob", "Bob", "12", "3", "0.4");
  social::FriendsController::AddTempPlayer("party-cid", "Cid", "9", "5", "0.7");
  social::GroupController::SetGroup(true, {own, "party-bob", "party-cid"});
  lastStand->SetHeroicPassShowed();
  core::GlobalEventManager::Get().GetEvent<events::OnGameEventSelectButtonClickEvent>().Publish(lastStand);
  core::GlobalEventManager::Get().GetEvent<social::OnGroupChangeEvent>().Publish();
  social::GroupController::UpdatePlayerTickets(own, 3, 1);
  social::GroupController::UpdatePlayerTickets("party-bob", 2, 0);
  social::GroupController::UpdatePlayerTickets("party-cid", 0, 2);
  return true;
}

// Sixty rivals and the player's own run on the served heroic challenge's board, the player at
// place 40; then its pass screen chosen and, once it shows, its leaderboard button pressed.
bool RunMoment::OpenEventLeaderboard() {
  constexpr int kRivals = 60;
  constexpr int kOwnPlace = 39;
  constexpr int kOwnPoints = 1200;
  if (!MenuPopUpsClosed() || !gameServer_) return false;
  auto event = events::GameEventsManager::Get().GetHeroicChallengeEventData();
  auto* pass = engine::FindObjectOfType<events::GameEventPanel>();
  if (!event || !pass) return false;
  if (!boardMade_) {
    engine::Log::Info("moment: " + moment_);
    boardMade_ = true;
    if (!event_board::Seed(*gameServer_, event->eventName, event->eventNumber,
                           event_board::Around(kRivals, kOwnPlace, kOwnPoints)) ||
        !event_board::FinishRun(*gameServer_, backend::LoginController::session(), event->eventName,
                                event->eventNumber, kOwnPoints)) {
      engine::Log::Error("moment: the event's board could not be made");
    }
    event->SetHeroicPassShowed();
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventSelectButtonClickEvent>().Publish(event);
    return false;
  }
  if (!pass->isShown()) return false;
  pass->transform().Find("Frame/buttons/leaderboardButton")->gameObject().GetComponent<engine::Button>()->Press();
  return true;
}

// The expedition unlocked at its second expedition's third stage while the hard mode stays locked:
// the modes bar's button opens the game-mode panel, its main block narrowed to one column.
bool RunMoment::OpenModesPanel(run::GameModeType unlocked) {
  ui::GameModeButton* modesButton = ui::GameModeButton::Get();
  if (!modesButton || !MenuPopUpsClosed()) return false;
  if (!modesOpened_) {
    engine::Log::Info("moment: " + moment_);
    if (unlocked == run::GameModeType::expedition) {
      backend::NetworkPrefs::SetInt("ExpeditionNumber", 1);
      backend::NetworkPrefs::SetInt("ExpeditionDungeonNumber", 2);
    }
    core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(unlocked);
    modesOpened_ = true;
    return false;
  }
  // The unlock's announcement is closed first; the modes bar's button shows one frame after the
  // unlock, and clicks once its press has played.
  if (!NewModesClosed() || !modesButton->isContentShown()) return false;
  const auto* panel = engine::FindObjectOfType<modes::GameModePanel>();
  if (!panel) return false;
  if (!panel->isShown() && !modesPressed_) {
    modesButton->transform().Find("Content")->GetComponent<engine::Button>()->Press();
    modesPressed_ = true;
  }
  return panel->isShown();
}

// The time mode unlocked: the game-mode panel's line scrolled to its end, where the event line
// stands, once the served time event's countdown shows.
bool RunMoment::OpenEventLine() {
  if (!OpenModesPanel(run::GameModeType::time)) return false;
  auto* panel = engine::FindObjectOfType<modes::GameModePanel>();
  const auto* button = engine::FindObjectOfType<ui::TimeModeButton>();
  if (!panel || !button || button->timerText().text().empty()) return false;
  const float overflow = panel->scrollLine().width() - panel->content().width();
  engine::Vector2 position = panel->scrollLine().anchoredPosition();
  position.x = overflow > 0 ? -overflow / 2 : 0.0f;
  panel->scrollLine().set_anchoredPosition(position);
  return true;
}

// The served survival event won once, with the survival mode open, once the pass window shows: by
// then the menu's login has read the events again, which makes their records anew.
bool RunMoment::OpenEventQuests() {
  auto* pass = engine::FindObjectOfType<progression::BattlePassPanel>();
  const events::GameEventsSystem* events = events::GameEventsSystem::Get();
  if (!pass || !events || !progression::QuestController::Get() || !MenuPopUpsClosed()) return false;
  if (!passPressed_) {
    engine::Log::Info("moment: " + moment_);
    MoveQuests();
    PressBattlePassButton();
    passPressed_ = true;
  }
  if (!pass->isShown()) return false;
  const std::shared_ptr<events::SurvivalModeEventData> survival = events->GetSurvivalModeEventData();
  if (!survival) return false;
  if (survival->winCounts == 0) {
    survival->winCounts = 1;
    core::GlobalEventManager& bus = core::GlobalEventManager::Get();
    bus.GetEvent<run::OnGameEventsLoadEvent>().Publish();
    bus.GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::survival);
    return false;
  }
  return NewModesClosed();
}

bool RunMoment::OpenModesInfo() {
  if (!OpenModesPanel()) return false;
  auto* expedition = engine::FindObjectOfType<ui::ExpeditionModeButton>();
  if (!expedition) return false;
  expedition->transform().Find("Info")->GetComponent<engine::Button>()->Press();
  return true;
}

// The expedition unlocked at its first expedition's fourth stage with one reward claimed: the
// game-mode panel's expedition entry opens the expedition window.
bool RunMoment::OpenExpeditionPanel() {
  ui::GameModeButton* modesButton = ui::GameModeButton::Get();
  if (!modesButton || !MenuPopUpsClosed()) return false;
  if (!modesOpened_) {
    engine::Log::Info("moment: " + moment_);
    backend::NetworkPrefs::SetInt(modes::ExpeditionController::unlockKey, 1);
    backend::NetworkPrefs::SetInt(modes::ExpeditionController::expeditionNumberKey, 0);
    backend::NetworkPrefs::SetInt(modes::ExpeditionController::dungeonNumberKey, 3);
    backend::NetworkPrefs::SetInt(modes::ExpeditionController::rewardNumberKey, 1);
    modesButton->UpdateUI();
    modesButton->transform().Find("Content")->GetComponent<engine::Button>()->Press();
    modesOpened_ = true;
    return false;
  }
  const auto* panel = engine::FindObjectOfType<modes::GameModePanel>();
  auto* expedition = engine::FindObjectOfType<ui::ExpeditionModeButton>();
  if (!panel || !panel->isShown() || !expedition) return false;
  expedition->transform().Find("Button")->GetComponent<engine::Button>()->Press();
  return true;
}

// The trials' progress-pass reward claimed: the pass slot publishes the unlock.
bool RunMoment::AnnounceNewMode() {
  if (!engine::FindObjectOfType<ui::OpenNewModesPanel>() || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::trials);
  return true;
}

bool RunMoment::NewModesClosed() {
  auto* panel = engine::FindObjectOfType<ui::OpenNewModesPanel>();
  if (!panel || !panel->isShown()) return true;
  const engine::Button* close = panel->closeButton();
  if (close->gameObject().activeSelf() && !newModesClosing_) {
    panel->transform().Find("content/Frame/closeButton")->gameObject().GetComponent<engine::Button>()->Press();
    newModesClosing_ = true;
  }
  return false;
}

bool RunMoment::OpenShopChests() {
  const ui::LeftMenu* menu = engine::FindObjectOfType<ui::LeftMenu>();
  shop::ShopWindow* window = shop::ShopWindow::Get();
  if (!menu || !window || !MenuPopUpsClosed()) return false;
  if (!shopOpened_) {
    engine::Log::Info("moment: " + moment_);
    // A new account reaches the first level, at which its deals are drawn.
    offers::DailyOffersController* deals = offers::DailyOffersController::Get();
    if (moment_ == "daily-deals" && deals && deals->offers().empty()) {
      backend::AccountLevel::SetCurLevel(1);
      deals->LoadOrGenerate();
    }
    menu->transform().Find("shopButton")->gameObject().GetComponent<engine::Button>()->Press();
    shopOpened_ = true;
    return false;
  }
  if (!shop::ShopWindow::IsOpen()) return false;
  // The deals' tab row was made before this account reached its level, so it keeps the tab hidden:
  // the deals are reached as the tab would reach them.
  if (moment_ == "daily-deals") core::GlobalEventManager::Get().GetEvent<shop::OnDailyDealsTabClickEvent>().Publish();
  else window->transform().Find("tabs/chestsTab")->gameObject().GetComponent<engine::Button>()->Press();
  return true;
}

// Once the strip has come to rest on the chests.
bool RunMoment::ShopChestsPlayedOut() const {
  const shop::ShopWindow* window = shop::ShopWindow::Get();
  if (!window) return true;
  const engine::Transform* chests =
      window->transform().Find(moment_ == "daily-deals" ? "Viewport/content/dailyDeals" : "Viewport/content/chests");
  const auto* section = chests ? chests->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!section) return true;
  return std::abs(window->contentRectTransform()->anchoredPosition().x - window->SectionOffset(*section)) < 1.0f;
}

// The menu starts black and is revealed once the store is ready; a moment there waits for that.
bool RunMoment::GoToExpedition() {
  if (!run::GameManager::Get().GetCurrentPlayer()) return false;
  engine::Log::Info("moment: " + moment_);
  run::GameModeController::SetExpeditionMode();
  engine::DontDestroyOnLoad(gameObject());
  realtime::RealtimeClient::Get().LoadLevel("Expedition");
  return true;
}

bool RunMoment::ExpeditionLevelPlayedOut() const {
  if (engine::SceneManager::Get().GetActiveScene().name != "Expedition") return false;
  const hud::Map* map = hud::Map::Get();
  return run::GameManager::Get().GetCurrentPlayer() && map && map->isShown() && !map->mapChunks().empty();
}

// The served heroic challenge's run, as its start panel starts it once the ticket is spent.
bool RunMoment::GoToTimeMode() {
  events::GameEventsManager& manager = events::GameEventsManager::Get();
  auto heroic = manager.isLoaded() ? manager.GetHeroicChallengeEventData() : nullptr;
  if (!heroic || !modes::TimeModeController::Get() || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  manager.SetCurrentEvent(heroic);
  engine::DontDestroyOnLoad(gameObject());
  core::GlobalEventManager::Get().GetEvent<events::OnStartPlayEventSuccesEvent>().Publish(heroic);
  return true;
}

// The clock shows once it has counted.
bool RunMoment::TimeModePlayedOut() {
  if (engine::SceneManager::Get().GetActiveScene().name != "TimeMode" || !run::GameManager::Get().GetCurrentPlayer() ||
      LoadingScreenUp()) {
    return false;
  }
  const modes::TimeModeTimerUI* timer = engine::FindObjectOfType<modes::TimeModeTimerUI>();
  if (!timer || !timer->timerText()) return false;
  // The clock starts when the girl's perk panel closes: the moment leaves it as a player may.
  if (ui::GirlPanel* girl = engine::FindObjectOfType<ui::GirlPanel>(); girl && girl->isOpen()) {
    girl->Hide();
    return false;
  }
  return !timer->timerText()->text().empty();
}

// The served last stand's run, as its start panel starts it once the ticket is spent.
bool RunMoment::GoToLastStand() {
  events::GameEventsManager& manager = events::GameEventsManager::Get();
  if (!manager.isLoaded() || !modes::SurvivalModeController::Get() || !MenuPopUpsClosed()) return false;
  for (const auto& event : manager.activeEvents()) {
    auto lastStand = std::dynamic_pointer_cast<eventmodes::LastStandGameEventData>(event);
    if (!lastStand || lastStand->eventType != events::GameEventType::last_stand) continue;
    engine::Log::Info("moment: " + moment_);
    manager.SetCurrentEvent(lastStand);
    engine::DontDestroyOnLoad(gameObject());
    core::GlobalEventManager::Get().GetEvent<events::OnStartPlayEventSuccesEvent>().Publish(lastStand);
    return true;
  }
  return false;
}

// The girl opens her perks once the hero's draw has spun; closing them is the talk that readies the
// player and starts the clock.
bool RunMoment::LastStandPlayedOut() {
  if (engine::SceneManager::Get().GetActiveScene().name != modes::SurvivalModeController::kSceneName ||
      !run::GameManager::Get().GetCurrentPlayer() || LoadingScreenUp()) {
    return false;
  }
  ui::GirlPanel* girl = engine::FindObjectOfType<ui::GirlPanel>();
  if (girl && girl->isOpen()) {
    girl->Hide();
    girlTalked_ = true;
    return false;
  }
  return girlTalked_;
}

// After a last stand the game mode stays survival, so the menu's play button starts the arena.
bool RunMoment::GoToSurvivalArena() {
  if (!modes::SurvivalModeController::Get() || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  run::GameModeController::SetSurvivalMode();
  engine::DontDestroyOnLoad(gameObject());
  core::GlobalEventManager::Get().GetEvent<ui::OnPlayButtonClickEvent>().Publish();
  return true;
}

// Closing the girl's perks starts the waves; the moment lasts until the first wave's mobs stand.
bool RunMoment::SurvivalArenaPlayedOut() {
  if (engine::SceneManager::Get().GetActiveScene().name != "SurvivalMode" || !run::GameManager::Get().GetCurrentPlayer() ||
      LoadingScreenUp()) {
    return false;
  }
  if (ui::GirlPanel* girl = engine::FindObjectOfType<ui::GirlPanel>(); girl && girl->isOpen()) {
    girl->Hide();
    return false;
  }
  const modes::SurvivalModeMobsSpawner* spawner = modes::SurvivalModeMobsSpawner::Get();
  return spawner && spawner->mobsCountInWave() == 0 && !mobs::RoomMobsManager::Get().GetNotDeadMobsHealths().empty();
}

bool RunMoment::GoToTraining() {
  if (!MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  engine::DontDestroyOnLoad(gameObject());
  core::GlobalEventManager::Get().GetEvent<run::OnTryButtonClickEvent>().Publish();
  return true;
}

bool RunMoment::TrainingPlayedOut() const {
  const modes::TrainingModeMobsSpawner* spawner = engine::FindObjectOfType<modes::TrainingModeMobsSpawner>();
  if (!modes::TrainingModeLevelController::Get() || !spawner || !run::GameManager::Get().GetCurrentPlayer() ||
      LoadingScreenUp()) {
    return false;
  }
  return std::ranges::all_of(spawner->spawnPoints(), [](const modes::TrainingModeSpawnPoint& point) { return point.mobHealth.get() != nullptr; });
}

// As the game-mode panel's tournament entry does.
bool RunMoment::GoToTournament() {
  if (!MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  engine::DontDestroyOnLoad(gameObject());
  core::GlobalEventManager::Get().GetEvent<ui::OnTournamentButtonClickEvent>().Publish();
  return true;
}

bool RunMoment::TournamentPlayedOut() {
  modes::TournamentController* tournament = modes::TournamentController::Get();
  if (!tournament || !run::GameManager::Get().GetCurrentPlayer() || LoadingScreenUp()) return false;
  if (tournament->waveStarterGo()) {
    tournament->SrartWave();
    return false;
  }
  return tournament->liveMobs() > 0;
}

bool RunMoment::TrialsRunPlayedOut() {
  if (!trialsPressed_) {
    const auto* list = engine::FindObjectOfType<events::GameEventsListPanel>();
    const modes::TrialsModeWindow* window = list ? list->trialsWindow() : nullptr;
    if (!window) {
      engine::Log::Error("moment: no trials window to play from");
      return true;
    }
    if (!list->isShown() || !window->isSetted() || window->lockedPanel().activeSelf()) return false;
    // The trial's scene comes after the menu's.
    engine::DontDestroyOnLoad(gameObject());
    PressOnce(window->SlotOf(modes::MapDifficult::easy).playButton(), trialsPressed_);
    return false;
  }
  if (engine::SceneManager::Get().GetActiveScene().name != modes::TrialsModeController::kSceneName ||
      !run::GameManager::Get().GetCurrentPlayer() || LoadingScreenUp()) {
    return false;
  }
  const run::SceneChanger* fader = engine::Singleton<run::SceneChanger>::Get();
  const hud::Map* map = hud::Map::Get();
  return (!fader || (!fader->isRun() && !fader->isFaded())) && map && map->isShown() && !map->mapChunks().empty();
}

bool RunMoment::IsModeEnd(std::string_view moment) {
  return moment == "expedition-end" || moment == "trials-end" || moment == "time-mode-end" || moment == "last-stand-end" ||
         moment == "survival-end" || moment == "tournament-end";
}

bool RunMoment::ModeRunPlayedOut() {
  if (moment_ == "expedition-end") return ExpeditionLevelPlayedOut() && !LoadingScreenUp();
  if (moment_ == "trials-end") return TrialsRunPlayedOut();
  if (moment_ == "time-mode-end") return TimeModePlayedOut();
  if (moment_ == "last-stand-end") return LastStandPlayedOut();
  if (moment_ == "tournament-end") return TournamentPlayedOut();
  return SurvivalArenaPlayedOut();
}

// A stage, a trial's map and a last stand's clock are won; the arena, the heroic challenge's clock and
// the tournament end with the run lost.
bool RunMoment::ModeEndPlayedOut() {
  if (!modeRunEnded_) {
    if (!ModeRunPlayedOut()) return false;
    modeRunEnded_ = true;
    engine::Log::Info("moment: " + moment_ + ": the run ends");
    if (moment_ == "expedition-end" || moment_ == "trials-end" || moment_ == "last-stand-end") {
      run::GameManager::Get().Win();
    } else {
      run::GameManager::Get().GameOver(false);
    }
    if (auto* statistics = engine::FindObjectOfType<progression::StatisticPanel>()) statistics->Proceed();
    return false;
  }
  if (moment_ == "time-mode-end") {
    const auto* panel = engine::FindObjectOfType<events::GameEventEndGamePanel>();
    return !panel || panel->isExitShown();
  }
  if (moment_ == "tournament-end") {
    const auto* window = engine::FindObjectOfType<modes::TournamentEndWindowController>();
    return !window || window->isShown();
  }
  return !LeaveGuildPage() && EndPanelPlayedOut();
}

bool RunMoment::MenuUncovered() {
  if (engine::SceneManager::Get().GetActiveScene().name != "MainMenu") return true;
  const run::SceneChanger* fader = engine::Singleton<run::SceneChanger>::Get();
  return !fader || (!fader->isRun() && !fader->isFaded());
}

bool RunMoment::StartFromThirdWorld() {
  if (!MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  core::WorldsData::SetWorldNumber(2);
  core::WorldsData::SetCurrentWorldNumber(2);
  core::GlobalEventManager::Get().GetEvent<ui::OnPlayButtonClickEvent>().Publish();
  return true;
}

bool RunMoment::LoadingScreenUp() {
  const ui::LoadingPanelController* loading = ui::LoadingPanelController::Get();
  return loading && loading->loadingImage()->gameObject().activeSelf() && loading->loadingImageBg()->gameObject().activeSelf();
}

// Once the connection screen is up the room's answers are held: the run stays in the menu for
// the shot however fast the room service answers.
void RunMoment::HoldTheRoom() {
  if (LoadingScreenUp()) realtime::RealtimeClient::Get().set_isMessageQueueRunning(false);
}

bool RunMoment::LoadingWorldPlayedOut() const {
  const run::SceneChanger* fader = engine::Singleton<run::SceneChanger>::Get();
  return LoadingScreenUp() && fader && !fader->isRun() && !fader->isFaded();
}

// The key is down for one frame, as a press is.
bool RunMoment::PressEscape() {
  if (!MenuPopUpsClosed()) return false;
  engine::InputState& input = engine::InputState::Get();
  if (!escapePressed_) {
    engine::Log::Info("moment: " + moment_);
    input.PressKey(engine::KeyCode::Escape);
    escapePressed_ = true;
    return false;
  }
  input.ReleaseKey(engine::KeyCode::Escape);
  return true;
}

bool RunMoment::ExitAskedPlayedOut() const {
  const ui::ExitGamePanel* exit = engine::Singleton<ui::ExitGamePanel>::Get();
  const engine::Transform* window = exit ? exit->transform().Find("Window") : nullptr;
  const auto* group = window ? window->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
  return exit && exit->isActive() && group && group->alpha() >= 1.0f;
}

void RunMoment::LoseTheRoom() {
  ui::PhotonConnectionProblemPanel::SetAsDisconnectedFromPhoton();
  run::GameManager::Get().KickToLobby();
}

bool RunMoment::ConnectionLostPlayedOut() const {
  const auto* panel = engine::FindObjectOfType<ui::PhotonConnectionProblemPanel>();
  return panel && panel->isDisconnectShown();
}

bool RunMoment::OpenSettings() {
  const ui::LeftMenu* menu = engine::FindObjectOfType<ui::LeftMenu>();
  ui::SettingsWindow* window = ui::SettingsWindow::Get();
  if (!menu || !window || !MenuPopUpsClosed()) return false;
  if (!settingsOpened_) {
    engine::Log::Info("moment: " + moment_);
    menu->transform().Find("settingsButton")->gameObject().GetComponent<engine::Button>()->Press();
    settingsOpened_ = true;
    return false;
  }
  // The side menu's button clicks once its press has played.
  if (!window->isShown()) return false;
  window->transform().Find("Frame/Rows/language/languageButton")->gameObject().GetComponent<engine::Button>()->Press();
  return true;
}

// Every talent learned to its last level but the health one, at 2: the draw is that one, showing
// its old and new value; the account level that allows it, and gold for the price. The shop is
// bought from at once: the menu's screens line keeps the map screen's texts where it slides them.
bool RunMoment::OpenTalentReveal() {
  heroes::TalentsPanel* talentShop = heroes::TalentsPanel::Get();
  const heroes::TalantController* store = heroes::TalantController::Get();
  if (!talentShop || !store || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  for (const core::TalantDefinition& talant : store->talantMap().talants) {
    heroes::TalantController::SetTalantValue(talant.name, talant.name == "TalentHealth" ? 2 : talant.maxCount);
  }
  backend::AccountLevel::SetCurLevel(60);
  shop::Gold::SetCurrentGold(5000);
  talentShop->BuyTalent();
  return true;
}

// The guild at level 6 with two points to spend: health at 3 of 5, damage full, savings at 1, the
// crit talent (level 5) open and not learned, the rest above the guild level; the shop's price
// within reach. Until the guild master opens it in the hub, the window is made over the menu, as
// the hub will make it, and shown.
bool RunMoment::OpenGuildTalents() {
  heroes::TalantController* store = heroes::TalantController::Get();
  engine::Transform* safeArea = engine::Layouts::Find(engine::GameObject::Find("MainMenu"), "SafeArea");
  if (!store || !safeArea || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  backend::NetworkPrefs::SetInt("GuildLevel", 6);
  for (const auto& [name, level] : {std::pair{"TalentHealth", 3}, std::pair{"TalentDamage", 5}, std::pair{"TalentSavedGold", 1}}) {
    heroes::TalantController::SetTalantValue(name, level);
  }
  backend::NetworkPrefs::SetInt(heroes::TalantController::kPointsKey, 2);
  store->set_FreePoints(2);
  // The shop's price shows: gold for it and the account level its levels need.
  backend::AccountLevel::SetCurLevel(12);
  shop::Gold::SetCurrentGold(1500);
  engine::GameObject* made = engine::Layouts::Instantiate("TalentsWindow", safeArea);
  auto* window = made ? made->GetComponent<heroes::TalantsPanelController>() : nullptr;
  if (!window) return true;
  guildTalents_ = window;
  window->Show();
  return true;
}

// Once the window has laid its cells out, the fortune talent's tooltip (guild level 10) says what
// it needs.
bool RunMoment::GuildTalentsPlayedOut() {
  heroes::TalantsPanelController* window = guildTalents_.get();
  if (!window) return true;
  if (talentsOpened_) return engine::Tooltip::Get().isShown();
  for (const auto& cell : window->talents()) {
    if (cell && cell->talant() && cell->talant()->name == "TalentFortune") cell->tooltip()->ShowTooltipForGamepad();
  }
  talentsOpened_ = true;
  return false;
}

// The player's roster as a few runs leave it: the mage at power level 3, part way to the next, its
// winter skin won and points for a perk; the ninja and the robot owned. The bottom bar's heroes
// button opens the screen.
bool RunMoment::OpenHeroesPanel() {
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  const auto* bar = engine::FindObjectOfType<ui::BottomMenu>();
  if (!roster || !roster->isLoaded() || !bar || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  for (const char* name : {"tkNinja", "tkRobot"}) {
    player::HeroData* won = nullptr;
    if (const player::HeroConfig* config = roster->GetHeroConfig(name)) roster->TryOpenHero(*config, won, 0);
  }
  if (player::HeroData* mage = roster->GetHeroDataByName("tkMage")) {
    mage->heroPoints = 40;
    mage->AddNewSkin("tkMageWinterSkin");
    // Three levels of the shipped table and 120 toward the fourth.
    roster->UpdateHeroProgress(*mage, 100 + 150 + 200 + 120);
  }
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
  bar->transform().Find("Bar/heroes")->gameObject().GetComponent<engine::Button>()->Press();
  heroesOpened_ = true;
  return true;
}

// Every scheme and tome opened, the first scheme bought, 25 tokens left: the menu's schemes window,
// the one the talents screen's button opens, shown over the map screen (slid to the talents
// screen, the screens line would leave the map screen's texts beside the screen).
bool RunMoment::OpenGuildSchemes() {
  heroes::SchemesPanelController* window = engine::FindObjectOfType<heroes::SchemesPanelController>();
  const heroes::TalantController* store = heroes::TalantController::Get();
  if (!window || !store || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  const std::vector<const core::TalantDefinition*> schemes = heroes::TalantsOfKind(store->talantMap(), heroes::TalantKind::scheme);
  for (const core::TalantDefinition* scheme : schemes) heroes::TalantController::OpenScheme(scheme->name);
  if (!schemes.empty()) heroes::TalantController::SetTalantValue(schemes.front()->name, 1);
  for (const core::TalantDefinition* tome : heroes::TalantsOfKind(store->talantMap(), heroes::TalantKind::tome)) {
    heroes::TalantController::OpenTome(tome->name);
  }
  backend::NetworkPrefs::SetInt("tokensCount", 25);
  window->Show();
  return true;
}

// Three talent points to spend and a scheme found since the last visit: the guild master's zone
// opens his window with its two badges.
void RunMoment::OpenGuildMaster() {
  if (heroes::TalantController* store = heroes::TalantController::Get()) {
    backend::NetworkPrefs::SetInt(heroes::TalantController::kPointsKey, 3);
    store->set_FreePoints(3);
  }
  engine::DeviceSettings::SetInt(heroes::TalantController::kNewSchemesCountKey, 1);
  core::GlobalEventManager::Get().GetEvent<core::GuildMasterUIEvent>().Publish(true);
}

// The atlas window made over the menu after the atlas has loaded, so it fills its grids as the hub
// does; Fireball, Frost Nova, Poison Cloud and Healing Light known, Chain Lightning and Meteor open.
bool RunMoment::OpenAtlas() {
  heroes::AtlasController* atlas = heroes::AtlasController::Get();
  engine::GameObject* menu = engine::GameObject::Find("MainMenu");
  engine::Transform* safeArea = menu ? menu->transform().Find("SafeArea") : nullptr;
  if (!atlas || !safeArea || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  const auto& spells = core::CardsDataBase::Spells().cards;
  constexpr core::CardState kSpellStates[] = {core::CardState::known, core::CardState::known, core::CardState::open,
                                              core::CardState::open,  core::CardState::known, core::CardState::close,
                                              core::CardState::known};
  for (std::size_t i = 0; i < spells.size() && i < std::size(kSpellStates); ++i) {
    atlas->SetCardState(std::string(heroes::AtlasController::spellsPrefix) + spells[i]->name, static_cast<int>(kSpellStates[i]));
  }
  engine::GameObject* made = engine::Layouts::Instantiate("AtlasWindow", safeArea);
  auto* window = made ? made->GetComponent<heroes::AtlasPanelController>() : nullptr;
  if (!window) return true;
  for (const auto& grid : window->grids()) grid->UpdateCards();
  window->ShowWindow();
  if (ui::AtlasWindowGamepadController* pad = window->atlasWindowGamepadController()) {
    pad->set_tabIndex(3);
    pad->SelectTab();
  }
  return true;
}

// The hero at its first perk's unlock level with the points for the perk's next level.
bool RunMoment::OpenPerkUpgrade() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  player::HeroData* hero = roster ? roster->GetCurrentHeroData() : nullptr;
  if (!hero || !hero->config || !engine::FindObjectOfType<heroes::HeroPerkUpgradePanel>() || !MenuPopUpsClosed()) return false;
  engine::Log::Info("moment: " + moment_);
  const perks::HeroStartPerk* perk = hero->config->heroPerk1;
  hero->powerLevel = std::max(hero->powerLevel, roster->GetPerk1UnlockLevel(*hero->config));
  hero->heroPoints = std::max(hero->heroPoints, roster->GetPointsToPerkUpgrade(hero->GetPerkLevel(*perk)));
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroPerkSlotClickEvent>().Publish(heroes::HeroPerkChoice{hero, perk});
  return true;
}

bool RunMoment::OpenCharacterWindow() {
  const ui::LeftMenu* menu = engine::FindObjectOfType<ui::LeftMenu>();
  items::ItemsController* owned = items::ItemsController::Get();
  const auto* window = engine::FindObjectOfType<items::CharacterWindow>();
  if (!menu || !owned || !window || !MenuPopUpsClosed()) return false;
  if (!characterOpened_) {
    engine::Log::Info("moment: " + moment_);
    // The first catalogue item of each type worn (two rings), the next of three types carried.
    struct Worn {
      core::ItemType type;
      int slot;
      int index;  // among the catalogue's items of the type
    };
    const Worn kGear[] = {{core::ItemType::weapon, 0, 0},   {core::ItemType::chest, 0, 0},    {core::ItemType::ring, 0, 0},
                          {core::ItemType::ring, 1, 1},     {core::ItemType::necklace, 0, 0}, {core::ItemType::earring, 0, 0},
                          {core::ItemType::weapon, -1, 1},  {core::ItemType::chest, -1, 1},   {core::ItemType::ring, -1, 2}};
    for (const Worn& worn : kGear) {
      int seen = 0;
      for (const core::Item& item : owned->GetCatalogue().GetAllItems()) {
        if (item.itemType != worn.type || seen++ != worn.index) continue;
        const items::ItemData& data = owned->AddItem(item);
        if (worn.slot >= 0) owned->SetEquiped(worn.slot, data.id);
        break;
      }
    }
    core::GlobalEventManager::Get().GetEvent<items::OnItemsListChangeEvent>().Publish();
    // The upgrade tutorial, seen: the window as a returning player finds it.
    items::ItemUpgradeTutorial::SetAsShowed();
    menu->transform().Find("characterButton")->gameObject().GetComponent<engine::Button>()->Press();
    characterOpened_ = true;
    return false;
  }
  return window->isShown();
}

// The new player's first hero window, as the hero button opens it in the menu's tutorial.
bool RunMoment::OpenTutorialHeroWindow() {
  const ui::LeftMenu* menu = engine::FindObjectOfType<ui::LeftMenu>();
  const items::Inventory* list = items::Inventory::Get();
  items::ItemsController* owned = items::ItemsController::Get();
  if (!menu || !list || !owned || !MenuPopUpsClosed()) return false;
  if (!characterOpened_) {
    // The first chest's item, as the tutorial's chest would have given it: a chest armour.
    for (const core::Item& item : owned->GetCatalogue().GetAllItems()) {
      if (item.itemType != core::ItemType::chest) continue;
      owned->AddItem(item);
      break;
    }
    core::GlobalEventManager::Get().GetEvent<items::OnItemsListChangeEvent>().Publish();
    characterOpened_ = true;
    return false;
  }
  // The list makes its tiles a frame after the change.
  if (!list->GetFirstItemTransform()) return false;
  engine::Log::Info("moment: " + moment_);
  menu->transform().Find("characterButton")->gameObject().GetComponent<engine::Button>()->Press();
  return true;
}

bool RunMoment::OpenItemUpgrade() {
  items::ItemsController* store = items::ItemsController::Get();
  if (!store || !items::ItemUpgradePanel::Get() || !MenuPopUpsClosed()) return false;
  const core::ItemsMap& catalogue = core::ItemsMap::Get();
  const core::Item* weapon = nullptr;
  for (int i = 0; i < catalogue.Count() && !weapon; ++i) {
    if (catalogue.Item(i).itemType == core::ItemType::weapon) weapon = &catalogue.Item(i);
  }
  if (!weapon) {
    engine::Log::Error("moment: the catalogue holds no weapon");
    return true;
  }
  engine::Log::Info("moment: " + moment_);
  const int upgraded = store->AddItemWithoutSave(*weapon).id;
  store->AddItemWithoutSave(*weapon);
  store->AddItemResourceWithoutSave(120);
  core::GlobalEventManager::Get().GetEvent<items::OnItemUpgradeClickEvent>().Publish(upgraded);
  if (items::ItemsBreakdownList* list = items::ItemUpgradePanel::Get()->breakdownList()) {
    for (items::ItemBreakdownSlot* slot : list->slots()) slot->OnSelectSlotButtonClick();
  }
  return true;
}

bool RunMoment::OpenOffer() {
  ui::OffersButtons* bar = ui::OffersButtons::Get();
  if (!bar || !MenuPopUpsClosed()) return false;
  if (moment_ == "offer-more") return OpenMoreOffers();
  if (const auto turn = QueueTurnOffers.find(moment_); turn != QueueTurnOffers.end()) {
    engine::Log::Info("moment: " + moment_);
    core::GlobalEventManager::Get().GetEvent<offers::OnShowNextPopUpOfferEvent>().Publish(turn->second);
    return true;
  }
  if (moment_ == "offer-chapter") {
    engine::Log::Info("moment: " + moment_);
    core::WorldsData::SetWorldNumber(1);
    core::GlobalEventManager::Get().GetEvent<offers::OnShowNextPopUpOfferEvent>().Publish(
        offers::PopUpOfferType::chapterPack);
    return true;
  }
  if (moment_ == "offer-shop") {
    engine::Log::Info("moment: " + moment_);
    core::WorldsData::SetWorldNumber(1);
    core::GlobalEventManager::Get().GetEvent<progression::OnWorldChangedEvent>().Publish(1);
    const ui::LeftMenu* menu = engine::FindObjectOfType<ui::LeftMenu>();
    engine::Transform* shopButton = menu ? menu->transform().Find("shopButton") : nullptr;
    if (!shopButton) return false;
    shopButton->gameObject().GetComponent<engine::Button>()->Press();
    return true;
  }
  if (moment_ == "offer-resources") {
    engine::Log::Info("moment: " + moment_);
    shop::Gold* gold = engine::FindObjectOfType<shop::Gold>();
    if (!gold) return false;
    gold->GetComponent<engine::Button>()->Press();
    return true;
  }
  if (moment_ == "offer-three-in-one") {
    if (!bar->Find(offers::PopUpOfferType::threeInOneOffer)) {
      if (offers::ThreeOffersInOne* offer = offers::ThreeOffersInOne::Get()) offer->Set();
    }
    ui::OfferButton* button = bar->Find(offers::PopUpOfferType::threeInOneOffer);
    if (!button) return false;
    engine::Log::Info("moment: " + moment_);
    button->GetComponent<engine::Button>()->Press();
    return true;
  }
  const bool gold = moment_ == "offer-gold";
  const offers::PopUpOfferType kind =
      gold ? offers::PopUpOfferType::goldOffer : offers::PopUpOfferType::firstPurchaseBonus;
  if (gold && !bar->Find(kind)) AnnounceGoldOffer();
  ui::OfferButton* button = bar->Find(kind);
  if (!button) return false;
  engine::Log::Info("moment: " + moment_);
  button->GetComponent<engine::Button>()->Press();
  return true;
}

// A bank past its buyable amount, short of its cap, opened from its offer button.
bool RunMoment::OpenPigBank() {
  constexpr int kCrystals = 180;
  ui::OffersButtons* bar = ui::OffersButtons::Get();
  offers::PigBankController* bank = engine::Singleton<offers::PigBankController>::Get();
  if (!bar || !bank || !MenuPopUpsClosed()) return false;
  if (bank->bankData().curCrystalsCount != kCrystals) {
    bank->bankData().curCrystalsCount = kCrystals;
    core::GlobalEventManager::Get().GetEvent<offers::OnPigBankWindowAppearEvent>().Publish();
  }
  ui::OfferButton* button = bar->Find(offers::PopUpOfferType::pigBank);
  if (!button) return false;
  engine::Log::Info("moment: " + moment_);
  button->GetComponent<engine::Button>()->Press();
  return true;
}

void RunMoment::OnBotHit(const player::MobDamageEventArgs&) { botHit_ = true; }

void RunMoment::OnFirstShowsChecked() { firstShowsChecked_ = true; }

void RunMoment::PressTheChestOn() {
  shop::OpenChestPanel* panel = engine::FindObjectOfType<shop::OpenChestPanel>();
  if (!panel || !panel->nextButtonShown() || ChestOpeningPlayedOut()) return;
  const shop::ChestItemInfo* gold = panel->goldInfo();
  // Past the gold card only when an item card follows it.
  if (gold && gold->shown() && panel->reward().items.empty()) return;
  panel->OnNextButtonClick();
}

bool RunMoment::OpenNewHero() {
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!MenuPopUpsClosed() || !roster || !roster->isLoaded() || !engine::FindObjectOfType<heroes::HeroUnlockPanel>()) {
    return false;
  }
  for (const player::HeroConfig& hero : roster->heroConfigs().configs) {
    if (roster->IsHeroOpen(hero)) continue;
    engine::Log::Info("moment: " + moment_ + " " + hero.heroName);
    heroes::OnNewHeroOpenEventArgs won{&hero, 0};
    core::GlobalEventManager::Get().GetEvent<heroes::OnNewHeroOpenEvent>().Publish(&won);
    return true;
  }
  engine::Log::Error("moment: " + moment_ + " finds every hero owned");
  return true;
}

bool RunMoment::ChestOpeningPlayedOut() const {
  const shop::OpenChestPanel* panel = engine::FindObjectOfType<shop::OpenChestPanel>();
  if (!panel) return true;
  if (panel->reward().items.empty()) return panel->goldInfo() && panel->goldInfo()->shown();
  const shop::ChestItemInfo* card = panel->itemInfo();
  return card && card->shown() && card->animating();
}

bool RunMoment::OpenMenuWindow() {
  if (!MenuPopUpsClosed()) return false;
  if (moment_ == "daily-rewards") {
    auto* panel = engine::FindObjectOfType<shop::DailyRewardsPanel>();
    if (!panel) return false;
    engine::Log::Info("moment: " + moment_);
    panel->OnButtonClick();
    return true;
  }
  if (moment_ == "token-chests") {
    engine::GameObject* tile = engine::GameObject::Find("commonTokensChest");
    auto* common = tile ? tile->GetComponent<shop::TokensChestSlot>() : nullptr;
    // After the visit's own banking, whose fly-in would follow this one.
    if (!common || common->bankPending() || common->flyingTokens() > 0) return false;
    engine::Log::Info("moment: " + moment_);
    // The bank and the run's tokens come to the chest's price; the gold chest waits with a few.
    shop::Tokens::SaveSimpleTokens(common->Price() - kRunTokens);
    shop::Tokens::SaveSimpleTokensGetted(kRunTokens);
    shop::Tokens::SeveGoldTokens(4);
    common->StartGetTokensAnimation();
    return true;
  }
  engine::Log::Info("moment: " + moment_);
  core::GlobalEventManager::Get().GetEvent<backend::OpenBuyEnergyPanelEvent>().Publish();
  return true;
}

// The map reads the branch progress as it starts: a map made afresh once the progress is in, as a
// menu opened after the first branch's second level was reached.
bool RunMoment::OpenLevelMap() {
  if (!MenuPopUpsClosed()) return false;
  auto* old = engine::FindObjectOfType<run::LevelCreateController>();
  if (!old) return false;
  engine::Log::Info("moment: " + moment_);
  engine::DeviceSettings::SetInt(run::LevelCreateController::kDefaultProgressKey, 2);
  engine::Transform* parent = old->transform().parent();
  engine::Destroy(old->gameObject());
  engine::GameObject* made = engine::Layouts::Instantiate("LevelMapPanel", parent);
  if (auto* map = made ? made->GetComponent<run::LevelCreateController>() : nullptr) map->Open();
  return true;
}

bool RunMoment::OpenRewardsWindow() {
  progression::LevelRewardsController* pass = progression::LevelRewardsController::Get();
  if (!MenuPopUpsClosed() || !pass || !pass->isLoaded()) return false;
  if (rewardsMovedAt_ < 0) {
    std::vector<const core::ProgressReward*> bosses;
    if (!pass->GetRewards().empty()) {
      for (const progression::LevelRewardData& entry : pass->GetRewards().front().rewardsData) {
        if (entry.reward->task.taskType == core::Task::TaskType::killBoss) bosses.push_back(entry.reward);
      }
    }
    if (bosses.size() < 2) {
      engine::Log::Error("moment: " + moment_ + " finds fewer than two boss tasks in the first world");
      return true;
    }
    engine::Log::Info("moment: " + moment_);
    core::WorldsData::SetCurrentWorldNumber(0);
    run::GameModeController::SetAdventureMode();
    pass->SetCompleteTask(bosses[0]->ID, bosses[0]->task.bossNumber);
    core::GlobalEventManager::Get().GetEvent<progression::GetRewardEvent>().Publish(bosses[0]);
    pass->SetCompleteTask(bosses[1]->ID, bosses[1]->task.bossNumber);
    rewardsMovedAt_ = engine::Time::unscaledTime();
    return false;
  }
  // The line refreshes a second after the pass moves. Opened as the menu's reward tooltip opens it:
  // the top bar's own button also shifts the bar aside.
  if (engine::Time::unscaledTime() - rewardsMovedAt_ < 1.5f) return false;
  core::GlobalEventManager::Get().GetEvent<backend::OpenRewardWindowEvent>().Publish();
  return true;
}

bool RunMoment::LevelMapPlayedOut() {
  const run::LevelCreateController* map = nullptr;
  for (auto* found : engine::FindObjectsOfType<run::LevelCreateController>()) {
    if (found->isOpen()) map = found;
  }
  if (!map || map->branches().empty() || map->branches().front().levelSlots.size() < 2) return !map;
  auto* second = map->branches().front().levelSlots[1]->GetComponent<run::LevelController>();
  // Once the slots have found their places.
  if (second->LevelIndex() != 2) return false;
  if (!second->isSelected()) {
    second->SelectLevel();
    return false;
  }
  return true;
}

bool RunMoment::MenuWindowPlayedOut() {
  if (moment_ == "daily-rewards") {
    const auto* panel = engine::FindObjectOfType<shop::DailyRewardsPanel>();
    return !panel || panel->isShown();
  }
  if (moment_ == "token-chests") {
    engine::GameObject* tile = engine::GameObject::Find("commonTokensChest");
    const auto* common = tile ? tile->GetComponent<shop::TokensChestSlot>() : nullptr;
    // Until the fly-in's icons have all landed: the counter alone may show the bank at once.
    if (common && common->flyingTokens() > 0) tokensFlew_ = true;
    return !common || (tokensFlew_ && common->flyingTokens() == 0);
  }
  const auto* panel = engine::FindObjectOfType<shop::BuyEnergyPanel>();
  return !panel || panel->isOpen();
}

void RunMoment::OnRevealed() { revealed_ = true; }

bool RunMoment::Pending() { return engine::FindObjectOfType<RunMoment>() != nullptr; }

// After the frame's routines: a shot fired in this frame is found before it has moved.
void RunMoment::LateUpdate() {
  if (played_ && moment_ == "pirate-shot" && pistolFired_) HoldTheShot();
  if (played_ && (moment_ == "quality-low" || moment_ == "quality-high")) HoldTheQualityShot();
}

void RunMoment::Update() {
  if (played_) {
    if (moment_ == "elite-zone") ThrowEliteZone();
    if (moment_ == "mob-shots") ShootAtTheHero();
    if (moment_ == "pirate-shot") FireThePistol();
    if (moment_ == "monk-double") SummonTheDouble();
    if (moment_ == "robot-turret") DeployTheTurret();
    if (moment_ == "witch-perks") SummonTheSpiders();
    if (moment_ == "meteor-volley") CastAtTheHero();
    if (moment_ == "laser-crosses") CastTheCrosses();
    if (moment_ == "meteor-rain") RainOnTheArena();
    if (moment_ == "options-pad") PressThePad();
    if (moment_ == "pad-help") PressForHelp();
    if (moment_ == "chest-opening") PressTheChestOn();
    if (moment_ == "loading-world") HoldTheRoom();
    if (moment_ == "prop-breaking") BreakTheBarrel();
    if (moment_ == "cage-cinematic") OpenTheCage();
    if (moment_ == "elite-shield" && !shieldAsked_ && !Appearing(elite_.get())) {
      if (auto* controller = mobs::MobController::GetMobController(elite_.get())) controller->MakeSelfShild(kEliteShieldHp);
      shieldAsked_ = true;
    }
    if (moment_ == "power-ray") BurnThePowerRay();
    if (moment_ == "fire-floor") LightTheFloor();
    if (PlayedOut() && MenuUncovered()) engine::Destroy(gameObject());
    return;
  }
  if (moment_.starts_with("offer-")) {
    played_ = OpenOffer();
    return;
  }
  if (moment_ == "pig-bank-window") {
    played_ = OpenPigBank();
    return;
  }
  // The menu's entry sequence introduces the chest event by itself.
  if (moment_ == "chest-event") {
    played_ = true;
    return;
  }
  if (moment_ == "quests-tab") {
    played_ = OpenQuestsTab();
    return;
  }
  if (moment_ == "battle-pass") {
    played_ = OpenBattlePass();
    return;
  }
  if (moment_ == "pass-track") {
    played_ = OpenPassTrack();
    return;
  }
  if (moment_ == "pass-buy") {
    played_ = OpenPassBuyPanel();
    return;
  }
  if (moment_ == "explorer-end") {
    played_ = OpenExplorerEnd();
    return;
  }
  if (moment_ == "tier-skip") {
    played_ = OpenTierSkip();
    return;
  }
  if (moment_ == "progress-pass") {
    played_ = OpenProgressPass();
    return;
  }
  if (moment_ == "reward-tooltip") {
    played_ = ReadyWorldReward();
    return;
  }
  if (moment_ == "rewards-window") {
    played_ = OpenRewardsWindow();
    return;
  }
  if (moment_ == "apply-items") {
    played_ = PressPlayForTheTour();
    return;
  }
  if (moment_ == "expedition-level" || moment_ == "expedition-end") {
    played_ = GoToExpedition();
    return;
  }
  if (moment_ == "time-mode" || moment_ == "time-mode-end") {
    played_ = GoToTimeMode();
    return;
  }
  if (moment_ == "last-stand" || moment_ == "last-stand-end") {
    played_ = GoToLastStand();
    return;
  }
  if (moment_ == "survival-arena" || moment_ == "survival-end") {
    played_ = GoToSurvivalArena();
    return;
  }
  if (moment_ == "training-yard") {
    played_ = GoToTraining();
    return;
  }
  if (moment_ == "tournament-waves" || moment_ == "tournament-end") {
    played_ = GoToTournament();
    return;
  }
  if (moment_ == "modes-panel") {
    played_ = OpenModesPanel();
    return;
  }
  if (moment_ == "modes-info") {
    played_ = OpenModesInfo();
    return;
  }
  if (moment_ == "event-quests") {
    played_ = OpenEventQuests();
    return;
  }
  if (moment_ == "event-line") {
    played_ = OpenEventLine();
    return;
  }
  if (moment_ == "expedition-panel") {
    played_ = OpenExpeditionPanel();
    return;
  }
  if (moment_ == "mode-unlocked") {
    played_ = AnnounceNewMode();
    return;
  }
  if (moment_ == "events-list") {
    played_ = OpenEventsList();
    return;
  }
  if (moment_ == "quests-event") {
    played_ = OpenQuestsEvent();
    return;
  }
  if (moment_ == "miner-board") {
    played_ = OpenMinerBoard();
    return;
  }
  if (moment_ == "trials-window" || moment_ == "trials-run" || moment_ == "trials-end") {
    played_ = OpenTrialsWindow();
    return;
  }
  if (moment_ == "event-start") {
    played_ = OpenEventStart();
    return;
  }
  if (moment_ == "heroic-pass") {
    played_ = OpenHeroicPass();
    return;
  }
  if (moment_ == "event-shop") {
    played_ = OpenEventShop();
    return;
  }
  if (moment_ == "win-streak-pass") {
    played_ = OpenWinStreakPass();
    return;
  }
  if (moment_ == "event-party") {
    played_ = OpenEventParty();
    return;
  }
  if (moment_ == "EventResults") {
    played_ = ShowEventResults();
    return;
  }
  if (moment_ == "EventLeaderboard") {
    played_ = OpenEventLeaderboard();
    return;
  }
  if (moment_ == "settings-open") {
    played_ = OpenSettings();
    return;
  }
  if (moment_ == "talent-reveal") {
    played_ = OpenTalentReveal();
    return;
  }
  if (moment_ == "guild-talents") {
    played_ = OpenGuildTalents();
    return;
  }
  if (moment_ == "hero-unlocked") {
    played_ = OpenNewHero();
    return;
  }
  if (moment_ == "heroes-panel") {
    played_ = OpenHeroesPanel();
    return;
  }
  if (moment_ == "guild-schemes") {
    played_ = OpenGuildSchemes();
    return;
  }
  if (moment_ == "perk-upgrade") {
    played_ = OpenPerkUpgrade();
    return;
  }
  if (moment_ == "atlas-open") {
    played_ = OpenAtlas();
    return;
  }
  if (moment_ == "character-window") {
    played_ = OpenCharacterWindow();
    return;
  }
  if (moment_ == "item-upgrade") {
    played_ = OpenItemUpgrade();
    return;
  }
  if (InMenuTutorial(moment_)) {
    played_ = OpenTutorialHeroWindow();
    return;
  }
  if (moment_ == "chest-opening") {
    if (!MenuPopUpsClosed() || !engine::FindObjectOfType<shop::OpenChestPanel>()) return;
    engine::Log::Info("moment: " + moment_);
    core::GlobalEventManager::Get().GetEvent<shop::OnOpenChestEvent>().Publish(std::string("SilverChest"));
    played_ = true;
    return;
  }
  if (moment_ == "shop-chests" || moment_ == "daily-deals") {
    played_ = OpenShopChests();
    return;
  }
  if (moment_ == "daily-rewards" || moment_ == "token-chests" || moment_ == "energy-panel") {
    played_ = OpenMenuWindow();
    return;
  }
  if (moment_ == "level-map") {
    played_ = OpenLevelMap();
    return;
  }
  // The hub fades in twice (its reveal, then the hero's seating): once the fader has stayed clear
  // for a while.
  if (moment_ == "disband-asked" || moment_ == "guild-master") {
    auto* hub = engine::FindObjectOfType<net::CitadelManager>();
    const auto* fader = engine::Singleton<run::SceneChanger>::Get();
    if (!hub || !revealed_ || run::SceneChanger::IsFading() || (fader && fader->alpha() > 0)) {
      clearSince_ = -1;
      return;
    }
    // The guild master is walked to once a hero is picked.
    if (moment_ == "guild-master") {
      items::SelectHeroController* choice = engine::FindObjectOfType<items::SelectHeroController>();
      if (choice && choice->IsOpen()) {
        engine::Transform* confirm = choice->transform().Find("Window/Frame/Choose");
        auto* button = confirm && !choice->animIsRun() ? confirm->GetComponent<engine::Button>() : nullptr;
        if (button) button->Press();
        clearSince_ = -1;
        return;
      }
    }
    if (clearSince_ < 0) clearSince_ = engine::Time::unscaledTime();
    if (engine::Time::unscaledTime() - clearSince_ < kClearSeconds) return;
    engine::Log::Info("moment: " + moment_);
    if (moment_ == "guild-master") {
      OpenGuildMaster();
    } else {
      hub->LeaveRoomAndInvitePlayer(MenuFriends::kNames[0], -1, true);
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "loading-world") {
    played_ = StartFromThirdWorld();
    return;
  }
  if (moment_ == "exit-asked") {
    played_ = PressEscape();
    return;
  }
  if (moment_ == "connection-lost" && !runStarted_) {
    if (!MenuPopUpsClosed()) return;
    engine::Log::Info("moment: " + moment_ + ": a run starts");
    engine::DontDestroyOnLoad(gameObject());  // the moment ends back in the menu
    core::GlobalEventManager::Get().GetEvent<ui::OnPlayButtonClickEvent>().Publish();
    runStarted_ = true;
    return;
  }
  if (moment_ == "connection-lost" && engine::SceneManager::Get().GetActiveScene().name == "MainMenu") return;
  if (moment_ == "pad-help" && engine::GameObject::Find("MainMenu")) {
    if (!MenuPopUpsClosed()) return;
    engine::Log::Info("moment: " + moment_);
    ConnectPad(true);
    played_ = true;
    return;
  }
  if (moment_ == "social-friends" || moment_ == "friend-actions" || moment_ == "party-invite") {
    engine::Log::Info("moment: " + moment_);
    played_ = true;
    return;
  }
  player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  // The level shows once the loading screen has faded out.
  if (run::SceneChanger::IsFading()) {
    loadingFaded_ = true;
    return;
  }
  if (!hero || hero->isDead() || !loadingFaded_) return;
  engine::Log::Info("moment: " + moment_);
  played_ = true;
  if (moment_ == "hero-dies" || moment_ == "party-defeat") {
    hero->PureDamage(1000000, -1, nullptr, engine::Vector3(0), false);
    return;
  }
  // The second player picks it; this one only looks.
  if (moment_ == "emoji-shown") return;
  if (moment_ == "connection-lost") {
    LoseTheRoom();
    return;
  }
  if (moment_ == "network-statistics") {
    if (hud::PhotonStatisticPanel* overlay = hud::PhotonStatisticPanel::Get()) overlay->Toggle();
    return;
  }
  if (moment_ == "cheat-panel" || moment_ == "developer-console") {
    OpenDeveloperTools();
    return;
  }
  if (moment_ == "pad-help") {
    ConnectPad(false);
    return;
  }
  if (moment_ == "boss-fight" || moment_ == "boss-cooldown" || moment_ == "boss-immortal" || moment_ == "meteor-rain") {
    const mobskills::BossSpawner* spawner = engine::FindObjectOfType<mobskills::BossSpawner>();
    const mobskills::BossSpawnTrigger* trigger = spawner ? spawner->GetSpawnTrigger() : nullptr;
    if (!trigger) {
      engine::Log::Error("moment: the level has no boss arena");
      return;
    }
    JumpTo(hero->gameObject(), trigger->transform().position());
    return;
  }
  if (moment_ == "wave-rest") {
    fightRoom_ = FindFightRoom();
    return;
  }
  if (moment_ == "bot-fight") {
    fightRoom_ = FindFightRoom();
    bots::BotsController::SetBotsEnable(true);
    if (auto* controller = engine::FindObjectOfType<bots::BotsController>()) controller->CreateBot(1);
    subs_.Add<player::OnMobBotDamageEvent>(this, &RunMoment::OnBotHit);
    return;
  }
  if (moment_ == "mob-death") {
    fightRoom_ = FindFightRoom();
    return;
  }
  if (moment_ == "mobs-fight") {
    fightRoom_ = FindFightRoom();
    if (hud::FireButton* button = hud::FireButton::GetFireButton()) button->Press();
    return;
  }
  if (moment_ == "run-quests") {
    MoveQuests();
    run::GameManager::Get().GameOver(false);
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "hero-hit") {
    if (auto* shield = hero->GetComponent<player::Shield>()) shield->SetHealth(hero->health() / 2);
    hero->PureDamage(hero->health() / 4, -1, nullptr, engine::Vector3(0), false);
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "mutation-got") {
    if (const effects::GameEffect* mutation = effects::GameEffects::Get().Find("RandomMutation")) {
      mutation->Apply(hero->gameObject(), nullptr, nullptr, {});
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "scroll-found") {
    if (const player::ScrollsController* scrolls = player::ScrollsController::Get()) {
      const engine::Transform& at = hero->transform();
      scrolls->GetScroll(0, at.position() + at.rotation() * engine::Vector3(kScrollAside, 0, kScrollAside), engine::Quaternion());
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "magic-defender") {
    if (const effects::GameEffect* summon = effects::GameEffects::Get().Find("SummonMagicDefender")) {
      summon->Apply(hero->gameObject(), nullptr, nullptr, {});
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "pet-summoned") {
    if (const effects::GameEffect* beast = effects::GameEffects::Get().Find("PowerupBeast")) {
      beast->Apply(hero->gameObject(), nullptr, nullptr, {});
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "orbitals") {
    for (const char* perk : {"FireOrb", "FireOrb", "FrostOrb", "LightningOrb", "OrbShield", "OrbShield", "OrbSize"}) {
      if (const effects::GameEffect* effect = effects::GameEffects::Get().Find(perk)) effect->Apply(hero->gameObject(), nullptr, nullptr, {});
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "potion-drunk") {
    if (const effects::GameEffect* potion = effects::GameEffects::Get().Find("RagePotion")) {
      potion->Apply(hero->gameObject(), nullptr, nullptr, {});
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "spell-book") {
    UseSpellBook();
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "librarian-scroll") {
    if (heroes::AtlasController* atlas = heroes::AtlasController::Get()) {
      for (const char* card : kLibrarianCards) atlas->SetCardState(std::string(heroes::AtlasController::spellsPrefix) + card, 1);
    }
    if (const effects::GameEffect* scroll = effects::GameEffects::Get().Find("ScrollOfLibrarian")) {
      scroll->Apply(hero->gameObject(), nullptr, nullptr, {});
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "sell-asked") {
    AskToSell(hero->gameObject());
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "creature-summoned") {
    if (auto* resource = hero->GetComponent<skills::SkillResource>()) resource->set_curValue(resource->maxValue());
    auto* skills = hero->GetComponent<skills::SkillController>();
    auto* view = hero->GetComponent<realtime::NetworkView>();
    if (!skills || !view) return;
    for (const skills::UISpellInfo& info : skills->SpellDataBase()) {
      if (!info.skillDescription || info.skillDescription->name != kSummonSpell) continue;
      view->RPC<&skills::SkillController::ApplySkillRPC>(realtime::RpcTarget::All, skills::SkillController::ultSlotId, info.ID);
    }
    return;
  }
  if (moment_ == "spell-book-open") {
    if (auto* skills = hero->GetComponent<skills::SkillController>()) {
      for (const char* spell : kBookSpells) {
        for (const skills::UISpellInfo& info : skills->SpellDataBase()) {
          if (info.skillDescription && info.skillDescription->name == spell) skills->LearnThatSkill(info);
        }
      }
    }
    return;
  }
  if (moment_ == "spell-cast" || moment_ == "skill-tooltip" || moment_ == "spell-fan") {
    const char* spell = moment_ == "spell-fan" ? kFanSpell : kSpell;
    if (auto* skills = hero->GetComponent<skills::SkillController>()) {
      for (const skills::UISpellInfo& info : skills->SpellDataBase()) {
        if (info.skillDescription && info.skillDescription->name == spell) skills->LearnThatSkill(info);
      }
    }
    return;
  }
  if (moment_ == "boss-score") {
    // The master's grade of the end-room fight, as it sends it to everyone: two stars.
    hud::BossStatisticController* score = hud::BossStatisticController::Get();
    auto* view = score ? score->GetComponent<realtime::NetworkView>() : nullptr;
    if (view) view->RPC<&hud::BossStatisticController::ShowScoreRPC>(realtime::RpcTarget::All, kBossScoreStars, 0);
    if (!view) engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "objective-reward") {
    // The world's second boss killed for the first time: its task's reward, then the doors.
    hud::ObjectiveDoneAnim* banner = hud::ObjectiveDoneAnim::Get();
    const int ID = core::RewardsTable::Get().GetKillBossRewardID(kRewardBoss);
    if (!banner || ID < 0) {
      engine::Log::Error("moment: no objective banner or no boss task in this world");
      engine::Destroy(gameObject());
      return;
    }
    banner->SetRewardID(ID);
    banner->SetBossNum(kRewardBoss);
    banner->ShowBossReward([] {});
    return;
  }
  if (moment_ == "task-done") {
    auto* experience = hero->GetComponent<player::Experience>();
    const int level = FirstObjectiveLevel();
    if (!experience || level < 2) {
      engine::Log::Error("moment: the world has no hero-level objective");
      engine::Destroy(gameObject());
      return;
    }
    experience->SetLevel(level);
    return;
  }
  if (moment_ == "pirate-luck") {
    core::GlobalEventManager::Get().GetEvent<perks::OnPirateLuckApplyEvent>().Publish();
    return;
  }
  if (moment_ == "hub-hero-pick") {
    items::SelectHeroController* choice = engine::FindObjectOfType<items::SelectHeroController>();
    heroes::AtlasController* atlas = heroes::AtlasController::Get();
    if (!choice || !choice->IsOpen() || choice->animIsRun() || !atlas) {
      played_ = false;
      return;
    }
    // A new account has no start perk open: the pool's cards are opened and the same heroes offered
    // again, now with their perks.
    for (const auto& perk : perks::HeroStartPerksMap::LoadPool("perks/HeroPickStartPerks.json").perks) {
      if (const core::StartPerkCard* card = atlas->GetStartPerkCard(*perk)) {
        atlas->SetCardState(std::string(heroes::AtlasController::startPerksPrefix) + card->name, 1);
      }
    }
    atlas->SetRareChances(1, 1, 1);
    choice->GenerateHeroes();
    return;
  }
  if (moment_ == "hub-hero-picked" || moment_ == "hub-party-slots" || moment_ == "hub-portals" ||
      moment_ == "obelisk-risen" || moment_ == "hub-character" ||
      moment_ == "portal-master") {
    items::SelectHeroController* choice = engine::FindObjectOfType<items::SelectHeroController>();
    engine::Transform* confirm = choice ? choice->transform().Find("Window/Frame/Choose") : nullptr;
    if (!choice || !choice->IsOpen() || choice->animIsRun() || !confirm) {
      played_ = false;  // the choice opens a little after the hero stands in the hub, its first hero shown after
      return;
    }
    if (auto* button = confirm->GetComponent<engine::Button>()) button->Press();
    return;
  }
  if (moment_ == "well-and-chest") {
    auto& client = realtime::RealtimeClient::Get();
    const engine::Vector3 at = hero->transform().position();
    client.InstantiateSceneObject(kWell, at + engine::Vector3(-2.5f, 0, 2.0f), engine::Quaternion(1, 0, 0, 0));
    client.InstantiateSceneObject(kBossChest, at + engine::Vector3(2.5f, 0, 2.0f), engine::Quaternion(1, 0, 0, 0));
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "girl-and-ifrit") {
    // The girl and an ifrit before the hero, out of their touch areas' reach.
    const engine::Vector3 at = hero->transform().position();
    auto& templates = engine::TemplateRegistry::Get();
    for (const auto& [name, offset] : {std::pair{dungeon::NpcTemplates::kGirl, kGirlAt}, std::pair{dungeon::Ifrit::kTemplate, kIfritAt}}) {
      if (engine::TemplateRef made = templates.Find(name)) {
        made->Instantiate(at + offset, engine::Quaternion(1, 0, 0, 0)).set_name(name);
      } else {
        engine::Log::Error(std::string("girl-and-ifrit: no template ") + name);
      }
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "ore-mining") {
    const engine::Vector3 at = hero->transform().position() + engine::Vector3(kOreAside, 0, kOreAside);
    engine::GameObject* go = core::PoolsManager::Inst(dungeon::OreTemplates::kGoldOre, at, engine::Quaternion(1, 0, 0, 0));
    if (dungeon::GoldOre* ore = go ? go->GetComponent<dungeon::GoldOre>() : nullptr) ore->SetMiddleOre();
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "jinn-standing") {
    // Jinns of numbers no level uses, so the run's own jinns keep their states; the second blessed.
    const engine::TemplateRef jinn = engine::TemplateRegistry::Get().Find(dungeon::LevelJinns::kJinnTemplate);
    const engine::Vector3 at = hero->transform().position();
    for (int i = 0; i < 2 && jinn; ++i) {
      const int number = kMomentJinnNumber + i;
      if (i == 1) run::LevelProgressSave::SaveJihnState(number, dungeon::Angel::kBlessed);
      engine::GameObject& made = jinn->Instantiate(at + engine::Vector3(kJinnAside * (i == 0 ? -1.0f : 1.0f), 0, kJinnAhead));
      if (auto* angel = made.GetComponent<dungeon::Angel>()) angel->SetID(number);
    }
    if (!jinn) engine::Log::Error("jinn-standing: no jinn template");
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "jinn-blessing") {
    // A jinn of a number no level uses, out of reach; the hero's touch is what opens its panel.
    const engine::TemplateRef jinn = engine::TemplateRegistry::Get().Find(dungeon::LevelJinns::kJinnTemplate);
    if (!jinn) {
      engine::Log::Error("jinn-blessing: no jinn template");
    } else {
      engine::GameObject& made = jinn->Instantiate(hero->transform().position() + engine::Vector3(0, 0, kJinnAhead));
      if (auto* angel = made.GetComponent<dungeon::Angel>()) {
        angel->SetID(kMomentJinnNumber + 2);
        core::GlobalEventManager::Get().GetEvent<dungeon::AngelInteractEvent>().Publish(angel);
      }
    }
    return;
  }
  if (moment_ == "missions-running") {
    StartTwoMissions();
    return;
  }
  if (moment_ == "tutorial-dummy") {
    hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
    engine::Transform* safeArea = hud ? engine::Layouts::Find(&hud->gameObject(), "SafeArea") : nullptr;
    dummy_ = scenes::TutorialLevel::PlaceTrainingDummy(hero->transform().position() + kDummyAt, safeArea);
    if (!dummy_) engine::Log::Error("tutorial-dummy: no training dummy");
    HitTheDummy(kDummyFirstHit);
    return;
  }
  if (moment_ == "ifrit-open") {
    // An ifrit ahead of the hero opens its offers by itself once it has appeared.
    if (engine::TemplateRef ifrit = engine::TemplateRegistry::Get().Find(dungeon::Ifrit::kTemplate)) {
      ifrit->Instantiate(hero->transform().position() + kIfritAt, engine::Quaternion(1, 0, 0, 0)).set_name(dungeon::Ifrit::kTemplate);
    } else {
      engine::Log::Error("ifrit-open: no ifrit template");
    }
    return;
  }
  if (moment_ == "fire-floor") {
    dungeon::FireFloor* floor = engine::FindObjectOfType<dungeon::FireFloor>();
    if (!floor) {
      engine::Log::Error("fire-floor: the level has no fire floor");
      return;
    }
    JumpTo(hero->gameObject(), floor->transform().position());
    return;
  }
  if (moment_ == "leap-alert") {
    // The ring a leaping boss lays where it will land, named with its hit radius as the boss does.
    const engine::Vector3 at = hero->transform().position() + engine::Vector3(0, 0.2f, kLeapRingAhead);
    engine::GameObject* zone = realtime::RealtimeClient::Get().InstantiateSceneObject(
        "BossJumpAlertZone", at, engine::Quaternion(1, 0, 0, 0), engine::ValueArray{kLeapHitRadius});
    if (auto* ring = zone ? zone->GetComponent<skills::AlertZoneController>() : nullptr) ring->SetRadius(kLeapHitRadius);
    if (!zone) engine::Log::Error("leap-alert: no landing ring template");
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "powerups-lying") {
    // The level's first three power-ups in a row before the hero, out of its reach.
    const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
    const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
    const engine::Vector3 at = hero->transform().position();
    const std::size_t shown = level ? std::min<std::size_t>(kPowerupsShown, level->powerups.size()) : 0;
    for (std::size_t i = 0; i < shown; ++i) {
      const engine::Vector3 offset(kPowerupSpacing * (static_cast<float>(i) - 1.0f), 0, kPowerupsAhead);
      core::PoolsManager::Inst(level->powerups[i], at + offset, engine::Quaternion(1, 0, 0, 0));
    }
    if (shown < kPowerupsShown) engine::Log::Error("moment: the level has fewer than three power-ups");
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "powerup-taken") {
    // The level's first power-up where the hero stands: taken at once, its banner sliding in.
    const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
    const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
    if (level && !level->powerups.empty()) {
      core::PoolsManager::Inst(level->powerups.front(), hero->transform().position(), engine::Quaternion(1, 0, 0, 0));
    } else {
      engine::Log::Error("moment: the level has no power-up");
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "prop-breaking") {
    auto& client = realtime::RealtimeClient::Get();
    const engine::Vector3 at = hero->transform().position();
    barrel_ = client.InstantiateSceneObject(dungeon::PropTemplates::Barrel(kPropWorld), at + engine::Vector3(-kPropAside, 0, kPropAhead),
                                            engine::Quaternion(1, 0, 0, 0));
    client.InstantiateSceneObject(dungeon::PropTemplates::Crate(kPropWorld), at + engine::Vector3(kPropAside, 0, kPropAhead),
                                  engine::Quaternion(1, 0, 0, 0));
    return;
  }
  if (moment_ == "map-revealed" || moment_ == "map-open") {
    if (const effects::GameEffect* map = effects::GameEffects::Get().Find("ShowMap")) map->Apply(hero->gameObject(), nullptr, nullptr, {});
    if (hud::MapController* roomMap = hud::MapController::Get(); roomMap && moment_ == "map-open") roomMap->OpenFromButton();
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "portal-stone") {
    // As a room chest drops it, named after the first stone's portal.
    try {
      const core::PortalStonesMap& stones = core::PortalStonesMap::Get();
      engine::GameObject* stone = core::PoolsManager::Inst(stones.portalStonePrefab, hero->transform().position() + kPortalStoneDrop,
                                                           engine::Quaternion(1, 0, 0, 0));
      auto* portalStone = stone ? stone->GetComponent<run::PortalStone>() : nullptr;
      if (portalStone && !stones.portalsStonesData.empty()) portalStone->SetPortalName(stones.portalsStonesData.front().portalName);
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("portal-stone: no portal stones: ") + error.what());
    }
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "cage-cinematic") {
    cage_ = realtime::RealtimeClient::Get().InstantiateSceneObject(kHostageCage, hero->transform().position() + kCageAhead,
                                                                   engine::Quaternion(1, 0, 0, 0));
    if (!cage_) engine::Log::Error("cage-cinematic: no hostage cage");
    return;
  }
  if (moment_ == "sphere-landed") {
    // Nothing gives a hero the sphere spawner yet: the moment gives it to the hero, which throws one
    // sphere before the camera; held until it lies.
    dungeon::EnergySphereSpawner& spawner = dungeon::EnergySphereSpawner::AddTo(hero->gameObject());
    spawner.SpawnEnergySphere(spawner.minDistance, hero->transform().position() + kSphereDrop);
    return;
  }
  if (moment_ == "frozen-chest") {
    const engine::Vector3 at = hero->transform().position();
    realtime::RealtimeClient::Get().InstantiateSceneObject(kFrozenChest, at + engine::Vector3(2.5f, 0, 2.0f),
                                                           engine::Quaternion(1, 0, 0, 0));
    core::PoolsManager::Inst(kFrozenKey, at + engine::Vector3(-3.5f, 0, 3.0f), engine::Quaternion(1, 0, 0, 0));
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "level-chest-open") {
    // The hero opens the chest it stands at, which the panel then covers; toward the camera, out
    // from under the panel, the account's first chest shut and a chest restored as opened.
    const engine::Vector3 at = hero->transform().position();
    const engine::Vector3 chestAt = at + engine::Vector3(2.0f, 0, 2.5f);
    struct Placed {
      const char* name;
      const char* shownAs;
      engine::Vector3 at;
      bool opened;
    };
    int point = 0;
    for (const Placed& placed : {Placed{dungeon::kLevelChestTemplate, dungeon::kLevelChestTemplate, chestAt, false},
                                 Placed{dungeon::kFirstLevelChestTemplate, dungeon::kFirstLevelChestTemplate,
                                        chestAt + engine::Vector3(-4.5f, 0, -6.5f), false},
                                 Placed{dungeon::kLevelChestTemplate, "OpenedLevelChest", chestAt + engine::Vector3(0.5f, 0, -6.5f), true}}) {
      engine::TemplateRef made = engine::TemplateRegistry::Get().Find(placed.name);
      if (!made) continue;
      engine::GameObject& chest = made->Instantiate(placed.at);
      chest.set_name(placed.shownAs);
      auto* level = chest.GetComponent<dungeon::ChestLevel>();
      if (!level) continue;
      level->SetPointNumber(point++);
      if (placed.opened) level->SetAsOpened();
    }
    JumpTo(hero->gameObject(), chestAt + engine::Vector3(0.9f, 0, -0.9f));
    return;
  }
  if (moment_ == "trader-theft") {
    // Within its theft zone, outside the word's reach.
    realtime::RealtimeClient::Get().InstantiateSceneObject(kTrader, hero->transform().position() + engine::Vector3(0, 0, 2.6f),
                                                           engine::Quaternion(1, 0, 0, 0));
    return;
  }
  if (moment_ == "trader-open" || moment_ == "random-vendor") {
    if (auto* gold = hero->GetComponent<shop::GoldController>()) gold->set_goldval(kTraderGold);
    // The shop's window is what matters there; the wandering trader and its drop stand beside the hero.
    const bool shop = moment_ == "trader-open";
    realtime::RealtimeClient::Get().InstantiateSceneObject(
        shop ? kTrader : kRandomVendor,
        hero->transform().position() + (shop ? engine::Vector3(0, 0, 5.0f) : engine::Vector3(2.5f, 0, 1.0f)),
        engine::Quaternion(1, 0, 0, 0));
    return;
  }
  if (moment_ == "dark-trader") {
    if (heroes::AtlasController* atlas = heroes::AtlasController::Get()) {
      atlas->SetCardState(std::string(heroes::AtlasController::spellsPrefix) + kDarkTraderCard, 1);
    }
    realtime::RealtimeClient::Get().InstantiateSceneObject(dungeon::DarkTraderController::kTemplate,
                                                           hero->transform().position() + kDarkTraderAt,
                                                           engine::Quaternion(1, 0, 0, 0));
    return;
  }
  if (moment_ == "skill-refused") {
    if (hud::FireButton* button = hud::FireButton::GetFireButton()) button->Press();
    return;
  }
  if (moment_ == "quality-low" || moment_ == "quality-high") {
    if (moment_ == "quality-low") {
      settings::GameQualityController::SetLowQuality();
    } else {
      settings::GameQualityController::SetHighQuality();
    }
    if (hud::FireButton* button = hud::FireButton::GetFireButton()) button->Press();
    return;
  }
  if (moment_ == "elite-zone") {
    SpawnDefiler(hero->transform().position());
    return;
  }
  if (moment_ == "power-ray") {
    // Straight ahead: the beam leaves along the hero's facing, which its movement keeps.
    SpawnElite(hero->transform().position(), kPowerRayReach * hero->transform().forward());
    return;
  }
  if (moment_ == "elite-shield" || moment_ == "mob-shots") {
    SpawnElite(hero->transform().position());
    return;
  }
  if (moment_ == "pirate-shot" || moment_ == "monk-double" || moment_ == "robot-turret" || moment_ == "witch-perks") return;
  if (moment_ == "meteor-volley") {
    SpawnCasters(hero->transform().position());
    return;
  }
  if (moment_ == "tank-turrets") {
    SpawnTank(hero->transform().position());
    return;
  }
  if (moment_ == "sand-bats") {
    SpawnSandWizard(hero->transform().position());
    return;
  }
  if (moment_ == "map-fog") {
    if (!hud::Map::Get()) engine::Log::Error("map-fog: the level has no picture map");
    fightRoom_ = FindFightRoom();
    return;
  }
  if (moment_ == "spider-webs") {
    SpawnSpiderOnWebs(hero->transform().position());
    return;
  }
  if (moment_ == "bomb-bot") {
    SpawnArmedBombBot(hero->transform().position());
    return;
  }
  if (moment_ == "laser-crosses") {
    const mobskills::BossSpawner* spawner = engine::FindObjectOfType<mobskills::BossSpawner>();
    if (!spawner) {
      engine::Log::Error("moment: the level has no boss arena");
      return;
    }
    const engine::Vector3 middle = spawner->GetCenterPointPosition();
    JumpTo(hero->gameObject(), middle);
    SpawnWarden(middle);
    return;
  }
  if (moment_ == "world-mobs") {
    SpawnWorldMobs(hero->transform().position());
    return;
  }
  if (moment_ == "options-open" || moment_ == "options-pad") {
    if (auto* pause = engine::FindObjectOfType<hud::PausePanel>()) {
      pause->Show();
      pause->OpenOptions();
    }
    if (moment_ == "options-open") engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "world-tasks") {
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "party-open") {
    if (auto* party = engine::FindObjectOfType<hud::PlayersPanel>()) party->Show();
    engine::Destroy(gameObject());
    return;
  }
  if (moment_ == "run-won" || moment_ == "pig-bank" || moment_ == "hero-power-up" || moment_ == "world-unlock" ||
      moment_ == "guild-progress") {
    // Points from before the run wait beside its gain: the bar fills past a level.
    if (moment_ == "guild-progress") {
      backend::NetworkPrefs::SetInt("GuildExp", backend::NetworkPrefs::GetInt("GuildExp") + kGuildPointsWaiting);
    }
    if (moment_ == "hero-power-up") NearTheFirstPerk();
    if (moment_ == "world-unlock") OpenNextWorld();
    run::GameManager::Get().Win();
  } else {
    run::GameManager::Get().GameOver(false);
  }
  // The player reads the statistics and goes on.
  if (auto* statistics = engine::FindObjectOfType<progression::StatisticPanel>()) statistics->Proceed();
}
