#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFolder.h"
#include "engine/window/FrameRecordFile.h"
#include "tests/window/GameRun.h"
#include "tests/support/LayoutCheck.h"

// The game run to each scene under a virtual display, in a window of each shape: the PNG it writes
// and the record beside it must agree with each other and hold what the scene draws.
namespace {

// What a scene must draw: object paths (or their ends) of widgets and of world shapes, in the
// frame that many frames after its arrival. Grows as the scenes get their widgets and shapes.
struct SceneDraws {
  const char* label;  // names the test
  const char* scene;
  bool testPanel;
  int frames;
  std::vector<std::string> widgets;
  std::vector<std::string> shapes;
  // World labels (bars, levels) by their object's path end.
  std::vector<std::string> labels = {};
  // Once the own hero is there, it rises to this level (0: it stays as it is).
  int heroLevel = 0;
  // What happens in the run before the frames count (the game's --then), or nothing.
  const char* moment = nullptr;
  // A second client of the game's process joins the run first (the game's --second-player).
  bool secondPlayer = false;
  // Drawn texts by their widget's path end, each with what it must start with.
  std::vector<std::pair<std::string, std::string>> texts = {};
  // Path ends of widgets of which some show a text (a name) that nothing else in the frame shows,
  // but for the picture map's icon of the same hero.
  std::vector<std::string> once = {};
  // World shapes by their path end that must not be drawn.
  std::vector<std::string> absentShapes = {};
  // The scene the moment goes on to, when it leaves the one the road reached.
  const char* endScene = nullptr;
  // The device starts with the developer setting on.
  bool developerTools = false;
};

const SceneDraws kScenes[] = {
    // Early, while the readiness chain still runs.
    {"LoadingScene", "LoadingScene", false, 5,
     {"LoadingScreen/Background", "LoadingScreen/SafeArea/Title", "SafeArea/Progress/Bar", "SafeArea/Progress/Step"},
     {}},
    {"Tutorial", "Tutorial", false, 10,
     {"SafeArea/FireButton/Button", "FireButton/Button/Label", "SafeArea/Joystick/Base", "Joystick/Base/Knob",
      "SafeArea/TrainigDummyUI/Frame/DpsText"},
     {"TutorialRoom/Floor", "TutorialRoom/WallNorth", "* mine/MageModel/Body", "TutorialBlockingWall(Clone)/Body",
      "TutorialMobsReachTrigger(Clone)", "TrainingDummy(Clone)/Head"}},
    // Past the show of the first pop-up of the entry sequence.
    {"MainMenu", "MainMenu", false, 60,
     {"MenuBg/Background", "TopPanel/Account/AccountIcon", "Currencies/Gold/goldText", "Currencies/Crystals/crystalsText",
      "Currencies/Energy",
      "PlayControls/playButtonCanvas/PlayButton", "PlayButton/EnergyCost/Text", "WorldsSelectPanel/Content/Line/MapElement",
      "Line/MapElement/Picture", "MapElement/LevelName", "MapElement/RewardDescription", "PlayersCount/Dropdown/Caption", "BottomMenu/Bar/map", "BottomMenu/Bar/shop",
      "DifficultSelect/Frame/Levels/Hard/selectingBg", "BossFigure/Figures/DefaultFigure", "BossPanel/Stars/Star3",
      "PlayerPanel/nickname", "PlayerPanel/id", "PlayerPanel/lvl", "LeftMenu/settingsButton",
      "LeftMenu/FriendsButton/Label", "PartyPlaces/slot1/content/inviteButton/Label", "MainScreen/WorldInfo/worldNameBg",
      "WorldInfo/worldNameBg/worldName"},
     {},
     {},
     0,
     nullptr,
     false,
     {{"WorldInfo/worldNameBg/worldName", "1. "}}},
    // Once the level is built and the hero seated in its start room.
    {"Generated", "Generated", false, 200,
     {"SafeArea/FireButton/Button", "SafeArea/Joystick/Base", "Joystick/Base/Knob", "HeroUI/Experience/Level", "Experience/Back",
      "RunCurrencies/Gold/goldText", "RunCurrencies/Crystals/crystalsText", "SafeArea/Tokens/simpleTokens",
      "SafeArea/SlotBar/Slots/Slot1", "SlotBar/Slots/Slot6", "SafeArea/PausePanel/PauseButton", "SafeArea/PlayersPanel/OpenButton",
      "SafeArea/LeaveRunPanel/OpenButton", "SafeArea/HeroStatsWindow/ToggleButton", "SafeArea/LevelPanel/RoomNumber",
      "SafeArea/GuildLevelPanel/LevelText", "PlayerHealthBar/content/healthBar", "PlayerHealthBar/content/frame",
      "ActionBar/Slots/Main", "Slots/Ultimate/HotKey"},
     {"Dungeon Items/Floor", "Dungeon Items/Walls", "* mine/MageModel/Body", "* mine/Circle", "* mine/Circle/PlayerCircle"}},
    // Two levels up: once no mob is near, the hero's window opens the level-up window, which offers
    // three perks over the slot bar and the hero's bar.
    {"LevelUp", "Generated", false, 320,
     {"SafeArea/LevelUpPanel/Window/LevelUpBanner/Text", "LevelUpPanel/Window/ChoosePerk",
      "PerkPanel/Buttons/Perk1/Name", "Buttons/Perk2/Name", "Buttons/Perk3/Name", "Buttons/Perk3/EffectImage",
      "SafeArea/SlotBar/Slots/Slot1", "SafeArea/FireButton/Button", "PlayerHealthBar/content/healthBar"},
     {"* mine/MageModel/Body"},
     {},
     3},
    // Just entered with no hero picked: the hub's own controls and the difficulty wait hidden for
    // the hero choice.
    {"Citadel", "\xD0\xA1itadel", false, 10,
     {"SafeArea/FireButton/Button", "SafeArea/Joystick/Base"},
     {"HubRoom/Floor", "* mine/MageModel/Body", "HeroPlace/Plinth", "MageModel(Clone)/Body", "Obelisk"}},
    // Entering the hub with no hero picked: the hero choice and the difficulty over the hub.
    {"HubHeroChoice", "\xD0\xA1itadel", false, 240,
     {"HeroChoice/Window/Frame/Title", "Window/Frame/Choose/Label", "DifficultSelect/Frame/Levels/Easy/Label"},
     {"HubRoom/Floor"}},
    // The hero pick open in the hub with the start perks open: the offer's icons (the third slot
    // closed), the first hero's perk rows, the reroll and choose buttons.
    {"HubHeroPick", "\xD0\xA1itadel", false, 60,
     {"HeroChoice/Window/Frame/Heroes/Hero0/Icon", "Heroes/Hero1/Icon", "Heroes/Hero2/Icon",
      "Info/Perks/StartPerkInfoPanel/icon", "StartPerkInfoPanel/perkName", "Window/Frame/Reroll/Label", "Window/Frame/Choose/Label"},
     {"HubRoom/Floor"}, {}, 0, "hub-hero-pick"},
    // The first hero offered confirmed in the hub: the hub's own controls with its exit button and its
    // room party's panel, with no invite button where no store friends are there to pick from.
    {"HubExit", "\xD0\xA1itadel", false, 200,
     {"HudLayer/SafeArea/ExitButton", "SafeArea/ExitButton/Text", "SafeArea/FireButton/Button", "GroupPanel/Frame/Title"},
     {"HubRoom/Floor", "* mine/MageModel/Body"}, {}, 0, "hub-hero-picked", false, {{"ExitButton/Text", "Exit"}}},
    // The desktop build's hub with four store friends, two playing this game: the friends panel by
    // presence, and a friend chosen from the players window waiting in the party's first slot.
    {"HubPartySlots", "\xD0\xA1itadel", false, 120,
     {"GroupPanel/Frame/elements/slots/GroupSlot/waitPanel/playerName", "GroupSlot/waitPanel/timer",
      "FriendPanel/Frame/Title", "FriendPanel/Frame/lines/FriendListLine/netStatus"},
     {"HubRoom/Floor"}, {}, 0, "hub-party-slots", false,
     {{"GroupSlot/waitPanel/playerName", "Bob"}, {"FriendListLine/friendName", "Bob"}, {"FriendListLine/netStatus", "Online"}}},
    // With the developer setting on: the run HUD's console with its answers to a command, an unknown
    // word and a bad number; then the developer panel over it on its hero page.
    {"DeveloperConsole", "Generated", false, 60,
     {"Console/ConsolePanel/OutputView/Scroll/outputText", "Console/ConsolePanel/consolInput"}, {}, {}, 0,
     "developer-console", false,
     {{"Scroll/outputText", "godmode ON \nThe command <foo> not found\nWrong parametr <x>\ngetdungeonuid\n"}}, {}, {},
     nullptr, true},
    {"CheatPanel", "Generated", false, 60,
     {"Panel/PageBar/OpenHero/Text", "Panel/CloseButton/Text", "Pages/hero/Grid/ImmortalOn", "Pages/hero/Grid/GoToBoss1"},
     {}, {}, 0, "cheat-panel", false, {{"Scroll/outputText", "godmode ON \n"}}, {}, {}, nullptr, true},
    // The obelisk risen: the hero before the hub's middle portal, under its counter its level's name
    // and the difficulty.
    {"HubPortals", "\xD0\xA1itadel", false, 60, {"HudLayer/SafeArea/ExitButton"}, {"HubRoom/Floor", "* mine/MageModel/Body"},
     {"PortalToLevel1", "PortalToLevel1/NameLabel"}, 0, "hub-portals"},
    // The obelisk risen beside the hero: its stone above the plinth, with its turning blocks.
    {"ObeliskRisen", "\xD0\xA1itadel", false, 60, {"HudLayer/SafeArea/ExitButton"},
     {"HubRoom/Floor", "* mine/MageModel/Body", "Obelisk/Plinth", "Model/Stone", "Block0/Cube"}, {}, 0, "obelisk-risen"},
    // The hero picked, the hero window's opening turns the view to the hub's stand: the picked hero's
    // copy on its plinth, the chosen-hero ring under it, and the own hero out of the frame.
    {"HubStand", "\xD0\xA1itadel", false, 200, {"HudLayer/SafeArea/ExitButton"},
     {"HeroPlace/Plinth", "HeroPlace/ChooseHeroFx", "MageModel(Clone)/Body"}, {}, 0, "hub-character", false, {}, {},
     {"* mine/MageModel/Body"}},
    // The own hero fell: the revive countdown over the run.
    {"ReviveCountdown", "Generated", false, 10,
     {"SafeArea/RevivePanel/frame", "frame/timerText", "progressBar/fill", "buttons/crystalsButton", "buttons/ADButton"},
     {"Dungeon Items/Floor"}, {}, 0, "hero-dies"},
    // The run was lost and its statistics passed: the end-of-run panel.
    {"EndOfRun", "Generated", false, 90,
     {"Statistic/EndGamePanel/content", "content/resultsText", "tokensSlot/simpleTokensText",
      "accountProgress/bar", "levelBadge/levelText"},
     {}, {}, 0, "run-lost"},
    // The run was won and its statistics passed: the end-of-run panel of a win.
    {"EndOfWonRun", "Generated", false, 90,
     {"Statistic/EndGamePanel/content", "content/resultsText", "tokensSlot/simpleTokensText", "accountProgress/bar",
      "levelBadge/levelText", "content/proceedButton"},
     {}, {}, 0, "run-won", false, {{"content/resultsText", "Results"}}},
    // Past the won run's end panel: the piggy bank's window has counted the run's crystals in.
    {"PigBankAfterRun", "Generated", false, 5,
     {"Statistic/PigBankEndGameWindow/content", "content/title", "content/pigPanel", "progressPanel/bar",
      "bar/currrentCrystalsText", "progressPanel/lastCrystalsValueText"},
     {}, {}, 0, "pig-bank", false, {{"progressPanel/lastCrystalsValueText", "300"}}},
    // Past the won run's end panel: the hero's power rose to its first perk's level.
    {"HeroPowerUp", "Generated", false, 5,
     {"Statistic/HeroPowerUpPanel/content", "powerUpContent/title", "powerLevel/powerLevelText", "level/newLevelText",
      "health/newHealthText", "damage/newDamageText", "content/proceedButton"},
     {}, {}, 0, "hero-power-up", false, {{"powerUpContent/title", "Power up"}, {"level/levelText", "2"}, {"level/newLevelText", "3"}}},
    // A won run whose boss kill opened the next world: the page of what the world opened, its exit shown.
    {"WorldUnlocked", "Generated", false, 5,
     {"Statistic/ProgressUnlockPanel/content", "content/title", "mapSlot/image", "mapSlot/mapName", "perksSlot/caption",
      "perk0/perkName", "itemsSlot/caption", "item0/image", "content/exitButton"},
     {}, {}, 0, "world-unlock", false, {{"mapSlot/mapName", "Sunken Marsh"}, {"perk0/perkName", "Swiftness"}}},
    // A new run of the newest world: its objectives corner shows the first objective.
    {"RunObjectives", "Generated", false, 200, {"SafeArea/ProgressPanelTutorial/content/objectivesList/ObjectiveLine",
     "ObjectiveLine/description", "ObjectiveLine/undoneImage", "ProgressPanelTutorial/closeListButton"}, {}, {}, 0, nullptr, false, {{"ObjectiveLine/description", "Reach hero level 4"}}},
    // A run of the second world whose first task the pass recorded: the world tasks corner checks it
    // and shows the next.
    {"WorldTasks", "Generated", false, 200, {"SafeArea/ProgressPanel/panel/content/objectivesList/ObjectiveLine",
     "ObjectiveLine/doneImage", "ProgressPanel/panel/closeListButton"}, {}, {}, 0, "world-tasks", false,
     {{"ProgressPanel/panel/content/objectivesList/ObjectiveLine/description", "ENTER THE NEW WORLD"}}},
    // The hero reached the first objective's level: the task-complete banner names it, settled.
    {"TaskComplete", "Generated", false, 5, {"SafeArea/EndTaskPanel/title", "EndTaskPanel/description", "EndTaskPanel/doneImage",
     "objectivesList/ObjectiveLine/doneImage"}, {}, {}, 0, "task-done", false,
     {{"EndTaskPanel/title", "Task complete"}, {"EndTaskPanel/description", "Reach hero level 4"}}},
    // The master's grade of the end-room fight: the score panel with two of its three stars lit.
    {"BossScore", "Generated", false, 3, {"SafeArea/BossStatisticPanel/content/title", "stars/star0/goldStar", "stars/star1/goldStar",
     "stars/star2"}, {}, {}, 0, "boss-score", false, {{"BossStatisticPanel/content/title", "Boss defeated"}}},
    // The world's second boss killed for the first time: the banner names it and the ring its task gives.
    {"ObjectiveReward", "Generated", false, 3, {"SafeArea/ObjectiveDoneAnim/content/title", "content/objectiveName",
     "reward/itemBg", "reward/itemIcon", "content/rewardName"}, {}, {}, 0, "objective-reward", false,
     {{"content/objectiveName", "Defeat the second boss of the world"}, {"content/rewardName", "1"}}},
    // The learned Meteor in the action bar's advance slot, cast: its blast lands ahead.
    {"SpellCast", "Generated", false, 3, {"SafeArea/FireButton/Button", "ActionBar/Slots/Advance/Icon"},
     {"Dungeon Items/Floor", "MeteorFx/HighFx"}, {}, 0, "spell-cast", false, {{"Slots/Advance/Icon", "SpellMeteor"}}},
    // The learned arcane fan cast from the advance slot: its three shots fly ahead of the hero.
    {"SpellFan", "Generated", false, 3, {"SafeArea/FireButton/Button", "ActionBar/Slots/Advance/Icon"},
     {"* mine/MageModel/Body", "ArcaneFanProjectile/GlowFx"}, {}, 0, "spell-fan", false, {{"Slots/Advance/Icon", "SpellArcaneFan"}}},
    // The Meteor spell learned, the pad on its action bar slot: the tooltip names the spell and
    // its damage in the hero's numbers.
    {"SkillTooltip", "Generated", false, 3, {"ActionBar/Slots/Advance/Icon", "Tooltip Canvas/Tooltip", "Tooltip/Line"},
     {"Dungeon Items/Floor"}, {}, 0, "skill-tooltip", false, {{"Tooltip/Line", "Meteor"}}},
    // The hero summons the level's boss: its bar is up, refilled.
    {"BossFight", "Generated", false, 40, {"SafeArea/BossHpBar/Health", "BossHpBar/Icon"}, {"Dungeon Items/Floor"}, {}, 0,
     "boss-fight"},
    // The boss died: the arena counts its cooldown down.
    {"BossCooldown", "Generated", false, 5, {"SafeArea/FireButton/Button"}, {"Dungeon Items/Floor"},
     {"BossArena(Clone)/CooldownText"}, 0, "boss-cooldown"},
    // Daily and season quests moved in a lost run: the score and the statistic panel's quest bars.
    {"RunQuests", "Generated", false, 300,
     {"Statistic/StatisticPanel/frame", "scorePanel/score/scorePercent", "quests/comleteQuestsText", "quests/pagesText",
      "slot0/description", "slot0/progressBack/progressBar", "slot0/progressBack/progressText", "slot1/progressBack/progressBar",
      "slot2/description", "quests/nextButton", "frame/proceedButton"},
     {}, {}, 0, "run-quests"},
    // Two players in the run and the network statistics overlay on: a row for each.
    {"NetworkStatistics", "Generated", false, 10,
     {"PhotonStatisticPanel/Rows/Row1/Name", "Rows/Row2/Name"}, {}, {}, 0, "network-statistics", true,
     {{"Rows/Row1/Ping", "Ping: "}, {"Rows/Row1/Fps", "FPS: "}, {"Rows/Row1/Grade", "Grade: "},
      {"Rows/Row2/Ping", "Ping: "}, {"Rows/Row2/Fps", "FPS: "}, {"Rows/Row2/Grade", "Grade: "}}},
    // The party panel opened over the run: the own hero's row.
    {"PartyPanel", "Generated", false, 90,
     {"SafeArea/PlayersPanel/Window/Frame/Title", "Frame/content/PlayersItem/playerImage", "PlayersItem/info/playerName",
      "info/lvlText", "info/crown", "hpBar/hpText", "PlayersItem/info/expBar"},
     {}, {}, 0, "party-open"},
    // The hero drank a rage potion: its buff icon under the hero's bar and its entry in the buff list.
    {"BuffIcon", "Generated", false, 10,
     {"SafeArea/BuffsPanel/Content/BuffEntry/icon", "BuffEntry/icon/stacksUi", "content/buffPanel/BuffSlot"},
     {"* mine/MageModel/Body"}, {}, 0, "potion-drunk"},
    // The fire button cast the main skill and its slot, pressed again at once, was refused: the
    // cooldown over the button and its bar slot, and the tooltip where the pointer points.
    {"SkillRefused", "Generated", false, 5, {"FireButton/Button/Cooldown", "ActionBar/Slots/Main/Cooldown"},
     {"Dungeon Items/Floor"}, {"CoolDownTooltip"}, 0, "skill-refused"},
    // A cleared fight room's spawn area and its wave were cleared: the wave timer counts the rest down.
    {"WaveRest", "Generated", false, 60, {"SafeArea/WaveTimer/text", "WaveTimer/textShadow"}, {"Dungeon Items/Floor"}, {}, 0,
     "wave-rest", false, {{"WaveTimer/text", "wave 1: 1"}, {"WaveTimer/textShadow", "wave 1: 1"}}},
    // The second player's hero beside the own one, in the first player's view.
    {"SecondHero", "Generated", false, 30, {"SafeArea/FireButton/Button", "SafeArea/PlayersPanel/OpenButton"},
     {"* mine/MageModel/Body", "* /MageModel/Body"}, {}, 0, nullptr, true, {}, {"PlayerHealthBar/content/playerName"}},
    // An elite with the defiling feature lobbed its zone beside the hero: the zone lies on the floor,
    // the elite's level badge over its bar.
    {"EliteZone", "Generated", false, 15, {"SafeArea/FireButton/Button", "levelPanel/badge", "levelPanel/level"},
     {"DefilerZone/Look", "SkeletonEliteMob"}, {}, 0,
     "elite-zone"},
    // The hero took a hit with a shield up: the lost hit points float over it, its bar shows the shield.
    {"HeroHit", "Generated", false, 5, {"PlayerHealthBar/content/shieldBar", "PlayerHealthBar/content/shield"},
     {"* mine/Circle"}, {"*DamageNumber"}, 0, "hero-hit"},
    // The pause window's options button: the options panel on its graphics page over the paused run.
    {"OptionsOverPause", "Generated", false, 30,
     {"SafeArea/OptionsPanel/SettingsPanel/Title", "SettingsPanel/Tabs/Graphics/Label", "Tabs/Controls/Label",
      "Graphics/Quality/Dropdown/Caption", "Graphics/AntiAliasing/Value", "Graphics/VSync/Value"},
     {}, {}, 0, "options-open", false,
     {{"Graphics/AntiAliasing/Value", "X2"}, {"SettingsPanel/Title", "Graphics"}}},
    // The pad took that panel: its hints, the resolution row framed and its list open.
    {"OptionsPad", "Generated", false, 10,
     {"SettingsPanel/GamepadHints", "Graphics/Resolution/Selecting", "Graphics/Quality/Dropdown/Caption", "Dropdown List"},
     {}, {}, 0, "options-pad", false, {{"SettingsPanel/GamepadHints", "LB/RB"}}},
    // A bot hero stands with the hero in a fight room: frames count from its first hit on the room's mobs.
    {"BotFight", "Generated", false, 30, {"SafeArea/FireButton/Button"}, {"* mine/MageModel/Body"}, {}, 0, "bot-fight",
     false, {}, {"PlayerHealthBar/content/playerName"}},
    // An elite beside the hero raised its shield: the bubble sits round the elite.
    {"EliteShield", "Generated", false, 10, {"SafeArea/FireButton/Button"}, {"SkeletonEliteMob", "ShildPoint/MobSelfShield"}, {},
     0, "elite-shield"},
    // The hero burns the power ray at an elite ahead of it: the beam runs from its chest through the elite.
    {"PowerRay", "Generated", false, 40, {"SafeArea/FireButton/Button"}, {"SkeletonEliteMob", "PowerRay"}, {}, 0, "power-ray"},
    // An elite beside the hero shot a fan of its arrows at it: the arrows in flight.
    {"MobShots", "Generated", false, 8, {"SafeArea/FireButton/Button"}, {"SkeletonEliteMob", "SkeletonArrow"}, {}, 0,
     "mob-shots"},
    // Two bosses beside the hero: the marks of the meteors falling round it, a shape volley thrown at it.
    {"MeteorVolley", "Generated", false, 3, {"SafeArea/FireButton/Button"},
     {"BossMeteorZone/Look", "Content/Body"}, {}, 0, "meteor-volley"},
    // The fourth world's boss warded itself: its golden shield round it, its kamikaze out after the hero,
    // its fail area up while it lives.
    {"BossImmortal", "Generated", false, 3, {"SafeArea/BossHpBar/Health"},
     {"MirekingBoss/ImmortalShield", "MirekingBoss/FailArea", "KamikazeMob/Body", "KamikazeMob/Body/Fuse"}, {}, 0,
     "boss-immortal"},
    // A tank boss before the hero: its turrets ride in their slots on top, its shield generator behind them.
    {"TankTurrets", "Generated", false, 3, {"SafeArea/FireButton/Button"},
     {"TankBoss", "TankBoss/TankTracks", "TankTurretMob/TankTurretBarrel", "TankShieldGeneratorMob/GeneratorCoil"}, {}, 0, "tank-turrets"},
    // A bomb bot before the hero has armed itself: the ring of its blast lies round it.
    {"BombBot", "Generated", false, 30, {"SafeArea/FireButton/Button"}, {"BombBotMob/Body", "BombBotAlertZone/AlertRing"}, {}, 0, "bomb-bot"},
    // A laser warden fills the boss arena round the hero with laser crosses: its rays drawn.
    {"LaserCrosses", "Generated", false, 3, {"SafeArea/FireButton/Button"}, {"LaserWardenBoss", "LaserCrossRay"}, {}, 0,
     "laser-crosses"},
    // The hero on the end room's fire floor as its first pattern burns: a lit cell's fire drawn.
    {"FireFloor", "Generated", false, 3, {"SafeArea/FireButton/Button"}, {"Column7/Cell7/MainFx"}, {}, 0, "fire-floor"},
    // The sand wizard before the hero set its bats against the walls: the bats and their rays at it.
    {"SandBats", "Generated", false, 40, {"SafeArea/FireButton/Button"}, {"SandWizardBoss/Staff", "SandBatMob/BatWings", "DeathRayBeam"}, {}, 0, "sand-bats"},
    // The spider boss before the hero in two overlapping webs: the webs woven on the floor as it fades.
    {"SpiderWebs", "Generated", false, 3, {"SafeArea/FireButton/Button"}, {"SpiderWebZone/Look"}, {}, 0, "spider-webs"},
    // The summoned boss calls meteors down round the hero: their circles marked on the floor, the
    // boss's bar up.
    {"MeteorRain", "Generated", false, 3, {"SafeArea/BossHpBar/Health"}, {"MeteorZone/ZoneDecal"}, {}, 0,
     "meteor-rain"},
    // A run in world 2's levels: two of each of its own kinds beside the hero, each in its figure.
    {"WorldMobs", "Generated", false, 5, {"SafeArea/FireButton/Button"},
     {"ScarabMob", "ScarabMob/Horn", "ScarabMob/Legs", "WaspMob", "WaspMob/Wings", "WaspMob/Stripe"}, {}, 0, "world-mobs"},
    // The hero, holding the selling perk, asked to sell an inventory item: the confirmation window.
    {"SellAsked", "Generated", false, 10,
     {"SafeArea/ItemSellWindow/Frame/ItemImage", "ItemSellWindow/Frame/DescriptionStart", "Frame/DescriptionEnd",
      "Frame/ApplyButton/Text", "Frame/CancelButton/Text"},
     {}, {}, 0, "sell-asked", false, {{"Frame/DescriptionStart", "Sell this item"}, {"Frame/DescriptionEnd", "for"}}},
    // The hero gained a random mutation: the hint names it.
    {"MutationGot", "Generated", false, 10, {"SafeArea/HintPanel/Text"}, {"* mine/MageModel/Body"}, {}, 0, "mutation-got",
     false, {{"HintPanel/Text", "You got a mutation: "}}},
    // The hero took the orbiting-ball and shield perks: each kind of ball and a shield circle it.
    {"Orbitals", "Generated", false, 20, {"SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body", "BallOrbit/RotatingFireball", "BallOrbit/RotatingFrostball", "BallOrbit/RotatingLightningball",
      "ShieldOrbit/RotatingShield"},
     {}, 0, "orbitals"},
    // The hero summoned its magic defender: the stone floats beside it, its fire point glowing.
    {"MagicDefender", "Generated", false, 10, {"SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body", "MagicDefender", "MagicDefender/Ring", "MagicDefender/FirePoint"}, {}, 0, "magic-defender"},
    // The hero took the beast power-up: its bear stands beside it under the pet's bar.
    {"PetSummoned", "Generated", false, 60, {"SafeArea/FireButton/Button", "PetHealthBar/content/healthBar"},
     {"* mine/MageModel/Body", "BearPet/Model"}, {}, 0, "pet-summoned"},
    // A scroll of the run lies beside the hero: the scroll in its colour, under its unknown name.
    {"ScrollFound", "Generated", false, 10, {"SafeArea/FireButton/Button"}, {"* mine/MageModel/Body", "ScrollPickUp/Look"},
     {"ScrollPickUp"}, 0, "scroll-found"},
    // The hero shoots into a fight room's pack: the mobs stand under their bars, one of them hurt.
    {"MobsFight", "Generated", false, 10,
     {"SafeArea/FireButton/Button", "Bars/MobHealthBar/content/healthBar", "MobHealthBar/content/frame"},
     {"* mine/MageModel/Body", "Skeleton"}, {"*DamageNumber"}, 0, "mobs-fight"},
    // The hero's critical blow kills a mob of that pack: its death effect where it fell, the blow's number.
    {"MobDeath", "Generated", false, 5, {"SafeArea/FireButton/Button"}, {"* mine/MageModel/Body", "MobDeathFx/Look"},
     {"*DamageNumber"}, 0, "mob-death"},
    // Both heroes of a party of two fell, the first player gave up: the party's lost run, its
    // statistics passed, on the end-of-run panel.
    {"CoopDefeat", "Generated", false, 90,
     {"Statistic/EndGamePanel/content", "content/resultsText", "tokensSlot/simpleTokensText", "accountProgress/bar",
      "levelBadge/levelText", "content/proceedButton"},
     {}, {}, 0, "party-defeat", true, {{"content/resultsText", "Results"}}},
    // The second player picked an emoji on its HUD: it pops over that player's hero, none over the own.
    {"HeroEmoji", "Generated", false, 3, {"SafeArea/EmojiPanel/OpenButton"},
     {"* mine/MageModel/Body", "EmojiPoint/EmojiSmile"}, {}, 0, "emoji-shown", true, {}, {},
     {"* mine/EmojiPoint/EmojiSmile"}},
    // The own Pirate's luck won an extra choice: its popup over the run, at its size.
    {"PirateLuck", "Generated", false, 5, {"SafeArea/PirateLuckPanel/Content/Title", "Content/Text"}, {"Dungeon Items/Floor"},
     {}, 0, "pirate-luck", false, {{"Content/Title", "Sea dog's luck"}, {"Content/Text", "Luck is on your side"}}},
    // The run's Pirate drew its pistol at an elite and fired: the pistol in its hand, the shot held
    // in flight between them.
    {"PirateShot", "Generated", false, 3, {"SafeArea/FireButton/Button"},
     {"* mine/PirateModel/Body", "* mine/PirateModel/Pistol", "SkeletonEliteMob", "PirateBulletProjectile"}, {}, 0,
     "pirate-shot"},
    // The run's Monk took his sphere beside an elite: his astral double stands beside it at its
    // first strike.
    {"MonkDouble", "Generated", false, 3, {"SafeArea/FireButton/Button"},
     {"* mine/MonkModel/Body", "SkeletonEliteMob", "MonkDouble"}, {}, 0, "monk-double"},
    // The run's Robot deployed its turret beside it, before an elite: both halves stand, with the
    // turret's countdown over it.
    {"RobotTurret", "Generated", false, 3, {"SafeArea/FireButton/Button", "Bars/TimerBar/Fill"},
     {"* mine/RobotModel/Body", "SkeletonEliteMob", "RobotTurret/TurretTop", "RobotTurret/TurretBot"}, {}, 0, "robot-turret"},
    // The run's Witch rides her broom out of battle and has summoned her spiders at a far elite:
    // the broom under her, the pack round her.
    {"WitchPerks", "Generated", false, 3, {"SafeArea/FireButton/Button"},
     {"* mine/WitchModel/Body", "* mine/WitchModel/Broom", "WitchSpider"}, {}, 0, "witch-perks"},
    // The hero's shot in flight under the low preset: its low form, no glow or trail, and no blob
    // shadows; under the high preset its trail and glow, and the hero's blob shadow.
    {"QualityLow", "Generated", false, 3, {"SafeArea/FireButton/Button"}, {"* mine/MageModel/Body", "ArcaneMissileProjectile/LowFx"},
     {}, 0, "quality-low", false, {}, {}, {"HighFx", "GlowFx", "BlobShadow"}},
    {"QualityHigh", "Generated", false, 3, {"SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body", "ArcaneMissileProjectile/HighFx", "ArcaneMissileProjectile/GlowFx", "* mine/BlobShadow"}, {}, 0,
     "quality-high", false, {}, {}, {"LowFx"}},
    // The level's trader beside the hero, who has gold: its shop lists its products with their prices.
    {"TraderShop", "Generated", false, 10,
     {"SafeArea/TraderPanel/Window/Frame/Title", "Frame/Products/TraderProduct/Name", "TraderProduct/BuyButton/Price",
      "TraderProduct/Icon", "Frame/CloseButton/Text"},
     {"Trader/Model/Body", "Model/Counter"}, {}, 0, "trader-open", false, {{"Frame/Title", "Trader"}}},
    // The hero used a thief's tool beside the level's trader: its shop in the theft look, no title,
    // no gold, no prices.
    {"TraderTheft", "Generated", false, 10,
     {"SafeArea/TraderPanel/Window/Frame/TheftText", "Frame/Products/TraderProduct/Name", "TraderProduct/Icon",
      "Frame/CloseButton/Text"},
     {"Trader/Model/Body", "Model/Counter"}, {}, 0, "trader-theft", false, {{"Frame/TheftText", "Choose one product to steal"}}},
    // The level's well, full, and its boss chest, shut, beside the hero.
    {"WellAndChest", "Generated", false, 10, {"SafeArea/FireButton/Button"},
     {"HealWell/Rim", "HealWell/Water", "BossChest/Box", "BossChest/Lid"}, {}, 0, "well-and-chest"},
    // The girl, her sign red, and an ifrit standing before the hero.
    {"GirlAndIfrit", "Generated", false, 10, {"SafeArea/FireButton/Button"},
     {"Girl/Dress", "Girl/Sign", "Ifrit/Body", "Ifrit/Flame"}, {}, 0, "girl-and-ifrit"},
    // Three of the first world's power-ups lying before the hero, each floating over its ring.
    {"ThreePowerups", "Generated", false, 10, {"SafeArea/FireButton/Button"},
     {"PowerupVigor/Body", "PowerupHaste/Body", "PowerupFocus/Body", "PowerupFocus/Ring"}, {}, 0, "powerups-lying"},
    // A middle gold ore within the still hero's reach: the pick out and the bar about half full.
    {"OreMining", "Generated", false, 140, {"SafeArea/FireButton/Button", "Numbers/OreProgress/Fill"},
     {"* mine/MageModel/Body", "MageModel/MiningPick/Head", "GoldOre/MiddleOre", "MiddleOre/Veins"}, {}, 0, "ore-mining", false,
     {}, {}, {"GoldOre/BigOre", "GoldOre/SmallOre"}},
    // A barrel broken by a blast before the hero, its pieces flying, beside a whole crate.
    {"PropBreaking", "Generated", false, 10, {"SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body", "CryptBarrelBroken/Piece", "CryptCrate/Band"}, {}, 0, "prop-breaking", false, {}, {},
     {"CryptBarrel/Band"}},
    // A wandering trader before the hero after one trade.
    {"RandomVendor", "Generated", false, 10, {"SafeArea/FireButton/Button"},
     {"WanderingGoldsmith/Model/Body", "Model/Hood", "Model/Pack"}, {}, 0, "random-vendor"},
    // The map of the depths was read: the corner map shows the rooms and the corridors, and the hero's dot.
    {"MapRevealed", "Generated", false, 10, {"SafeArea/RoomMap/Frame", "RoomsLayer/Room/Floor", "RoomsLayer/Corridor",
     "TrackingLayer/PlayerMark"}, {}, {}, 0, "map-revealed"},
    // The same, then the room map opened: its window over a dark backdrop with the rooms, the
    // corridors, the start room's doors, the hero's mark and the marks of the rooms.
    {"MapOpen", "Generated", false, 10, {"SafeArea/RoomMap/BackGround", "RoomsLayer/Room/Floor", "RoomsLayer/Corridor",
     "MainLayer/Door/Bar", "TrackingLayer/PlayerMark", "MainLayer/ChestMark", "MapTooltip/Hint", "RoomMap/CloseMapButton"},
     {}, {}, 0, "map-open", false, {{"MapTooltip/Title", "Room map"}}},
    // The hero in a fight room's pack: the corner picture map, the hero's mark and the mobs' icons.
    {"MiniMap", "Generated", false, 10,
     {"PictureMap/MapButton/Border", "Mask/Content/MapImage", "ObjectsRoot/LocalPlayer", "ObjectsRoot/MapMobIcon"}, {}, {}, 0,
     "mobs-fight"},
    // The full picture map opened: the world's fog over the picture, cleared round the hero's mark.
    {"MapFog", "Generated", false, 10,
     {"PictureMap/CloseButton", "Mask/Content/MapImage", "Mask/Content/Fog", "ObjectsRoot/LocalPlayer"}, {}, {}, 0,
     "map-fog"},
    // A frozen chest, shut, and a frozen key lying on the floor beside the hero.
    {"FrozenChest", "Generated", false, 10, {"SafeArea/FireButton/Button"}, {"FrozenChest/Box", "FrozenChest/Lid", "FrozenKey"},
     {}, 0, "frozen-chest"},
    // The hero, given the sphere spawner, has thrown an energy sphere: it lies beside the hero, the
    // throw's flash still round the hero.
    {"SphereLanded", "Generated", false, 10, {"SafeArea/FireButton/Button"},
     {"EnergySphere/Core", "EnergySphere/Glow", "* mine/EnergySphereSpawnFx"}, {}, 0, "sphere-landed"},
    // The ring a leaping boss marks its landing with, at its hit radius, ahead of the hero.
    {"LeapAlert", "Generated", false, 10, {"SafeArea/FireButton/Button"}, {"BossJumpAlertZone"}, {}, 0, "leap-alert"},
    // A room chest's portal stone lies beside the hero, the stone's tooltip over it.
    {"PortalStone", "Generated", false, 10, {"SafeArea/FireButton/Button"}, {"PortalStone"}, {"PortalStone"}, 0,
     "portal-stone"},
    // The party of one held a hostage cage beside it: the cage's camera shows the cage and the
    // guards to come, every hero hidden.
    {"CageCinematic", "Generated", false, 10, {}, {"HostageCage/Bars/Roof", "CinematicGuardMeele/Body", "CinematicGuardRange/Body"},
     {}, 0, "cage-cinematic", false, {}, {}, {"* mine/MageModel/Body"}},
    // In the hub, the freed portal master took the hero's stone: the hero before him, the stone's
    // portal open beside them.
    {"PortalMaster", "\xD0\xA1itadel", false, 300, {"HudLayer/SafeArea/ExitButton"},
     {"PortalMasterHostage/Robe", "PortalMasterHostage/Staff", "StonePortal0", "* mine/MageModel/Body"}, {}, 0, "portal-master"},
    // Two of the level's jinns ahead of the hero: the unused one's sign red, the blessed one's green.
    {"JinnStanding", "Generated", false, 10, {"SafeArea/FireButton/Button"},
     {"Jinn(Clone)/Model/Body", "Jinn(Clone)/Model/Head", "Jinn(Clone)/Sign", "Jinn(Clone)/Shadow"}, {}, 0, "jinn-standing"},
    // A jinn ahead of the hero was touched: its blessing panel with its three blessings revealed.
    {"JinnBlessing", "Generated", false, 5,
     {"SafeArea/BlessingPanel/Window/AngelBanner/Text", "Window/ChooseBlessingText", "PerkPanel/Buttons/Perk1",
      "Buttons/Perk2", "Buttons/Perk3", "BlessingPanel/CloseButton/Label"},
     {"Jinn(Clone)/Model/Body"}, {}, 0, "jinn-blessing", false,
     {{"AngelBanner/Text", "Jinn's blessing"}, {"Window/ChooseBlessingText", "Choose a blessing"}}},
    // An ifrit appeared ahead of the hero: its window with its two offers.
    {"IfritOpen", "Generated", false, 5,
     {"SafeArea/IfritPanel/Window/Title", "Slots/Slot1/Image", "Slot1/Count", "Slot1/BuyButton", "Slots/Slot2/Count",
      "Window/CloseButton/Label"},
     {"Ifrit/Body"}, {}, 0, "ifrit-open", false, {{"Window/Title", "Ifrit's offers"}}},
    // A training dummy ahead of the hero took two hits a second apart: its read-out two seconds into the count.
    {"TutorialDummy", "Generated", false, 5,
     {"SafeArea/TrainigDummyUI/Frame/TimeText", "TrainigDummyUI/Frame/DamageText", "TrainigDummyUI/Frame/DpsText",
      "SafeArea/FireButton/Button"},
     {"TrainingDummy(Clone)", "TrainingDummy(Clone)/Head"}, {}, 0, "tutorial-dummy", false,
     {{"Frame/TimeText", "Time: 2"}, {"Frame/DamageText", "Damage: "}, {"Frame/DpsText", "DPS: "}}},
    // The hero cast the summoning ultimate: its golem stands beside it.
    {"SummonedCreature", "Generated", false, 20, {"SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body", "SummonedGolem/Model", "SummonedGolem/Model/Eyes"}, {}, 0, "creature-summoned"},
    // A gold offer opened from its button on the menu's offer bar: the pack, its countdown and price,
    // in the offer frame under a tab per offer button.
    {"GoldOffer", "MainMenu", false, 10,
     {"GoldOfferWindow/Window/Frame/title", "Frame/goldImage", "Frame/goldText", "Frame/timerText", "buyButton/price",
      "Frame/closeButton", "OffersButtons/Content/OfferButton/icon", "PopupOffersTabs/Frame/Tabs/PopupOfferTab/body/icon",
      "PopupOfferTab/body/timer"},
     {}, {}, 0, "offer-gold", false,
     {{"Frame/timerText", "Ends in"}, {"Frame/goldText", "x20000"}, {"buyButton/price", "4.99$"}}},
    // A piggy bank past its buyable amount opened from its offer button: its crystals on the bar
    // between the buyable amount and the cap, its period's countdown and its price.
    {"PigBankWindow", "MainMenu", false, 10,
     {"PigBankWindow/Window/Frame/title", "Frame/pig", "progress/bar", "progress/currentCrystalsCount",
      "progress/crystalsValueFirst", "progress/crystalsValueLast", "Frame/descriptionFirstRewardText", "Frame/timerText",
      "buyButton/price", "Frame/closeButton"},
     {}, {}, 0, "pig-bank-window", false,
     {{"progress/currentCrystalsCount", "180"}, {"progress/crystalsValueFirst", "150"},
      {"progress/crystalsValueLast", "300"}, {"Frame/timerText", "Ends in"}, {"buyButton/price", "2.99$"}}},
    // The first-purchase bonus opened from its button: its three rewards and, before a purchase, a close button.
    {"FirstPurchaseBonus", "MainMenu", false, 10,
     {"FirstPurchaseBonusWindow/Window/Frame/title", "Frame/rewards/FirstPurchaseBonusReward/gold",
      "FirstPurchaseBonusReward/rewardText", "Frame/closeButton"},
     {}, {}, 0, "offer-bonus", false, {{"Window/Frame/title", "First purchase bonus"}}},
    // The three-in-one offer opened from its button on the bar: three priced packs, the buy-all
    // button and the countdown, in the offer frame.
    {"ThreeInOneOffer", "MainMenu", false, 10,
     {"ThreeOffersInOneWindow/Window/Frame/title", "packs/pack0/rewards/reward0/icon", "reward0/count",
      "pack2/buyButton/price", "buyAllButton/price", "Frame/timerText"},
     {}, {}, 0, "offer-three-in-one", false,
     {{"Window/Frame/title", "Three in one"}, {"buyAllButton/price", "$9.99"}, {"Frame/timerText", "Ends in"}}},
    // The pop-up queue's turn of the hero unlock offer: a locked hero with its perks and price.
    {"HeroUnlockOffer", "MainMenu", false, 10,
     {"HeroUnlockOfferPanel/Window/Frame/title", "Frame/heroImage", "perk1/icon", "perk1/name", "perk2/name",
      "buyButton/price", "Frame/oldPrice"},
     {}, {}, 0, "offer-hero", false, {{"Window/Frame/title", "Unlock the hero: "}}},
    // A silver chest opened in the menu and pressed on past its gold to the first item card, caught
    // while the card spins in over the dimmed stage, the rewards left counted in the corner.
    {"ChestOpening", "MainMenu", false, 45,
     {"OpenChestPanel/itemInfo/slot", "itemInfo/slot/icon", "OpenChestPanel/rewardsCount/count", "itemInfo/description/name",
      "itemInfo/description/level"},
     {}, {}, 0, "chest-opening", false, {{"itemInfo/countGroup/count", "x"}, {"itemInfo/description/level", "Level 1"}}},
    // A hero won in the menu: its unlock presentation with the title, the hero's picture and name,
    // its pose standing in the presentation's own scene, held once the close button shows.
    {"HeroUnlocked", "MainMenu", false, 10,
     {"HeroUnlockPanel/content/youUnlockedHero", "content/stage/heroImage", "content/heroName", "content/closeButton/label"},
     {"heroPlace/UnlockPose tkAlchemist/Body", "HeroUnlockPlace/content/Plinth"}, {}, 0, "hero-unlocked", false,
     {{"content/youUnlockedHero", "New hero!"}, {"content/heroName", "Alchemist"}, {"content/closeButton/label", "OK"}}},
    // The battle pass window's quests tab over moved quests, scrolled down: the hard mode's special
    // quest under its title, and the season's quests, a third of their first tier done.
    {"QuestsTab", "MainMenu", false, 10,
     {"QuestsPanel/viewport/content/SpetialQuestsPanel/title", "SpetialQuestsPanel/QuestSlot/face/description",
      "SpetialQuestsPanel/QuestSlot/progressBg/progressBack/progressText", "content/SeasonQuestsPanel/title",
      "SeasonQuestSlot/face/description", "SeasonQuestSlot/progressBg/progressBack/progressText",
      "SeasonQuestSlot/face/reward/value"},
     {}, {}, 0, "quests-tab", false,
     {{"SpetialQuestsPanel/title", "Special quests"}, {"SpetialQuestsPanel/QuestSlot/face/description", "Kill monsters in"},
      {"SpetialQuestsPanel/QuestSlot/face/reward/value", "200"}, {"SeasonQuestsPanel/title", "Season quests"},
      {"SeasonQuestSlot/face/reward/value", "100"}}},
    // The survival mode open and the served survival event won once: the quests tab's event quests,
    // the first of the ladder's three rewards waiting for its claim.
    {"EventQuests", "MainMenu", false, 10,
     {"EventsQuestsPanel/title/label", "EventQuestSlot/mainContent/eventName", "EventQuestSlot/mainContent/getRewardButton",
      "EventQuestSlot/mainContent/getRewardButton/reward/value", "EventQuestSlot/mainContent/selectEventButton"},
     {}, {}, 0, "event-quests", false,
     {{"EventsQuestsPanel/title/label", "Event quests"}, {"EventQuestSlot/mainContent/getRewardButton/reward/value", "50"},
      {"EventQuestSlot/mainContent/eventDescription", "Win the event's battles"}}},
    // The battle pass window's rewards tab: the description over the row of the pass's tiers.
    {"BattlePassRewards", "MainMenu", false, 10, {"content/Frame/Description", "scroll/content/tier0/numberText"},
     {}, {}, 0, "battle-pass", false, {{"content/tier0/numberText", "1"}}},
    // Three tiers reached and none claimed: the track's free sides wait, the fourth tier offers its
    // skip for crystals. Scrolled to the current tier, the third one from the left edge.
    {"BattlePassTrack", "MainMenu", false, 10, {"content/tier2/free", "content/tier3/premium", "tier3/skipButton"},
     {}, {}, 0, "pass-track", false, {{"content/tier2/numberText", "3"}, {"content/tier3/numberText", "4"}, {"tier3/skipButton/price", "30"}}},
    // The same window's top bar and tabs on a new account's explorer pass, and the left bar's pass
    // button that opened it.
    {"BattlePassWindow", "MainMenu", false, 10,
     {"content/Frame/top/explorerPassText", "top/progress/text", "tabs/rewardsTab/label", "Frame/openBuyPanelButton/label",
      "LeftMenu/BattlePassButton/content/season", "BattlePassButton/content/progressBar/text"},
     {}, {}, 0, "battle-pass", false,
     {{"top/explorerPassText", "Explorer pass"}, {"top/progress/text", "0/"}, {"tabs/rewardsTab/label", "Rewards"},
      {"BattlePassButton/content/season", "Explorer pass"}, {"BattlePassButton/content/progressBar/text", "0/"}}},
    // A new account's play with a free pass reward waiting: the tour's arrows at the pass's button
    // and on the first tier's slot of the window.
    {"ApplyItemsTour", "MainMenu", false, 10, {"BattlePassButton/ApplyItemsArrow", "content/tier0/ApplyItemsChestArrow"},
     {}, {}, 0, "apply-items"},
    // Two new friends, one still online and one gone: the social screen's friends tab lists the
    // online one (Mira) above the offline one.
    {"SocialFriends", "MainMenu", false, 10,
     {"FriendsList/content/Scroll/slotsContent/FriendSlot/playerName", "slotsContent/FriendSlot/onlineText",
      "slotsContent/FriendSlot/offlineText", "Tabs/FriendsList/friendsListButton/Label"},
     {}, {}, 0, "social-friends", false, {{"slotsContent/FriendSlot/playerName", "Mira"}}},
    // Both online friends invited, one joined: the party panel with the member and the pending invitation.
    {"PartyInvite", "MainMenu", false, 10,
     {"PartyPanel/content/leaderSlot/playerName", "playerSlot1/excludeButton/Label", "playerSlot2/cancelButton/Label",
      "PartyPlaces/slot1/content/playerImage/playerIcon", "PartyPlaces/slot2/content/progress"},
     {}, {}, 0, "party-invite", false, {{"content/playerSlot1/playerName", "Mira"}, {"content/playerSlot2/playerName", "Tobin"}}},
    // The expedition unlocked as its pass reward does, the hard mode locked: the game-mode panel's
    // main block in one column, adventure over the expedition with its new-mode mark.
    {"ModesPanel", "MainMenu", false, 10,
     {"GameModePanel/Window/Title", "Entries/Adventure/Button", "Entries/Adventure/Info", "Entries/Expedition/Button",
      "Entries/Expedition/Alert", "Window/Tournament/Button", "GameModePanel/Window/Close"},
     {}, {}, 0, "modes-panel", false,
     {{"GameModePanel/Window/Title", "Game modes"}, {"Adventure/Button/Label", "Adventure"},
      {"Expedition/Button/Label", "Expedition"}}},
    // The expedition unlocked: the game-mode panel opened from the modes bar, with the expedition's
    // info panel at its second expedition's third stage.
    {"ModesInfo", "MainMenu", false, 10,
     {"ExpeditionInfo/content/Title", "ExpeditionInfo/content/progress", "ExpeditionInfo/content/closeButton"},
     {}, {}, 0, "modes-info", false, {{"ExpeditionInfo/content/progress", "Expedition 2, stage 3"}}},
    // The time mode unlocked: the game-mode panel's line scrolled to the event line beside the main
    // modes, with the served time event's button, its name and its countdown.
    {"EventLine", "MainMenu", false, 10,
     {"EventModes/TimeModeButton/Button", "TimeModeButton/Button/mapName",
      "TimeModeButton/TimerPanel/Text"},
     {}, {}, 0, "event-line", false,
     {{"TimeModeButton/Button/mapName", "Race of the Sandglass"}, {"TimeModeButton/TimerPanel/Text", "Ends in "}}},
    // The expedition unlocked at its first expedition's fourth stage, one reward claimed: the
    // game-mode panel's entry opens the expedition window with its track, play button and energy.
    {"ExpeditionWindow", "MainMenu", false, 10,
     {"ExpeditionModePanel/content/Frame/Title", "ExpeditionModePanel/content/Frame/stageText",
      "ExpeditionRewardSlot/button/rewardImage", "ExpeditionRewardSlot/claimPanel", "Frame/playButton/Label",
      "Frame/ExpeditionEnergy/energyText"},
     {}, {}, 0, "expedition-panel", false,
     {{"ExpeditionModePanel/content/Frame/Title", "Expedition"}, {"ExpeditionModePanel/content/Frame/stageText", "Stage 4"},
      {"Frame/ExpeditionLevel/level", "1"}, {"ExpeditionRewardSlot/button/rewardText", "x"},
      {"Frame/playButton/Label", "Play"}, {"Frame/ExpeditionEnergy/energyText", "20/20"}}},
    // The trials' pass reward claimed in the menu: its announcement with the trials' picture and
    // name, and the close button once the animation has ended.
    {"ModeUnlocked", "MainMenu", false, 10,
     {"OpenNewModesPanel/content/Frame/Title", "OpenNewModesPanel/content/Frame/gameModeImage",
      "OpenNewModesPanel/content/Frame/gameModeName", "OpenNewModesPanel/content/Frame/closeButton"},
     {}, {}, 0, "mode-unlocked", false,
     {{"OpenNewModesPanel/content/Frame/gameModeName", "Trials"}, {"Frame/closeButton/Text", "OK"}}},
    // A random talent bought from the talents screen's shop: its reveal with the drawn talent's
    // description and its value before and after, and the continue button.
    {"TalentReveal", "MainMenu", false, 10,
     {"RandomPerkPanel/frame/talentImage", "RandomPerkPanel/frame/description", "frame/stats/prevStat", "frame/stats/arrow",
      "frame/stats/nextStat", "frame/tapToContinue", "RandomPerkPanel/frame/continueButton/label"},
     {}, {}, 0, "talent-reveal", false,
     {{"RandomPerkPanel/frame/title", "Random talent"}, {"frame/tapToContinue", "Tap to continue"},
      {"frame/stats/prevStat", "+ 100"}, {"frame/stats/nextStat", "+ 150"}}},
    // The talents window made over the menu as the hub makes it, the guild at level 6 with two points:
    // the health talent at 3 of 5 with its pips, the shop's slots of the levels gained and its price,
    // and the tooltip of a talent above the guild level.
    {"GuildTalents", "MainMenu", false, 20,
     {"TalentsWindow/frame/title", "talents/TalantItem/icon", "TalantItem/slots/TalentPip", "frame/currPoints", "frame/freePoints",
      "shop/buyButton/Label", "shop/price/priceText", "shop/slots/TalentSlot/image", "shop/slots/TalentSlot/value", "Tooltip Canvas/Tooltip"},
     {}, {}, 0, "guild-talents", false,
     {{"TalentsWindow/frame/title", "Talents"}, {"talents/TalantItem/name", "Thick Skin"}, {"talents/TalantItem/level", "3/5"},
      {"frame/currPoints", "2"}, {"shop/price/priceText", "500"}, {"shop/slots/TalentSlot/value", "3"},
      {"Tooltip Canvas/Tooltip/Line", "Fortune"}}},
    // The heroes screen from the bottom bar's heroes button: three of the twelve heroes owned first,
    // the rest locked; the mage at power level 4 with 120 of 250 toward the next, its two perks,
    // its four stats and, with its winter skin won, the next-skin arrow.
    {"HeroesPanel", "MainMenu", false, 10,
     {"HeroesPanel/content/header/Title", "content/header/heroesCountText", "heroesSlotsContent/HeroSlot/heroName",
      "heroesSlotsLockedContent/HeroSlot/lockPanel/lockIcon", "content/hero/heroNameText", "hero/nextSkinButton",
      "power/bar/fill", "perksContent/HeroPerkSlot/perkName", "HeroStats/healthSlot/healthText",
      "HeroStats/critChanceSlot/critChanceText", "buttons/chooseButton/Label", "content/closeButton"},
     {}, {}, 0, "heroes-panel", false,
     {{"HeroesPanel/content/header/Title", "Heroes"}, {"content/header/heroesCountText", "Owned (3/12)"},
      {"content/hero/heroNameText", "Mage"}, {"power/bar/heroPowerProgressText", "120/250"},
      {"power/levelBadge/heroPowerLevelText", "4"}, {"content/hero/heroPointsCountText", "Hero points: 40"},
      {"HeroStats/critChanceSlot/critChanceText", "Crit chance 5%"}, {"buttons/chooseButton/Label", "Choose"}}},
    // The current hero's first perk entry pressed with the points for its next level: the perk's
    // upgrade window with its description, its stat line with the next level's gain and the price.
    {"PerkUpgrade", "MainMenu", false, 30,
     {"HeroPerkUpgradePanel/content/Frame/perkIcon", "Frame/perkNameText", "Frame/perkLevelText", "Frame/perkDescriptionText",
      "perkStatContent/HeroPerkStat/statText", "upgradeButton/upgradeCostText", "HeroPerkUpgradePanel/content/Frame/closeButton"},
     {}, {}, 0, "perk-upgrade", false,
     {{"HeroPerkUpgradePanel/content/Frame/perkNameText", "Arcane fan"}, {"Frame/perkLevelText", "Lvl 1"},
      {"Frame/perkDescriptionText", "After a cast the Mage may fire a fan"},
      {"perkStatContent/HeroPerkStat/statText", "Damage 15 +3"}, {"upgradeButton/upgradeCostText", "Upgrade for 10"}}},
    // The settings window opened from the side menu, with its language list over it.
    {"SettingsOpen", "MainMenu", false, 10,
     {"SettingsWindow/Frame/Title", "Rows/music/musicOnButton/Label", "Rows/sound/sfxOffButton/Label",
      "fpsButton/fpsText", "languageButton/languageName", "Frame/version", "SelectLanguagePanel/Frame/title",
      "Languages/English/Label", "Languages/Korean/Label", "Languages/French/Label", "SelectLanguagePanel/Frame/closeButton"},
     {}, {}, 0, "settings-open", false,
     {{"SettingsWindow/Frame/Title", "Settings"}, {"languageButton/languageName", "English"},
      {"Languages/French/Label", "French"}, {"Frame/version", "v."}}},
    // The hero window over a hero wearing an item in each of its six places (their tiles flown
    // there), three more items in its list, and the damage and health they add up to.
    {"CharacterWindow", "MainMenu", false, 90,
     {"Frame/Slots/ItemSlot/content/icon", "Slots/ItemSlot/content/level", "Inventory/Scroll/content/ItemSlot/content/icon",
      "Inventory/title", "Stats/attack", "Stats/health", "Slots/weapon", "Slots/earring"},
     {}, {}, 0, "character-window", false,
     {{"Inventory/title", "Inventory"}, {"Stats/attack", "DPS: "}}},
    // Two copies of a weapon and item resource owned: the upgrade screen of one, the other
    // selected to feed it and its experience previewed.
    {"ItemUpgrade", "MainMenu", false, 10,
     {"ItemUpgradePanel/content/itemInfo/itemIcon", "itemInfo/itemName", "itemInfo/progress/progressText",
      "itemStats/rows/row0/statName", "itemInfo/addResourceText", "itemsBreakdownList/content/ItemBreakdownSlot/icon",
      "ItemBreakdownSlot/selectSlotPanel", "resourceSlot/resourceCountText", "content/upgradeButton/priceText"},
     {}, {}, 0, "item-upgrade", false,
     {{"ItemUpgradePanel/content/title", "Item upgrade"}, {"itemStats/rows/row0/statName", "DPS"},
      {"resourceSlot/resourceCountText", "120"}}},
    // A new player's first hero window in the menu's tutorial: the block over all but the list's
    // first item, the arrow on it and the hint.
    {"MenuTutorialEquip", "MainMenu", false, 30,
     {"content/charBlockPanel",
      "content/charBlockPanel/hint/Text", "Frame/Inventory/InventoryItemTip",
      "CharacterWindow/Frame/Title"},
     {}, {}, 0, "menu-tutorial-equip", false, {{"charBlockPanel/hint/Text", "Tap your new item"}}},
    // An invitation from the hub while in a party: the disband question over the hub.
    {"HubDisband", "\xD0\xA1itadel", false, 10,
     {"DisbandPanel/Frame/Question", "Frame/DisbandButton/Text", "Frame/CancelButton/Text"},
     {}, {}, 0, "disband-asked", false, {{"DisbandPanel/Frame/Question", "Disband your party"}}},
    // The hub's guild master window, opened by his zone: his choice of talent tree, schemes and
    // atlas, with the talent points to spend and the new scheme on their badges.
    {"HubGuildMaster", "\xD0\xA1itadel", false, 20,
     {"GuildMasterPanel/choosePanel/title", "options/talentsBtn/text", "options/schemesBtn/text", "options/atlasBtn/text",
      "talentsBtn/badge/text", "schemesBtn/badge/text", "GuildMasterPanel/hidePanelButton"},
     {}, {}, 0, "guild-master", false,
     {{"GuildMasterPanel/choosePanel/title", "Guild master"}, {"options/talentsBtn/text", "Talent tree"},
      {"options/atlasBtn/text", "Atlas of cards"}, {"talentsBtn/badge/text", "3"}, {"schemesBtn/badge/text", "1"}}},
    // The pop-up queue's turn of the chapter pack as world 1 is reached: the celebration of its pack.
    {"ChapterPackOffer", "MainMenu", false, 10,
     {"SpetialOfferPanel/Window/Frame/title1", "Frame/title2", "goldSlot/count", "crystalsSlot/count",
      "chest/description", "chest/items/count", "buyButton/price", "Frame/oldPrice"},
     {}, {}, 0, "offer-chapter", false, {{"Window/Frame/title1", "You reached "}, {"buyButton/price", "7.99$"}}},
    // The shop opened from the side menu as world 1 opens: the starter pack carousel on its first
    // pack (the second unseen: the mark) and the tabs; the day's special offers beside it come into
    // a portrait window only when the strip is dragged.
    {"ShopOffers", "MainMenu", false, 10,
     {"ShopWindow/tabs/specialOffersTab", "tabs/resourcesTab", "ShopWindow/closeButton", "OfferShopSlot/goldSlot/count",
      "chest/description", "ShopStarterPack/rightButton", "ShopStarterPack/buyButton/price", "ShopStarterPack/offersAlert"},
     {}, {}, 0, "offer-shop", false,
     {{"OfferShopSlot/goldSlot/count", "x2000"}, {"ShopStarterPack/buyButton/price", "2.99$"}}},
    // The gold counter pressed: the shop on its resources, the advertisement's gold with its three
    // watches and gold for crystals (the crystal packs beside them are out of a portrait window).
    {"ShopResources", "MainMenu", false, 40,
     {"ShopWindow/tabs/resourcesTab", "resources/goldForAds/buyButton", "goldForAds/buyButton/adsObj/counter",
      "resources/goldSlot1/buyButton/price", "resources/goldSlot3/gold"},
     {}, {}, 0, "offer-resources", false,
     {{"goldSlot1/buyButton/price", "50"}, {"goldSlot3/gold", "25000"}, {"adsObj/counter", "3"}}},
    // The shop opened from the side menu and its chests tab: the three crystal chests' tiles, each
    // with its name and price in crystals.
    {"ShopChests", "MainMenu", false, 10,
     {"ShopWindow/tabs/chestsTab", "chests/slots/commonCrystalChest/icon", "rareCrystalChest/chestName",
      "rareCrystalChest/buyButton/price", "epicCrystalChest/buyButton/crystal"},
     {}, {}, 0, "shop-chests", false,
     {{"rareCrystalChest/chestName", "Rare chest"}, {"rareCrystalChest/buyButton/price", "250"},
      {"epicCrystalChest/buyButton/price", "900"}}},
    // An account just raised to level 1 opens the shop's daily deals: the six deals drawn at once,
    // each priced, the countdown to the next ones and the refresh for an advertisement.
    {"DailyDeals", "MainMenu", false, 10,
     {"DailyOffersPanel/timer", "slots/DailyOfferSlot/itemPanel/icon",
      "DailyOfferSlot/buyButton", "DailyOffersPanel/refreshButton/label"},
     {}, {}, 0, "daily-deals", false,
     {{"DailyOffersPanel/timer", "New offers in"}, {"refreshButton/label", "New deals"}}},
    // The offer bar's daily rewards window: the week's seven tiles, their days and chests, and the countdown.
    {"DailyRewards", "MainMenu", false, 10,
     {"DailyRewardsPanel/content/title", "content/slots/DailyRewardSlot/day", "DailyRewardSlot/chestImage",
      "DailyRewardSlot/rewardName", "content/timerText", "content/closeButton"},
     {}, {}, 0, "daily-rewards", false,
     {{"content/title", "Daily rewards"}, {"content/timerText", "Next reward in"}, {"DailyRewardSlot/day", "Day "}}},
    // A run's tokens flown into the common token chest up to its price, glowing; the gold one beside it.
    {"TokenChests", "MainMenu", false, 20,
     {"TokenChests/commonTokensChest/chestIcon", "commonTokensChest/brightBg", "commonTokensChest/tokensCount",
      "goldTokensChest/tokensCount", "goldTokensChest/progress/bar", "commonTokensChest/buyButton/Text"},
     {}, {}, 0, "token-chests", false, {{"commonTokensChest/tokensCount", "100/"}, {"goldTokensChest/tokensCount", "4/"},
      {"commonTokensChest/buyButton/Text", "Open"}}},
    // The energy counter's plus button: the refill for advertisements, five left, and for crystals.
    {"EnergyPanel", "MainMenu", false, 30,
     {"BuyEnergyPanel/Window/Frame/title", "adsPanel/aDCount", "adsPanel/getForADButton/Text",
      "crystalsPanel/getForCrystalsButton/priceText", "Frame/closeButton"},
     {}, {}, 0, "energy-panel", false,
     {{"adsPanel/aDCount", "Remaining today: 5"}, {"getForCrystalsButton/priceText", "800"}}},
    // The world screen's level map with the first branch open to its second slot, which is chosen;
    // the third stays under its lock.
    {"LevelMap", "MainMenu", false, 10,
     {"MainScreen/LevelMapButton", "LevelMapPanel/Frame/title", "Branches/Branch1/Slot2/selectedBorder",
      "Branch1/Slot3/hover", "Branch2/Slot1/number", "Frame/PlayButton/Text"},
     {}, {}, 0, "level-map", false,
     {{"LevelMapPanel/Frame/title", "Level map"}, {"Branch1/Slot3/number", "3"}, {"Branch1/label", "Branch"}}},
    // Five offers on the bar: the more-offers button takes the fourth place and opens the offer frame,
    // a tab per offer over the first one's window.
    {"MoreOffers", "MainMenu", false, 10,
     {"OffersButtons/Content/MoreOffersButton", "PopupOffersTabs/Frame/Tabs/PopupOfferTab/body/icon",
      "PopupOfferTab/body/timer", "FirstPurchaseBonusWindow/Window/Frame/title"},
     {}, {}, 0, "offer-more", false,
     {{"MoreOffersButton/label", "More"}, {"FirstPurchaseBonusWindow/Window/Frame/title", "First purchase bonus"}}},
    // The pop-up queue's turn of the ninja pack: the hero with its perks, gold, crystals and price.
    {"NinjaPackOffer", "MainMenu", false, 10,
     {"NinjaPackOfferPanel/Window/Frame/title", "Frame/heroIcon", "heroIcon/points", "perk1/name", "perk2/name",
      "gold/count", "crystals/count", "buyButton/price", "Frame/oldPrice", "Frame/timerText"},
     {}, {}, 0, "offer-ninja", false, {{"Window/Frame/title", "Ninja pack"}, {"Frame/timerText", "Offer ends in"}}},
    // The pop-up queue's turn of the ninja copies pack: the hero's copies, gold, crystals, no perks.
    {"NinjaCopiesPackOffer", "MainMenu", false, 10,
     {"NinjaCopiesPackOfferPanel/Window/Frame/title", "Frame/heroIcon", "heroIcon/points", "gold/count",
      "crystals/count", "buyButton/price", "Frame/timerText"},
     {}, {}, 0, "offer-ninja-copies", false,
     {{"Window/Frame/title", "Ninja cards pack"}, {"heroIcon/points", "x30"}, {"Frame/timerText", "Offer ends in 23H:59m"}}},
    // An Xbox pad in a run, its view button pressed: the pad's help over the HUD, the pad's cursor at
    // its close button, the back hint beside it, once the pad's picture has slid into place.
    {"PadHelpRun", "Generated", false, 70,
     {"GamepadHelp/Help/Frame/Title", "Help/Frame/xboxHelpImg", "Rows/Use/Glyph", "Rows/Help/Label",
      "Frame/Close/UseHint/Glyph", "Frame/BackHint/Glyph", "GamepadHelp/Cursor"},
     {"Dungeon Items/Floor"}, {}, 0, "pad-help", false,
     {{"Help/Frame/Title", "Gamepad controls"}, {"Rows/Interact/Label", "Interact"}, {"Frame/Close/Label", "Close"}}},
    // A PlayStation pad in the main menu: the same help with that pad's picture and glyphs.
    {"PadHelpMenu", "MainMenu", false, 70,
     {"GamepadHelp/Help/Frame/Title", "Help/Frame/psHelpImg", "Rows/Use/Glyph", "Rows/Move/Label",
      "Frame/BackHint/Label", "GamepadHelp/Cursor"},
     {}, {}, 0, "pad-help", false, {{"Rows/Tabs/Label", "Change tab"}, {"Frame/BackHint/Label", "Back"}}},
    // A run started from the third world: its loading screen with the world's picture and name, the
    // mode's caption, the connecting or loading state and the spinner.
    {"LoadingWorld", "MainMenu", false, 10,
     {"LoadingPanel/loadingBgPanel/loadingImageBg", "LoadingPanel/loadingImage", "LoadingPanel/levelName",
      "captions/levelModeAdventureText", "spinnerPanel/spinner"},
     {}, {}, 0, "loading-world", false,
     {{"LoadingPanel/levelName", "Fungal Caves"}, {"captions/levelModeAdventureText", "Adventure"}}},
    // A run started from the menu lost its room for good: back in the menu, the connection-lost notice.
    {"ConnectionLost", "MainMenu", false, 10,
     {"PhotonConnectionProblemPanel/Frame/disconnectPanel", "Frame/OkButton/Label", "Frame/retryButton/Label"},
     {}, {}, 0, "connection-lost", false,
     {{"Frame/disconnectPanel", "The connection to the game room was lost"}, {"Frame/retryButton/Label", "Retry"}}},
    // The escape key in the menu: the exit question over the dimmed menu.
    {"ExitAsked", "MainMenu", false, 10,
     {"ExitGamePanel/blackBg", "ExitGamePanel/Window/Frame/Title", "Frame/cancelButton/Label", "Frame/okButton/Label"},
     {}, {}, 0, "exit-asked", false, {{"Window/Frame/Title", "Quit the game?"}, {"Frame/okButton/Label", "Exit"}}},
    // The hero stood at a level chest until it opened: the chest panel over the run with the reward
    // to take; below it the account's first chest, shut, and a chest restored as opened, its lid up.
    {"LevelChestOpen", "Generated", false, 10,
     {"LevelChestPanel/animation/content/title", "content/slot/bg/icon", "slot/getButton/label"},
     {"LevelChest/Box", "FirstLevelChest/Box", "FirstLevelChest/Lid", "OpenedLevelChest/Box", "OpenedLevelChest/Lid"}, {}, 0,
     "level-chest-open", false,
     {{"content/title", "Chest"}, {"slot/getButton/label", "Get"}}},
    // A dark trader before the hero, whose account opened the fireball's card, talks as it teaches:
    // its line over it, its mark gone, the learned fireball in the action bar's advance slot.
    {"DarkTraderTalks", "Generated", false, 10, {"SafeArea/FireButton/Button", "ActionBar/Slots/Advance/Icon"},
     {"DarkTrader/Model/Body", "DarkTrader/Model/Hood", "DarkTrader/Model/Orb"}, {"DarkTrader/Interact/Conversation"}, 0,
     "dark-trader", false, {{"Slots/Advance/Icon", "SpellFireball"}}, {}, {"DarkTrader/AttentionMark"}},
    {"TestPanel", "LoadingScene", true, 5,
     {"TestCanvas/TestPanel", "TestPanel/OkButton", "TestPanel/Progress", "Tooltip Canvas/Tooltip"}, {}},
    // The hero learned three spells and its player opened the hero window: the spell book tab
    // beside the stats, a row with icon and name per spell of the book.
    {"SpellBookTab", "Generated", false, 5,
     {"HeroStatsWindow/Window/SpellBook/Title", "SpellBook/Content/SpellBookRow/Icon", "SpellBookRow/Name",
      "Window/Frame/BookButton"},
     {}, {}, 0, "spell-book-open", false, {{"SpellBook/Title", "Spell Book"}}},
    // The player used a spell book from the slot bar: its choice over the run, the main skill's
    // improvement above the random skill instead.
    {"SpellBookChoice", "Generated", false, 5,
     {"SafeArea/SkillLevelPanel/Frame/Title", "Frame/IncreaseButton/Image", "IncreaseButton/Title", "IncreaseButton/Description",
      "Frame/LearnRandomButton/Text", "Frame/CloseButton"},
     {}, {}, 0, "spell-book", false,
     {{"IncreaseButton/Description", "Raise the damage"}, {"LearnRandomButton/Text", "Learn a random skill"}}},
    // The hero read a scroll of the librarian: three spell cards to learn one from.
    {"LibrarianScroll", "Generated", false, 5,
     {"SafeArea/ScrollOfLibrarianPanel/Frame/Title", "Content/ChoseElement/Image", "ChoseElement/Name"},
     {}, {}, 0, "librarian-scroll", false, {{"ScrollOfLibrarianPanel/Frame/Title", "The librarian offers"}}},
    // The online friend's row pressed on the friends tab: its context menu with the invitation.
    {"FriendActions", "MainMenu", false, 10,
     {"SafeArea/ContextMenu/Items/ContextMenuItem/Text", "slotsContent/FriendSlot/playerName"},
     {}, {}, 0, "friend-actions", false, {{"ContextMenuItem/Text", "Invite"}}},
    // The hero stood on the level's first power-up: its banner slid in and settled.
    {"PowerupBanner", "Generated", false, 90,
     {"SafeArea/ApplyPowerupPanel/Name", "ApplyPowerupPanel/Description", "SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body"}, {}, 0, "powerup-taken", false,
     {{"ApplyPowerupPanel/Name", "Vigour"}, {"ApplyPowerupPanel/Description", "Maximum health +25"}}},
    // A level's two missions are running: the HUD's list shows the lives left and the time to hold out.
    {"RunningMissions", "Generated", false, 20,
     {"SafeArea/MissionsPanel/Slots/Mission0/Text", "Slots/Mission1/Text", "SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body"}, {}, 0, "missions-running", false,
     {{"Mission0/Text", "Lives (3)"}, {"Mission1/Text", "Hold out (01:"}}},
    // The first expedition's chunk level: the hero at its entrance, the small map with its chunk
    // tiles. The girl stands a few steps off, in or out of the frame as the entrance chunk turns.
    {"ExpeditionLevel", "Generated", false, 700, {"DungeonMapContent/MapChunk", "SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body"}, {}, 0, "expedition-level", false, {}, {},
     {}, "Expedition"},
    // The menu's schemes window, which the talents screen's button opens, on its schemes tab: the
    // shipped scheme bought (its check mark), the tomes tab counting its open tome.
    {"GuildSchemes", "MainMenu", false, 40,
     {"SchemesWindow/frame/title", "tabs/schemesTab/Name", "tabs/tomesTab/Name", "tomesTab/counter/Text",
      "schemes/content/SchemeItem/talentImg", "schemes/content/SchemeItem/checkMark", "SchemesWindow/frame/closeButton"},
     {}, {}, 0, "guild-schemes", false,
     {{"SchemesWindow/frame/title", "Schemes and tomes"}, {"tabs/schemesTab/Name", "Schemes"},
      {"tabs/tomesTab/Name", "Tomes"}, {"tomesTab/counter/Text", "1"}}},
    // The atlas window over the menu on its spells tab: known, open (marked) and rare spell cards and
    // the closed rest, the Fireball card framed as the pad frames it, its tooltip up.
    {"AtlasOpen", "MainMenu", false, 10,
     {"SafeArea/AtlasWindow/Content/Title", "Content/Tabs/Mobs/Look/Name", "Tabs/Spells/Look/SelectingBg",
      "SpellCards/Viewport/Content/AtlasCard/Icon", "SpellCards/Viewport/Content/AtlasCard/RareFrame",
      "SpellCards/Viewport/Content/AtlasCard/ImageHower", "SpellCards/Viewport/Content/AtlasCard/Closed/Lock",
      "SpellCards/Viewport/Content/AtlasCard/Select/Frame", "Tooltip Canvas/Tooltip"},
     {}, {}, 0, "atlas-open", false,
     {{"SafeArea/AtlasWindow/Content/Title", "Atlas"}, {"Tabs/Mobs/Look/Name", "Monsters"}, {"Tabs/Spells/Look/Name", "Spells"},
      {"Tabs/PassiveSpells/Look/Name", "Passive"}, {"Tooltip/Line", "Fireball"}}},
    // A run won with guild points waiting, its statistics passed: the run's counters, the own hero's
    // cards and the guild bar filled past a level, with its OK.
    {"GuildProgress", "Generated", false, 20,
     {"Statistic/StatisticInfoPanel/frame/title", "frame/lines/StatisticLine/damageDeal", "otherStatLine/mobsCard/value",
      "guildProgress/bar/fill", "guildProgress/levelBadge/levelText", "frame/okButton/Label"},
     {}, {}, 0, "guild-progress", false,
     {{"StatisticInfoPanel/frame/title", "Run statistics"}, {"otherStatLine/mobsCard/title", "Monsters slain"},
      {"guildProgress/levelBadge/levelText", "2"}, {"guildProgress/bar/currentExp", "117/192"},
      {"guildProgress/getExp", "+ 260"}, {"frame/okButton/Label", "Continue"}}},
    // The pass's buy panel over its window, for a new account's explorer pass: the season's
    // picture, bonuses and unique line, and the price.
    {"PassBuy", "MainMenu", false, 10,
     {"BattlePassBuyPanel/Window/Frame/rewardsImage", "Frame/explorerPassContent/title", "Frame/seasonText",
      "bonuses/energyBonus", "bonuses/uniqueItem", "Frame/buyButton/price"},
     {}, {}, 0, "pass-buy", false,
     {{"Frame/explorerPassContent/title", "Explorer pass"}, {"Frame/seasonText", "Unlock the rewards of season"},
      {"bonuses/droprateBonus", "Equipment drop rate"}, {"bonuses/uniqueItem", "- A unique item with a pet"},
      {"Frame/buyButton/price", "9.99$"}}},
    // The explorer pass used up without its premium: the finish window sums up its premium track
    // (the gold first) and offers to buy or skip.
    {"ExplorerEnd", "MainMenu", false, 10,
     {"ExplorerPassFinishWindow/Window/Frame/title", "Frame/slots/slot0/icon", "Frame/slots/slot0/count",
      "Frame/skipButton/text", "Frame/buyButton/price"},
     {}, {}, 0, "explorer-end", false,
     {{"ExplorerPassFinishWindow/Window/Frame/title", "Explorer pass"}, {"Frame/slots/slot0/count", "x2500"},
      {"Frame/skipButton/text", "Skip"}, {"Frame/buyButton/price", "9.99$"}}},
    // Half the next tier's tokens banked and its skip pressed: the skip window over the pass
    // window asks 20 of the 30 crystals; beside the track, the offer of tokens for advertisements.
    {"SkipTierPanel", "MainMenu", false, 10,
     {"SkipTierPanel/Window/Frame/title", "Frame/description", "Frame/applyButton/icon", "Frame/applyButton/price",
      "rewardsBody/getTokensButton/content/tokensCount", "getTokensButton/content/counter"},
     {}, {}, 0, "tier-skip", false,
     {{"SkipTierPanel/Window/Frame/title", "Skip tier"}, {"Frame/description", "Reach the next tier now"},
      {"Frame/applyButton/price", "20"}, {"getTokensButton/content/tokensCount", "Get 20"},
      {"getTokensButton/content/counter", "3"}}},
    // The progress pass screen on its track: the collected rewards, and the current one, the first
    // world's second boss's item, slid to the middle.
    {"ProgressPassPanel", "MainMenu", false, 10,
     {"ProgressPassPanel/content/Frame/title", "ProgressPassChestSlot/content/chestIcon",
      "ProgressPassItemSlot/content/itemIcon", "ProgressPassPanel/content/Frame/closeButton"},
     {}, {}, 0, "progress-pass", false,
     {{"ProgressPassPanel/content/Frame/title", "Progress pass"},
      {"ProgressPassItemSlot/conditionText", "Defeat the second boss"}, {"ProgressPassItemSlot/getButton/label", "Get"}}},
    // The first world's two bosses killed and the first one's reward collected: the account window
    // open on its rewards line, the second boss's crystals to collect in the middle and the checked
    // rewards before it.
    {"RewardsWindow", "MainMenu", false, 60,
     {"rewardsTab/RewardsWindow/viewport/rewardsLine/progressGradient", "LevelRewardChunk/slots/slot7/content/getButton",
      "slot7/content/icons/crystalIcon", "slot6/content/checkImage"},
     {}, {}, 0, "rewards-window", false,
     {{"rewardsTab/Title", "Rewards"}, {"slot7/content/texts/rewardText", "x50"}, {"slot7/content/objectivesText", "Objective 7"},
      {"slot7/content/getButton/Label", "Get"}}},
    // The heroic challenge and the last stand unlocked: the events button opens the events list over
    // the map screen, with the served running challenge and its tickets from the server, the served
    // last stand, then the announced challenge (past the phone's edge).
    {"EventsList", "MainMenu", false, 10,
     {"GameEventsListPanel/content/Frame/Title", "GameEventsListPanel/content/Frame/closeButton",
      "HeroicChallengeEventButton/ticketsPanel/tickets/value", "HeroicChallengeEventButton/endsInPanel/text"},
     {}, {}, 0, "events-list", false,
     {{"GameEventsListPanel/content/Frame/Title", "Events"}, {"HeroicChallengeEventButton/eventNameAndMapName/eventName", "Heroic challenge"},
      {"HeroicChallengeEventButton/ticketsPanel/tickets/value", "5"},
      {"HeroicChallengeEventButton/ticketsPanel/goldTickets/value", "0"},
      {"LastStandEventButton/eventNameAndMapName/eventName", "Last stand"},
      {"LastStandEventButton/eventNameAndMapName/mapName", "Walled arena"}}},
    // The pass screen's play: the served challenge's start panel over the menu, its tickets read
    // from the server (a newcomer's full common stock, no golden one).
    {"EventStart", "MainMenu", false, 10,
     {"GameEventStartPlayPanel/content/Frame/title", "GameEventStartPlayPanel/content/Frame/playButton",
      "GameEventStartPlayPanel/content/Frame/common/count", "GameEventStartPlayPanel/content/Frame/golden/count",
      "GameEventStartPlayPanel/content/Frame/goldenTicketsButton"},
     {}, {}, 0, "event-start", false,
     {{"GameEventStartPlayPanel/content/Frame/title", "Heroic challenge"},
      {"GameEventStartPlayPanel/content/Frame/common/count", "5"},
      {"GameEventStartPlayPanel/content/Frame/golden/count", "0"},
      {"GameEventStartPlayPanel/content/Frame/playButton/Text", "Play"}}},
    // The served heroic challenge chosen: its pass screen with the tiers of the served pass.
    {"HeroicPass", "MainMenu", false, 10,
     {"GameEventPanel/Frame/header/eventName", "GameEventPanel/Frame/exitButton",
      "GameEventPanel/Frame/buttons/playButton", "GameEventRewardsSlot/free", "GameEventRewardsSlot/paid/locker"},
     {}, {}, 0, "heroic-pass", false,
     {{"GameEventPanel/Frame/header/eventName", "Heroic challenge"},
      {"GameEventPanel/Frame/buttons/playButton/label", "Play"},
      {"GameEventPanel/Frame/pass/heroicPassButton/label", "Heroic pass"},
      {"GameEventPanel/Frame/HeroicPassShop/buyButton/price", "4.99 $"},
      {"GameEventRewardsSlot/number", "1"}}},
    // That pass screen's shop button pressed: the event shop over it, the tickets offer first.
    {"EventShop", "MainMenu", false, 10,
     {"GameEventShopPanel/content/Frame/title", "GameEventShopPanel/content/Frame/closeButton",
      "TicketsSpecialOfferSlot/buyButton", "GameEventSpecialOfferSlot/buyButton"},
     {}, {}, 0, "event-shop", false,
     {{"GameEventShopPanel/content/Frame/title", "Event shop"},
      {"TicketsSpecialOfferSlot/title", "One-time offer"},
      {"TicketsSpecialOfferSlot/buyButton/price", "1.99$"}}},
    // The served win streak chosen after two wins in a row: its pass screen with the streak's bonus
    // on the last stand's coin and the wins so far.
    {"WinStreakPass", "MainMenu", false, 10,
     {"GameEventPanel/Frame/header/eventName", "WinStreakUI/bonusValuePanel/coin", "WinStreakUI/bonusValuePanel/value",
      "WinStreakUI/bonusCountPanel/count"},
     {}, {}, 0, "win-streak-pass", false,
     {{"GameEventPanel/Frame/header/eventName", "Last stand: win streak"},
      {"WinStreakUI/bonusValuePanel/label", "Streak bonus"}, {"WinStreakUI/bonusValuePanel/value", "+100%"},
      {"WinStreakUI/bonusCountPanel/label", "Wins in a row"}, {"WinStreakUI/bonusCountPanel/count", "2"}}},
    // A heroic challenge run on its first map: the hero beside the girl on the walled floor, the
    // level clock running at the top of the HUD.
    {"TimeModeRun", "MainMenu", false, 400, {"SafeArea/TimeModeTimer/timerText", "SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body", "Girl(Clone)/Body"}, {}, 0, "time-mode", false, {{"TimeModeTimer/timerText", "01"}}, {}, {},
     "TimeMode"},
    // A run of the served last stand: the lent hero in the scene "LastStand" beside the arena's girl, who was
    // talked to, so the clock runs.
    {"LastStandRun", "MainMenu", false, 400,
     {"SafeArea/FireButton/Button", "SafeArea/Joystick/Base", "HeroUI/Experience/Level", "SafeArea/LevelTimer/timerText"},
     {"* mine/MageModel/Body", "Girl(Clone)/Body"}, {}, 0, "last-stand", false, {{"LevelTimer/timerText", "04"}}, {}, {},
     "LastStand"},
    // The training yard, reached by the hero's try from the menu: every point's practice mob stands.
    {"TrainingYard", "MainMenu", false, 30, {"SafeArea/FireButton/Button", "SafeArea/Joystick/Base"},
     {"* mine/MageModel/Body", "TrainingYard/Floor"}, {}, 0, "training-yard", false, {}, {}, {}, "TrainingMode"},
    // The tournament's room, reached by the game-mode panel's entry: the wave starter used, the first
    // wave's mobs standing once the level has faded in.
    {"TournamentWaves", "MainMenu", false, 150, {"SafeArea/FireButton/Button", "SafeArea/Joystick/Base"},
     {"* mine/MageModel/Body"}, {}, 0, "tournament-waves", false, {}, {}, {}, "Tournament"},
    // The survival arena, started by the play button in survival mode: the girl talked to, the first
    // wave's mobs marching on the line, the level health, the wave timer and the difficulty on the HUD.
    {"SurvivalArena", "MainMenu", false, 60,
     {"SafeArea/SurvivalModeLevelHealth/hpBar/fill", "SafeArea/SurvivalModeLevelHealth/hpText",
      "SafeArea/SurvivalModeWaveTimer/timer", "SafeArea/SurvivalModeDifficultPanel/difficultText",
      "SafeArea/SurvivalModeDifficultPanel/waveText", "SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body", "Girl(Clone)/Body", "SurvivalArena/Floor"}, {}, 0, "survival-arena", false,
     {{"SurvivalModeLevelHealth/hpText", "20/20"}, {"SurvivalModeDifficultPanel/waveText", "Wave 1"},
      {"SurvivalModeWaveTimer/timer", "Next wave in"}},
     {}, {}, "SurvivalMode"},
    // The served last stand's event window while the player leads a party of three: the strip's
    // places hold the own account and both members with their ticket counts.
    {"EventParty", "MainMenu", false, 10,
     {"GameEventPanel/Frame/header/eventName", "GameEventGroupPanel/slotsContent/slot1/playerIcon",
      "GameEventGroupPanel/slotsContent/slot2/playerIcon"},
     {}, {}, 0, "event-party", false,
     {{"GameEventPanel/Frame/header/eventName", "Last stand"},
      {"GameEventGroupPanel/slotsContent/slot1/playerName", "Bob"},
      {"GameEventGroupPanel/slotsContent/slot2/playerName", "Cid"},
      {"GameEventGroupPanel/slotsContent/slot2/ticketsPanel/goldCount", "x2"}}},
    // The served heroic challenge as ended, after two runs of the player's: the results panel with
    // the first place, its points, runs and the first pack's chest and gold.
    {"EventResults", "MainMenu", false, 10,
     {"GameEventFinishPanel/Frame/eventName", "GameEventFinishPanel/Frame/rank/rankBg", "Frame/rank/rankBg/rankText",
      "GameEventFinishPanel/Frame/chest", "GameEventFinishPanel/Frame/rewards/gold", "Frame/getRewardButton/Label",
      "Frame/showResultsButton/Label"},
     {}, {}, 0, "EventResults", false,
     {{"GameEventFinishPanel/Frame/Title", "The event is over"},
      {"GameEventFinishPanel/Frame/eventName", "Heroic challenge"},
      {"Frame/rank/rankBg/rankText", "1"},
      {"Frame/stats/points/value", "1260"},
      {"Frame/stats/runs/value", "2"},
      {"Frame/getRewardButton/Label", "Get reward"}}},
    // Sixty rivals and the player's run on the served heroic challenge's board: the pass screen's
    // leaderboard button opens the list on the player's page, the own row at place 40 among them.
    {"EventLeaderboard", "MainMenu", false, 10,
     {"GameEventLeaderboardPanel/content/Frame/title", "GameEventLeaderboardPanel/content/Frame/closeButton",
      "PlayerSlot/playerIcon", "PlayerSlot/rewardImage", "PlayerSlot/coinImage", "GameEventLeaderboardSlot/playerName",
      "GameEventLeaderboardSlot/rewardImage"},
     {}, {}, 0, "EventLeaderboard", false,
     {{"GameEventLeaderboardPanel/content/Frame/title", "Ranking"},
      {"PlayerSlot/rankText", "40"},
      {"PlayerSlot/score", "1200"}}},
    // The served chest event running: the menu's entry sequence introduces it over the menu.
    {"ChestEvent", "MainMenu", false, 10,
     {"GameEventChestIntroPopup/Window/Frame/title", "GameEventChestIntroPopup/Window/Frame/chest",
      "GameEventChestIntroPopup/Window/Frame/descriptionPlate/endsIn", "GameEventChestIntroPopup/Window/Frame/gotoShopButton"},
     {}, {}, 0, "chest-event", false,
     {{"GameEventChestIntroPopup/Window/Frame/title", "Frost chest"},
      {"GameEventChestIntroPopup/Window/Frame/descriptionPlate/endsIn", "Ends in "},
      {"GameEventChestIntroPopup/Window/Frame/gotoShopButton/label", "To the shop"}}},
    // The served quests event's card chosen: its window over the menu, the first day's quests
    // open at nothing done and the later days waiting, the points track at 0.
    {"QuestsEvent", "MainMenu", false, 10,
     {"QuestsGameEventPanel/Frame/title", "QuestsGameEventPanel/Frame/closeButton",
      "QuestsGameEventPanel/Frame/rewards/total/value", "QuestEventRewardSlot/applyRewardButton/points",
      "QuestEventQuestSlot/mainContent/startButton"},
     {}, {}, 0, "quests-event", false,
     {{"QuestsGameEventPanel/Frame/title", "Quest Marathon"}, {"QuestsGameEventPanel/Frame/timer", "Ends in"},
      {"QuestsGameEventPanel/Frame/rewards/total/value", "0"},
      {"QuestEventQuestSlot/mainContent/progressBack/progressText", "0/"},
      {"QuestEventQuestSlot/mainContent/startButton/Label", "Go"}}},
    // The served miner week's card pressed: the panel with the board's picture, the gems box's
    // outlined places and the line of level rewards.
    {"MinerBoard", "MainMenu", false, 10,
     {"MinerGameEventPanel/content/header/title", "MinerGameEventPanel/content/board",
      "EventRewardSlot/applyRewardButton/level", "GemSlot/slotImage", "MinerGameEventPanel/content/shopButton"},
     {}, {}, 0, "miner-board", false,
     {{"MinerGameEventPanel/content/header/title", "Gem Mine"}, {"MinerGameEventPanel/content/header/timerText", "Ends in"},
      {"EventRewardSlot/applyRewardButton/level", "Level "}, {"content/shopButton/Label", "Buy pickaxes"}}},
    // The trials unlocked by the progress pass: the events list scrolled to its trials card, the
    // day's maps from the easy one, the countdown to the next maps (the rest of the card lies
    // along the line past a phone's edge).
    {"TrialsWindow", "MainMenu", false, 10,
     {"TrialsModeWindow/title", "TrialsModeWindow/maps/easyMapSlot/mapImage", "TrialsModeWindow/maps/normalMapSlot/mapImage",
      "easyMapSlot/playButton", "easyMapSlot/rewards/gold/rewardImage"},
     {}, {}, 0, "trials-window", false,
     {{"TrialsModeWindow/title", "Trials"}, {"TrialsModeWindow/timerText", "Will update in: "},
      {"easyMapSlot/mapName", "Map: "}, {"easyMapSlot/rewards/gold/rewardCount", "x300"},
      {"easyMapSlot/playButton/Label", "Play"}, {"normalMapSlot/lockPanel/label", "Complete the easier map first"}}},
    // The trials window's easy map played: the hero in the trial's chunk level, its small map with
    // the chunk tiles, once the level has faded in.
    {"TrialsRun", "MainMenu", false, 10, {"DungeonMapContent/MapChunk", "SafeArea/FireButton/Button"},
     {"* mine/MageModel/Body"}, {}, 0, "trials-run", false, {}, {}, {}, "Trials"},
    // Each mode's end once its run has shown: a won expedition stage, trial and last stand and a lost
    // survival arena close on the end-of-run panel with its proceed button.
    {"ExpeditionEnd", "Generated", false, 10,
     {"Statistic/EndGamePanel/content", "content/resultsText", "tokensSlot/simpleTokensText", "content/proceedButton"},
     {}, {}, 0, "expedition-end", false, {{"content/resultsText", "Results"}}, {}, {}, "Expedition"},
    {"TrialsEnd", "MainMenu", false, 10,
     {"Statistic/EndGamePanel/content", "content/resultsText", "tokensSlot/simpleTokensText", "content/proceedButton"},
     {}, {}, 0, "trials-end", false, {{"content/resultsText", "Results"}}, {}, {}, "Trials"},
    {"LastStandEnd", "MainMenu", false, 10,
     {"Statistic/EndGamePanel/content", "content/resultsText", "tokensSlot/simpleTokensText", "content/proceedButton"},
     {}, {}, 0, "last-stand-end", false, {{"content/resultsText", "Results"}}, {}, {}, "LastStand"},
    {"SurvivalArenaEnd", "MainMenu", false, 10,
     {"Statistic/EndGamePanel/content", "content/resultsText", "tokensSlot/simpleTokensText", "content/proceedButton"},
     {}, {}, 0, "survival-end", false, {{"content/resultsText", "Results"}}, {}, {}, "SurvivalMode"},
    // The heroic challenge's run over: the event run's end window with the run's points and its way
    // back to the menu.
    {"TimeModeEnd", "MainMenu", false, 10,
     {"GameEventEndGamePanel/frame/title", "frame/tokensSlot/tokensText", "GameEventEndGamePanel/frame/exitButton"},
     {}, {}, 0, "time-mode-end", false,
     {{"GameEventEndGamePanel/frame/title", "Results"}, {"frame/tokensSlot/tokensText", "x0"},
      {"frame/exitButton/Label", "To menu"}},
     {}, {}, "TimeMode"},
    // The tournament's run lost: its end window over the run's statistics, with the waves, the score
    // and the name the leaderboard takes.
    {"TournamentEnd", "MainMenu", false, 150,
     {"TournamentEndWindow/frame/title", "frame/waveText", "frame/scoreText", "frame/nameInput",
      "frame/leaderboardButton"},
     {}, {}, 0, "tournament-end", false, {}, {}, {}, "Tournament"},
};

// Rows whose frame the layout check (LayoutCheck.h) leaves out, and why; every other row's
// frame must hold its layout at both shapes.
const std::pair<const char*, const char*> kLayoutExempt[] = {
    {"NetworkStatistics", "the network statistics are a developer overlay, shown only by its moment, drawn over the HUD's "
                          "corner map, counters and objectives"},
    {"TestPanel", "the test panel is a fixture (--test-panel) drawn over the loading screen, no player's screen"},
    {"ExpeditionLevel", "the moment reaches the chunk level through a run level, so the run's join notice still shows over "
                        "the hero's bar, and the small map's names lie over its chunk pictures"},
    {"TrialsRun", "the trial's chunk level has the expedition's small map, whose names lie over its chunk pictures"},
    {"PowerupBanner", "the power-up banner slides over the HUD's corner map and counters for a few seconds and takes no "
                      "press"},
};

bool LayoutExempt(const SceneDraws& scene) {
  return std::ranges::any_of(kLayoutExempt, [&](const auto& row) { return std::string(row.first) == scene.label; });
}

struct WindowShape {
  int width;
  int height;
};

const WindowShape kShapes[] = {{1280, 720}, {720, 1280}};

// Test names say the case, not its bytes.
void PrintTo(const SceneDraws& scene, std::ostream* os) { *os << scene.label; }
void PrintTo(const WindowShape& shape, std::ostream* os) { *os << shape.width << "x" << shape.height; }

// GameWindow's clear colour, as the PNG holds it.
constexpr unsigned char kClear[3] = {20, 23, 28};
// Every shot plays on one day: what a day brings the account changes the random numbers drawn
// before the run's level is, so another day builds another level round the same moment.
constexpr const char* kShotDay = "2026-12-31";

struct Box {
  float x, y, width, height;
};

Box BoxOf(const nlohmann::json& rect) {
  return {rect.at("x").get<float>(), rect.at("y").get<float>(), rect.at("width").get<float>(),
          rect.at("height").get<float>()};
}

// The part of a text's lines within its box.
Box Ink(const Box& box, const Box& lines) {
  const float x0 = std::max(box.x, lines.x), y0 = std::max(box.y, lines.y);
  const float x1 = std::min(box.x + box.width, lines.x + lines.width), y1 = std::min(box.y + box.height, lines.y + lines.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// An end starting with "*" matches within a name too: the own hero is "Player <view id> mine".
bool EndsWith(const std::string& path, const std::string& end) {
  if (end.starts_with('*')) return path.ends_with(end.substr(1));
  return path == end || (path.size() > end.size() && path.ends_with("/" + end));
}

const nlohmann::json* FindByPath(const nlohmann::json& list, const std::string& end) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const nlohmann::json& e) { return EndsWith(e.at("path"), end); });
  return it == list.end() ? nullptr : &*it;
}

