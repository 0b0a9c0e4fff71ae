#include "src/scenes/GameScenes.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/InputActions.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "src/events/GameEventSpecialOffersController.h"
#include "src/events/GoldTicketsCredit.h"
#include "src/events/GameEventsRoutines.h"
#include "src/events/GameEventChestController.h"
#include "src/events/GameEventsSystem.h"
#include "src/events/QuestsGameEvent.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/eventmodes/miner/EventController.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/account/LinkPlatformController.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AmazonController.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/backend/services/DevToDevManager.h"
#include "src/backend/services/DevToDevPushNotifications.h"
#include "src/backend/services/FileLog.h"
#include "src/backend/services/FirebaseManager.h"
#include "src/backend/services/SDKManager.h"
#include "src/backend/startup/Controllers.h"
#include "src/backend/startup/LoadFirstScene.h"
#include "src/offers/DailyOffersController.h"
#include "src/offers/FirstPurchaseBonusController.h"
#include "src/offers/PigBankController.h"
#include "src/offers/GoldOfferController.h"
#include "src/offers/HeroUnlockOfferController.h"
#include "src/offers/HeroUpgradeOfferController.h"
#include "src/offers/NinjaPackOfferController.h"
#include "src/offers/SpecialOffersController.h"
#include "src/offers/HeroesSkinsOffersController.h"
#include "src/offers/PopUpOffersController.h"
#include "src/offers/ProgressPackOfferController.h"
#include "src/offers/ProgressiveOfferController.h"
#include "src/offers/ThreeOffersInOne.h"
#include "src/progression/BattlePass.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/QuestController.h"
#include "src/run/HardModeController.h"
#include "src/shop/BigAdsChestController.h"
#include "src/shop/DailyRewardsController.h"
#include "src/social/DeeplinkManager.h"
#include "src/social/GroupController.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "src/backend/startup/LoadingGameManager.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/modes/trials/TrialsModeDifficultCalculator.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/master/MasterChanger.h"
#include "src/net/party/PlayerPingController.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/party/SteamFriendsInvite.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/social/FriendListController.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/HeroesController.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"
#include "src/progression/BattlePassData.h"
#include "src/settings/DontDestroyAudioController.h"
#include "src/settings/audio/SoundInstanceController.h"
#include "src/settings/audio/SoundMuter.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/options/bl_ApplySettingsPro.h"
#include "src/settings/quality/DeviceRatingReporter.h"
#include "src/settings/options/ZiviRedirExtension.h"
#include "src/settings/UiSounds.h"
#include "src/settings/localisation/LocalizationManager.h"
#include "src/scenes/MenuScene.h"
#include "src/scenes/MinerBoardTemplates.h"
#include "src/ui/gamepad/GamepadChecker.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "src/scenes/RunTemplates.h"
#include "src/backend/config/GoogleReviewManager.h"
#include "src/ui/menu/TimeInGameManger.h"
#include "src/ui/menu/TimeInGame.h"
#include "src/ui/panels/RateUsOpenController.h"

