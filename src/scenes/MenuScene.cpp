#include "src/scenes/MenuScene.h"

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Layouts.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/tutorial/MainMenuTutorManager.h"
#include "src/events/GameEventChestIntroPopup.h"
#include "src/events/GameEventFinishPanel.h"
#include "src/items/Inventory.h"
#include "src/modes/SurvivalModeController.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/rooms/Difficult.h"
#include "src/progression/ProgressPassPanel.h"
#include "src/progression/quests/QuestsPanel.h"
#include "src/run/GameStartController.h"
#include "src/scenes/OptionsPanels.h"
#include "src/shop/DailyRewardsPanel.h"
#include "src/shop/Gold.h"
#include "src/social/PlayerName.h"
#include "src/ui/menu/MainMenuCameraController.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"

namespace scenes {
namespace {

// The start screen, the menu, the mode choice and the hero pick each look through their own
// camera; the menu's controller switches among them.
void BuildMenuCameras() {
  engine::GameObject& root = engine::GameObject::Create("MenuCameras");
  engine::GameObject* cameras[4] = {};
  const char* names[4] = {"StartCamera", "MenuCamera", "GamemodeCamera", "HeroPickCamera"};
  for (int i = 0; i < 4; ++i) {
    cameras[i] = &engine::GameObject::Create(names[i], &root.transform());
    cameras[i]->AddComponent<engine::Camera>();
  }
  auto& controller = root.AddComponent<ui::MainMenuCameraController>();
  controller.SetCameras(cameras[0], cameras[1], cameras[2], cameras[3]);
  controller.TurnOnStartCamera();
}

}  // namespace

void BuildMainMenu(engine::Scene&) {
  using engine::Layouts;
  // Before the login, which blacks the menu until the store is ready.
  Layouts::Instantiate("SceneFader", nullptr);
  engine::GameObject* screen = Layouts::Instantiate("MainMenu", nullptr);
  engine::Transform* safeArea = Layouts::Find(screen, "SafeArea");
  // Before the top bar, which shows the name it resolves.
  engine::GameObject::Create("PlayerName").AddComponent<social::PlayerName>();

  // The bottom bar slides the line of screens; the start screen and the play controls are the map's.
  engine::GameObject* frame = Layouts::Instantiate("BottomMenu", safeArea);
  engine::Transform* mapScreen = Layouts::Find(frame, "ScreensLine/MapScreen");
  engine::GameObject* start = Layouts::Instantiate("StartMenu", mapScreen);
  // Before the difficulty holder: the row reads whether a difficulty was saved before the holder
  // stores its own.
  Layouts::Instantiate("DifficultSelect", Layouts::Find(start, "DifficultyRow"));
  Layouts::Instantiate("BossFigure", Layouts::Find(start, "BossFigure"));
  engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
  // The screen stack hides the world strip and the play controls while another screen is open.
  engine::GameObject* mainScreen = Layouts::Instantiate("MainScreen", mapScreen);
  Layouts::Instantiate("WorldsSelectPanel", &mainScreen->transform());
  Layouts::Instantiate("PlayControls", &mainScreen->transform());
  Layouts::Instantiate("PlayersCount", &mainScreen->transform());
  engine::GameObject* leftMenu = Layouts::Instantiate("LeftMenu", mapScreen);
  // The map screen's profile panel and offer buttons come before the battle pass, whose window
  // opens over them.
  Layouts::Instantiate("PlayerPanel", mapScreen);
  Layouts::Instantiate("OffersButtons", mapScreen);
  engine::GameObject* pass = Layouts::Instantiate("BattlePassPanel", mapScreen);
  engine::GameObject* quests = Layouts::Instantiate("QuestsPanel", Layouts::Find(pass, "content/Frame/questsBody"));
  Layouts::Instantiate("DailyQuestsTimer", Layouts::Find(quests, "header/dailyTimer"));
  Layouts::Instantiate("SeasonQuestsTimer", Layouts::Find(quests, "header/seasonTimer"));
  if (auto* tab = quests ? quests->GetComponent<progression::QuestsPanel>() : nullptr) {
    Layouts::Instantiate("SpetialQuestsPanel", tab->lists());
    Layouts::Instantiate("SeasonQuestsPanel", tab->lists());
  }
  // Over the map screen's strip, bars and buttons; the modes bar's button opens it on the screen stack.
  Layouts::Instantiate("GameModePanel", mapScreen);

  // The shop, under the top bar that stays over it; its offers section holds the starter packs and
  // the special offers.
  engine::GameObject* shop = Layouts::Instantiate("ShopWindow", safeArea);
  engine::Transform* offersSection = Layouts::Find(shop, "Viewport/content/offers");
  Layouts::Instantiate("ShopStarterPack", offersSection);
  Layouts::Instantiate("SpecialOffersShopPanel", offersSection);
  // The left bar's hero button opens it; under the top bar, as the shop.
  Layouts::Instantiate("CharacterWindow", safeArea);

  engine::GameObject* top = Layouts::Instantiate("TopPanel", safeArea);
  Layouts::Instantiate("AccountIcon", Layouts::Find(top, "Account"));
  Layouts::Instantiate("Crystals", Layouts::Find(top, "Currencies"));
  engine::GameObject* gold = Layouts::Instantiate("Gold", Layouts::Find(top, "Currencies"));
  if (gold) gold->GetComponent<shop::Gold>()->set_levelPoint(Layouts::Find(top, "Account"));
  Layouts::Instantiate("Energy", Layouts::Find(top, "Currencies"));
  // Opened from the side menu; the account panels it opens (choose account, deletion) and the
  // options panel stand over it.
  Layouts::Instantiate("SettingsWindow", safeArea);
  Layouts::Instantiate("AccountWindow", safeArea);
  Layouts::Instantiate("SelectIconPanel", safeArea);
  Layouts::Instantiate("ChooseAccountPanel", safeArea);
  Layouts::Instantiate("DeleteAccountPanel", safeArea);
  Layouts::Instantiate("NameEnteringPanel", safeArea);
  Layouts::Instantiate("NameEnteringPanelController", safeArea);
  // The party and social windows: the places by the play controls, the friends button in the
  // side menu, the social screen, the party panel and, over them, the invitation pop-up and the menu's warnings.
  Layouts::Instantiate("PartyPlaces", &mainScreen->transform());
  if (leftMenu) Layouts::Instantiate("FriendsButton", &leftMenu->transform());
  Layouts::Instantiate("SocialPanel", safeArea);
  Layouts::Instantiate("PartyPanel", safeArea);
  Layouts::Instantiate("VersionMismatchPanel", safeArea);
  Layouts::Instantiate("GroupInvitePanel", safeArea);
  Layouts::Instantiate("WarningPanel", safeArea);
  Layouts::Instantiate("WaitADSPanel", safeArea);
  // The offers' windows, over the menu and under its warnings and options.
  Layouts::Instantiate("GoldOfferWindow", safeArea);
  Layouts::Instantiate("FirstPurchaseBonusWindow", safeArea);
  Layouts::Instantiate("ProgressPackOfferWindow", safeArea);
  Layouts::Instantiate("HeroUnlockOfferPanel", safeArea);
  Layouts::Instantiate("HeroUpgradeOfferPanel", safeArea);
  Layouts::Instantiate("SpetialOfferPanel", safeArea);
  Layouts::Instantiate("NinjaPackOfferPanel", safeArea);
  Layouts::Instantiate("NinjaCopiesPackOfferPanel", safeArea);
  // The offer frame's tabs stand over the window shown in it.
  Layouts::Instantiate("PopupOffersTabs", safeArea);
  // Over every other panel; the settings window's options button opens it.
  BuildOptionsPanel(safeArea, screen);
  // Over the menu until it is answered: the rest of the menu waits for its check.
  Layouts::Instantiate("ContinuePlayPanel", safeArea);
  // Over everything: the desktop build's sign-in, and every build's connection problems.
  Layouts::Instantiate("SteamAuthPanel", safeArea);
  Layouts::Instantiate("PhotonConnectionProblemPanel", nullptr);
  // The pad's help and cursor, over every panel the pad may be on.
  Layouts::Instantiate("GamepadHelp", safeArea);

  BuildMenuCameras();
  engine::GameObject& menu = engine::GameObject::Create("Menu");
  // A login starting here re-announces the login; the name entry that follows has the atlas load its cards.
  menu.AddComponent<backend::LoginController>();
  // The loading scene's connection manager went with it; the run start joins through this one.
  menu.AddComponent<net::PhotonNetworkManager>();
  menu.AddComponent<run::GameStartController>();
  menu.AddComponent<modes::SurvivalModeController>();
  menu.AddComponent<items::Inventory>();
  menu.AddComponent<ui::MainMenuUIStateLoader>();
  // The entry sequence's steps between the resumed-run check and the pop-up offers.
  menu.AddComponent<progression::ProgressPassPanel>();
  menu.AddComponent<events::GameEventChestIntroPopup>();
  menu.AddComponent<events::GameEventFinishPanel>();
  // The sequence's last step before the battle pass banks the run's tokens.
  menu.AddComponent<shop::DailyRewardsPanel>();
  // Its own object: a passed tutorial deactivates it.
  engine::GameObject::Create("MainMenuTutor").AddComponent<backend::MainMenuTutorManager>();
}

}  // namespace scenes