std::string Tail(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
}

struct Png {
  int width = 0;
  int height = 0;
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, &stbi_image_free};

  // Whether any pixel inside the box (clipped to the picture) differs from the clear colour.
  bool DrawnIn(const Box& box) const {
    const int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
    const int x1 = std::min(width, static_cast<int>(box.x + box.width));
    const int y1 = std::min(height, static_cast<int>(box.y + box.height));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        if (std::abs(p[0] - kClear[0]) > 1 || std::abs(p[1] - kClear[1]) > 1 || std::abs(p[2] - kClear[2]) > 1) return true;
      }
    }
    return false;
  }
};

class SceneShotTest : public ::testing::TestWithParam<std::tuple<SceneDraws, WindowShape>> {};

TEST_P(SceneShotTest, DrawsTheSceneAndRecordsWhatItDrew) {
  const auto& [scene, shape] = GetParam();
  const std::string xvfb = XVFB_PROGRAM;
  if (xvfb.empty()) GTEST_SKIP() << "no Xvfb to give the game a display";
  // A fresh device folder each time: a new account, as a first start has.
  testing_support::TempFolder device;
  const std::filesystem::path shots = std::filesystem::path(SHOT_FOLDER) /
                                      (std::string(scene.label) + "-" + std::to_string(shape.width) + "x" +
                                       std::to_string(shape.height));
  std::filesystem::remove_all(shots);
  std::filesystem::create_directories(shots);
  const std::filesystem::path png = shots / "shot.png";
  const std::filesystem::path log = shots / "game.log";

  if (scene.developerTools) std::ofstream(device.path() / "settings.json") << R"({"DeveloperTools": {"int": 1}})";
  std::vector<std::string> args = {"--data-dir", device.path().string(), "--scene", scene.scene,
                                   "--window", std::to_string(shape.width) + "x" + std::to_string(shape.height),
                                   "--frames", std::to_string(scene.frames), "--screenshot", png.string(),
                                   "--date", kShotDay};
  if (scene.testPanel) args.push_back("--test-panel");
  if (scene.heroLevel > 0) {
    args.push_back("--hero-level");
    args.push_back(std::to_string(scene.heroLevel));
  }
  if (scene.moment) args.insert(args.end(), {"--then", scene.moment});
  if (scene.secondPlayer) args.push_back("--second-player");
  {
    const VirtualDisplay display(xvfb, std::max(shape.width, shape.height), std::max(shape.width, shape.height));
    // GL and D-Bus keep small allocations to the process's end.
    ASSERT_EQ(RunProgram(GAME_PROGRAM, args, {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0"}, log), 0)
        << Tail(log);
  }

  std::ifstream in(std::filesystem::path(png).concat(".json"));
  ASSERT_TRUE(in) << "no frame record beside " << png;
  const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(record.is_discarded()) << "the frame record is no JSON";
  EXPECT_EQ(record.value("scene", ""), scene.endScene ? scene.endScene : scene.scene);
  EXPECT_EQ(record.at("screen"), (nlohmann::json{{"width", shape.width}, {"height", shape.height}}));

  Png picture;
  int channels = 0;
  picture.pixels.reset(stbi_load(png.c_str(), &picture.width, &picture.height, &channels, 3));
  ASSERT_TRUE(picture.pixels) << "the screenshot is no PNG";
  ASSERT_EQ(picture.width, shape.width);
  ASSERT_EQ(picture.height, shape.height);

  const nlohmann::json& widgets = record.at("widgets");
  bool anyDrawn = false;
  for (const nlohmann::json& w : widgets) {
    const Box box = BoxOf(w.at("rect"));
    anyDrawn = anyDrawn || picture.DrawnIn(box);
    if (w.at("kind") != "text") continue;
    // World-canvas texts follow things in the world, which may stand at the screen's edge.
    if (w.at("path").get<std::string>().starts_with("WorldCanvasDrawer/")) continue;
    // A scroll view's content runs on past its viewport, into the screen's edge and beyond.
    if (w.at("path").get<std::string>().find("/viewport/") != std::string::npos) continue;
    // The drawn lines count: a short name centred in a wide box at the edge shows whole.
    const Box lines = Ink(box, BoxOf(w.at("textRect")));
    EXPECT_TRUE(lines.x >= 0 && lines.y >= 0 && lines.x + lines.width <= shape.width && lines.y + lines.height <= shape.height)
        << w.at("path") << " \"" << w.at("text").get<std::string>() << "\" leaves the screen";
  }
  // A record of drawn widgets over an empty picture is a window that drew nothing.
  if (!widgets.empty()) {
    EXPECT_TRUE(anyDrawn) << "no recorded widget shows in the picture";
  }

  if (!LayoutExempt(scene)) {
    const auto drawn = engine::FrameRecordFile::ReadWidgets(engine::FrameRecordFile::Beside(png));
    for (const std::string& fault : LayoutFaults(drawn, shape.width, shape.height)) ADD_FAILURE() << "layout: " << fault;
  }

  for (const std::string& path : scene.widgets) {
    const nlohmann::json* w = FindByPath(widgets, path);
    if (!w) {
      ADD_FAILURE() << "widget " << path << " was not drawn";
      continue;
    }
    EXPECT_TRUE(picture.DrawnIn(BoxOf(w->at("rect")))) << "widget " << path << " is recorded but not in the picture";
  }
  for (const std::string& path : scene.shapes) {
    EXPECT_NE(FindByPath(record.at("shapes"), path), nullptr) << "shape " << path << " was not drawn";
  }
  for (const std::string& path : scene.absentShapes) {
    EXPECT_EQ(FindByPath(record.at("shapes"), path), nullptr) << "shape " << path << " was drawn";
  }
  for (const std::string& path : scene.labels) {
    const nlohmann::json* label = FindByPath(record.at("labels"), path);
    if (!label) {
      ADD_FAILURE() << "label " << path << " was not drawn";
      continue;
    }
    EXPECT_TRUE(picture.DrawnIn(BoxOf(label->at("rect")))) << "label " << path << " is recorded but not in the picture";
  }
  for (const auto& [path, start] : scene.texts) {
    const nlohmann::json* w = FindByPath(widgets, path);
    if (!w) {
      ADD_FAILURE() << "text " << path << " was not drawn";
      continue;
    }
    EXPECT_TRUE(w->value("text", "").starts_with(start)) << path << " reads \"" << w->value("text", "") << "\"";
    EXPECT_TRUE(picture.DrawnIn(BoxOf(w->at("rect")))) << "text " << path << " is recorded but not in the picture";
  }
  for (const std::string& path : scene.once) {
    bool shown = false;
    for (const nlohmann::json& w : widgets) {
      const std::string text = w.value("text", "");
      if (!EndsWith(w.at("path"), path) || text.empty()) continue;
      shown = true;
      EXPECT_TRUE(picture.DrawnIn(BoxOf(w.at("rect")))) << path << " \"" << text << "\" is recorded but not in the picture";
      // The picture map's hero icons are labelled with the names of the heroes they stand for.
      const auto same = [&](const nlohmann::json& e) {
        return e.value("text", "") == text && e.value("path", "").find("PictureMap/") == std::string::npos;
      };
      EXPECT_EQ(std::count_if(widgets.begin(), widgets.end(), same) +
                    std::count_if(record.at("labels").begin(), record.at("labels").end(), same),
                1)
          << "\"" << text << "\" is drawn more than once";
    }
    EXPECT_TRUE(shown) << "no " << path << " shows a text";
  }
}

std::string CaseName(const ::testing::TestParamInfo<SceneShotTest::ParamType>& info) {
  const WindowShape& shape = std::get<1>(info.param);
  return std::string(std::get<0>(info.param).label) + "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneShotTest, ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kShapes)),
                         CaseName);

}  // namespace