namespace scenes {
namespace {

// The start-up scenes carry no options menu: the stored options apply here.
void ApplyStoredOptions() { engine::GameObject::Create("ApplySettings").AddComponent<settings::bl_ApplySettingsPro>(); }

void BuildLoadingScene(engine::Scene&) {
  ApplyStoredOptions();
  engine::GameObject* screen = engine::Layouts::Instantiate("LoadingScreen", nullptr);
  engine::Transform* safeArea = engine::Layouts::Find(screen, "SafeArea");

  auto& sdk = engine::GameObject::Create("SDK");
  sdk.AddComponent<backend::SDKManager>();
  sdk.AddComponent<backend::AmazonController>();
  auto& push = sdk.AddComponent<backend::DevToDevPushNotifications>();
  sdk.AddComponent<backend::DevToDevManager>().set_notifications(&push);
  sdk.AddComponent<backend::FirebaseManager>();

  engine::GameObject::Create("FileLog").AddComponent<backend::FileLog>();
  engine::GameObject::Create("PhotonNetworkManager").AddComponent<net::PhotonNetworkManager>();
  engine::GameObject::Create("AppLovinManager").AddComponent<backend::AppLovinManager>();

  auto& backendRoot = engine::GameObject::Create("Backend");
  backendRoot.AddComponent<backend::NetworkPrefs>();
  backendRoot.AddComponent<backend::GameConfigManager>();
  backendRoot.AddComponent<backend::LoginController>();
  backendRoot.AddComponent<backend::LinkPlatformController>();
  backendRoot.AddComponent<backend::ADSController>();
  backendRoot.AddComponent<backend::ABTestManager>();
  backendRoot.AddComponent<progression::BattlePassData>();
  backendRoot.AddComponent<heroes::HeroesController>();
  // Later windows draw over earlier ones; a lost server blocks everything.
  for (const char* panel : {"PropsResendPanel", "PrivacyPolicyPanel", "CheckVersionPanel", "ServerDownPanel"}) {
    engine::Layouts::Instantiate(panel, safeArea);
  }

  // Parties, room search and the network reports live across scenes.
  auto& searcher = engine::GameObject::Create("GameSearcher");
  engine::DontDestroyOnLoad(searcher);
  searcher.AddComponent<net::MasterChanger>();
  searcher.AddComponent<net::PlayersGroupController>();
  searcher.AddComponent<net::PlayerPingController>();
  searcher.AddComponent<net::GameSearcher>();
  searcher.AddComponent<social::FriendListController>();
  searcher.AddComponent<net::SteamFriendsInvite>();
  engine::GameObject& itemsRoot = engine::GameObject::Create("Items");
  itemsRoot.AddComponent<items::Items>();
  itemsRoot.AddComponent<items::ItemsController>();
  // Kept across scene loads; a later loading scene's copy goes. The checker tells the game of pads
  // coming and going.
  engine::GameObject& pads = engine::GameObject::Create("GamepadWindowManager");
  pads.AddComponent<ui::GamepadWindowManager>();
  pads.AddComponent<ui::GamepadChecker>();

  // The numbers in descriptions; kept across scene loads, so the menu and the runs share it.
  engine::GameObject::Create("LocalizationManager").AddComponent<settings::LocalizationManager>();

  // The launch's quality preset, from the device score; kept across scene loads.
  auto& quality = engine::GameObject::Create("GameQualityController");
  quality.AddComponent<settings::GameQualityController>();
  quality.AddComponent<settings::DeviceRatingReporter>();

  auto& audio = engine::GameObject::Create("DontDestroyAudioController");
  audio.SetActive(false);
  audio.AddComponent<settings::DontDestroyAudioController>();
  // The room search's cues play on it; the background pause silences a room game.
  audio.AddComponent<settings::SoundInstanceController>();
  audio.AddComponent<settings::SoundMuter>();
  auto& loading = engine::GameObject::Create("LoadingGameManager").AddComponent<backend::LoadingGameManager>();
  loading.set_dontDestroyAudioController(&audio);
}

// The persistent bootstrap of the feature controllers; it must exist before the store loads.
void BuildControllers() {
  engine::GameObject& go = engine::GameObject::Create("Controllers");
  auto& bootstrap = go.AddComponent<backend::Controllers>();
  bootstrap.set_deeplinkManager(&go.AddComponent<social::DeeplinkManager>());
  bootstrap.set_bigAdsChestController(&go.AddComponent<shop::BigAdsChestController>());
  bootstrap.set_dailyRewardsController(&go.AddComponent<shop::DailyRewardsController>());
  bootstrap.set_dailyOffersController(&go.AddComponent<offers::DailyOffersController>());
  bootstrap.set_levelRewardsController(&go.AddComponent<progression::LevelRewardsController>());
  go.AddComponent<progression::BattlePass>();
  go.AddComponent<progression::QuestController>();
  // The account's play time, counted while the application runs.
  go.AddComponent<ui::TimeInGame>();
  go.AddComponent<heroes::AtlasController>();
  go.AddComponent<heroes::TalantController>();
  go.AddComponent<social::CentrifugeManager>();
  go.AddComponent<social::FriendsController>();
  go.AddComponent<social::GroupController>();
  go.AddComponent<settings::ZiviRedirExtension>();
  go.AddComponent<events::GoldTicketsCredit>();
  go.AddComponent<events::GameEventsRoutines>();
  go.AddComponent<events::GameEventChestController>();
  // With its progress tracker beside it.
  go.AddComponent<events::QuestsGameEvent>();
  // The older reader of the events configuration, for the chest event and the mode buttons.
  go.AddComponent<events::GameEventsSystem>();
  go.AddComponent<offers::GoldOfferController>();
  go.AddComponent<offers::ProgressiveOfferController>();
  go.AddComponent<offers::ThreeOffersInOne>();
  go.AddComponent<offers::FirstPurchaseBonusController>();
  go.AddComponent<offers::PigBankController>();
  go.AddComponent<offers::ProgressPackOfferController>();
  go.AddComponent<offers::PopUpOffersController>();
  go.AddComponent<offers::HeroUnlockOfferController>();
  go.AddComponent<offers::HeroUpgradeOfferController>();
  go.AddComponent<offers::NinjaPackOfferController>();
  go.AddComponent<offers::NinjaCopiesPackOfferController>();
  go.AddComponent<offers::SpecialOffersController>();
  go.AddComponent<events::GameEventSpecialOffersController>();
  go.AddComponent<offers::HeroesSkinsOffersController>();
  // Hears the hero window in every scene; asks through the store's review prompt.
  go.AddComponent<backend::GoogleReviewManager>();
  go.AddComponent<ui::RateUsOpenController>();
  // The hard mode's record and the event modes' looks, which the run's reward banner shows.
  go.AddComponent<run::HardModeController>();
  go.AddComponent<eventmodes::HeroicChallengeGameEvent>();
  go.AddComponent<eventmodes::LastStandGameEvent>();
  // The trials: the estimate beside the controller, which takes it when it wakes. It tells when the
  // trials state is loaded; the miner week starts on it.
  go.AddComponent<modes::TrialsModeDifficultCalculator>();
  go.AddComponent<modes::TrialsModeController>();
  // The expedition campaign: its document, progress and scaling numbers.
  go.AddComponent<modes::ExpeditionController>();
  // The miner board's week: its record from the events configuration and its stored state.
  go.AddComponent<eventmodes::miner::EventController>();
  // Builds the heroic challenge's time-mode runs in the menu; the run's level reads it.
  go.AddComponent<modes::TimeModeController>();
  // Starts the last stand's runs in the menu; their level reads it, as do the energy cost and mob scaling.
  go.AddComponent<modes::SurvivalModeController>();
}

}  // namespace

void RegisterScenes(engine::Context& context) {
  engine::ContextScope scope(context);
  engine::PhysicsLayers::Register();
  // The hero's interact control: start on press, stop on release.
  engine::InputActions::Get().AddAction("Interact", engine::KeyCode::E, engine::KeyCode::None, engine::GamepadButton::West);
  ui::PadActions::Register();
  RegisterLayouts();
  settings::UiSounds::AddToCatalogue();
  engine::SceneManager& sm = context.scenes();
  sm.AddToBuild("FirstScene", [](engine::Scene&) {
    // The developer day offset lives in the server-synced store, which devtools can't reach.
    devtools::CheatPanel::SetDaysReader([] { return backend::NetworkPrefs::GetInt("CheatDays"); });
    ApplyStoredOptions();
    BuildControllers();
    // Kept across scenes: every currency fly-in of the game runs on it.
    engine::Layouts::Instantiate("RewardsUIAnimation", nullptr);
    engine::Layouts::Instantiate("PleaseWaitPanel", nullptr);
    engine::Layouts::Instantiate("LoadingPanel", nullptr);
    // The escape key's exit question, in every scene, and what shows while it quits.
    engine::Layouts::Instantiate("ExitGamePanel", nullptr);
    engine::Layouts::Instantiate("SavingPanel", nullptr);
    engine::GameObject::Create("TimeInGameManger").AddComponent<ui::TimeInGameManger>();
    // Advertisements are awaited in the menu and in runs as well as at start-up.
    engine::Layouts::Instantiate("CheckADPanel", nullptr);
    // The developer tools exist only while their setting is on; the panel then stays over every scene.
    if (devtools::DeveloperSetting::IsOn()) engine::Layouts::Instantiate("CheatPanel", nullptr);
    engine::GameObject::Create("LoadFirstScene").AddComponent<backend::LoadFirstScene>();
  });
  sm.AddToBuild("LoadingScene", &BuildLoadingScene);
  sm.AddToBuild("MainMenu", &BuildMainMenu);
  RegisterRunTemplates();
  RegisterMinerBoardTemplates();
  RegisterRunScenes(sm);
  RegisterPlaygroundScene(sm);
}

}  // namespace scenes
