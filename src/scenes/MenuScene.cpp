#include "src/scenes/MenuScene.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Listen.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/tutorial/MainMenuTutorManager.h"
#include "src/devtools/console/LunarConsoleShow.h"
#include "src/heroes/HeroUnlockPanel.h"
#include "src/heroes/screen/HeroUnlockPlace.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/SchemesPanelController.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/items/ApplyItemsTutorial.h"
#include "src/items/OldItemsConverter.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/rooms/Difficult.h"
#include "src/ui/info/InfoButton.h"
#include "src/ui/info/InfoWindow.h"
#include "src/progression/quests/QuestsPanel.h"
#include "src/run/GameStartController.h"
#include "src/run/LevelCreateController.h"
#include "src/scenes/HeroStand.h"
#include "src/scenes/OptionsPanels.h"
#include "src/shop/Gold.h"
#include "src/shop/ShopADSChestController.h"
#include "src/shop/TokensChestSlot.h"
#include "src/shop/TreasureChestSlot.h"
#include "src/shop/chests/RewardTooltip.h"
#include "src/social/PlayerName.h"
#include "src/social/ui/ChatSystemComands.h"
#include "src/ui/menu/MainMenuCameraController.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/ui/menu/MenuFrameData.h"
#include "src/ui/menu/WorldProgress.h"
#include "src/ui/modes/PlayButton.h"
#include "src/ui/widgets/SButton.h"
#include "src/scenes/PassWindows.h"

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

// Behind the hero window, away from everything else the menu places: the stand that shows the
// current hero and the skin previews. Its camera is the only world view the menu has.
void BuildMenuHeroStand() {
  constexpr engine::Vector3 kStandPosition{0.0f, 0.0f, 40.0f};
  constexpr float kPlinthHeight = 0.2f;
  engine::GameObject& stand = engine::GameObject::Create("HeroPlace");
  stand.transform().set_position(kStandPosition + engine::Vector3(0, kPlinthHeight, 0));
  engine::GameObject& plinth = engine::GameObject::Create("Plinth", &stand.transform());
  plinth.transform().set_position(kStandPosition + engine::Vector3(0, kPlinthHeight / 2, 0));
  plinth.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(0.9f, kPlinthHeight, 0.9f),
                                               engine::Color{0.35f, 0.33f, 0.45f});
  AddHeroStand(stand);
}

// Away from the hero stand: the unlock presentation's pose scene, its own camera over every other
// view while it shows.
heroes::HeroUnlockPlace& BuildHeroUnlockPlace() {
  constexpr engine::Vector3 kPlacePosition{80.0f, 0.0f, 40.0f};
  constexpr engine::Vector3 kCameraOffset{0.0f, 1.3f, 5.0f};
  constexpr engine::Vector3 kCameraTarget{0.0f, 1.0f, 0.0f};
  engine::GameObject& root = engine::GameObject::Create("HeroUnlockPlace");
  root.transform().set_position(kPlacePosition);
  engine::GameObject& content = engine::GameObject::Create("content", &root.transform());
  engine::GameObject& plinth = engine::GameObject::Create("Plinth", &content.transform());
  plinth.transform().set_position(kPlacePosition);
  plinth.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(2.4f, 0.1f, 2.4f),
                                               engine::Color{0.45f, 0.35f, 0.6f});
  engine::GameObject& place = engine::GameObject::Create("heroPlace", &content.transform());
  place.transform().set_position(kPlacePosition + engine::Vector3(0, 0.1f, 0));
  engine::GameObject& camera = engine::GameObject::Create("UnlockCamera", &content.transform());
  camera.set_tag("MainCamera");
  camera.transform().set_position(kPlacePosition + kCameraOffset);
  camera.transform().LookAt(kPlacePosition + kCameraTarget);
  camera.AddComponent<engine::Camera>().set_depth(2);
  auto& unlockPlace = root.AddComponent<heroes::HeroUnlockPlace>();
  unlockPlace.SetScene(camera, content, place.transform());
  return unlockPlace;
}

// The tour raises the hero button, the hero window's equipment, the information's upgrade button
// and holds the upgrade screen's close button.
void BuildItemUpgradeTutorial(engine::Transform* safeArea, engine::GameObject* leftMenu, engine::GameObject* itemInfo,
                              engine::GameObject* upgrade) {
  using engine::Layouts;
  engine::GameObject* made = Layouts::Instantiate("ItemUpgradeTutorial", safeArea);
  auto* tutorial = made ? made->GetComponent<items::ItemUpgradeTutorial>() : nullptr;
  if (!tutorial) return;
  engine::GameObject* window = engine::GameObject::Find("CharacterWindow");
  engine::Transform* close = Layouts::Find(upgrade, "content/closeButton");
  tutorial->SetSceneParts({leftMenu ? &leftMenu->transform() : nullptr, Layouts::Find(leftMenu, "characterButton"),
                           Layouts::Find(window, "Frame"), Layouts::Find(itemInfo, "content/Frame/buttons/upgradeButton"),
                           close ? &close->gameObject() : nullptr});
}

// The shop's free and chest sections: the advertisement chest, the free reward and the big ads
// chest; the three crystal chests. The advertisement chest's controller comes first, as the tile
// announces itself when it is built.
void BuildChestSections(engine::GameObject* shopWindow) {
  using engine::Layouts;
  engine::GameObject::Create("ShopADSChestController").AddComponent<shop::ShopADSChestController>();
  engine::Transform* free = Layouts::Find(shopWindow, "Viewport/content/adsChest/slots");
  Layouts::Instantiate("TreasureChestADSlot", free);
  Layouts::Instantiate("FreeRewardSlot", free);
  Layouts::Instantiate("BigAdsChest", free);
  engine::Transform* chests = Layouts::Find(shopWindow, "Viewport/content/chests/slots");
  for (core::ChestType type : {core::ChestType::crystal_common, core::ChestType::crystal_rare, core::ChestType::crystal_epic}) {
    engine::GameObject* tile = Layouts::Instantiate("TreasureChestSlot", chests);
    if (!tile) continue;
    auto* slot = tile->GetComponent<shop::TreasureChestSlot>();
    slot->set_chestType(type);
    // Named after its chest: three tiles of one layout stand side by side.
    if (slot->chest()) tile->set_name(slot->chest()->chestName);
  }
}


// The menu tutorial's hero window steps: the window's blocks and tips, the list's grid, the item
// information's equip button, the hero button and the play button it raises at the end. Its own
// layout holds the play step's block, over the menu's panels; a passed tutorial hides it all.
void BuildMainMenuTutorial(engine::GameObject* screen, engine::GameObject* leftMenu, engine::GameObject* window,
                           engine::GameObject* itemInfo, engine::GameObject* top, engine::GameObject* mainScreen) {
  using engine::Layouts;
  engine::Transform* safeArea = Layouts::Find(screen, "SafeArea");
  engine::GameObject* made = Layouts::Instantiate("MainMenuTutor", safeArea);
  engine::GameObject& holder = made ? *made : engine::GameObject::Create("MainMenuTutor");
  auto& tutor = holder.AddComponent<backend::MainMenuTutorManager>();
  const auto object = [](engine::Transform* t) { return t ? &t->gameObject() : nullptr; };
  const auto button = [](engine::Transform* t) { return t ? t->gameObject().GetComponent<engine::Button>() : nullptr; };
  backend::MainMenuTutorManager::Parts parts;
  parts.topPanel = top;
  parts.safeAreaPanel = object(safeArea);
  parts.leftPanel = leftMenu;
  parts.charButton = object(Layouts::Find(leftMenu, "characterButton"));
  parts.charButtonTip = object(Layouts::Find(leftMenu, "characterButton/tutorTip"));
  parts.charPanelBg = object(Layouts::Find(window, "charPanelBg"));
  parts.characterPanel = object(Layouts::Find(window, "Frame/Slots"));
  parts.inventoryPanel = object(Layouts::Find(window, "Frame/Inventory"));
  engine::Transform* grid = Layouts::Find(window, "Frame/Inventory/Scroll/content");
  parts.layoutGroup = grid ? grid->gameObject().GetComponent<engine::LayoutGroup>() : nullptr;
  parts.charBlockPanel = object(Layouts::Find(window, "Frame/Inventory/Scroll/content/charBlockPanel"));
  parts.inventoryBlockPanel = object(Layouts::Find(window, "Frame/Inventory/Scroll/content/inventoryBlockPanel"));
  parts.equipButton = button(Layouts::Find(itemInfo, "content/Frame/buttons/equipButton"));
  parts.equipButtonTip = object(Layouts::Find(itemInfo, "content/Frame/buttons/equipButton/tutorTip"));
  parts.closeButton = button(Layouts::Find(window, "Frame/closeButton"));
  parts.closeCharPanelButton = object(Layouts::Find(window, "Frame/closeButton"));
  parts.closeCharPanelBlock = object(Layouts::Find(window, "Frame/closeCharPanelBlock"));
  parts.closeInventoryTip = object(Layouts::Find(window, "Frame/closeInventoryTip"));
  parts.playButtonBlock = object(Layouts::Find(made, "playButtonBlock"));
  parts.playButton = object(Layouts::Find(mainScreen, "PlayControls/playButtonCanvas"));
  parts.playButtonTip = object(Layouts::Find(mainScreen, "PlayControls/playButtonCanvas/tutorTip"));
  tutor.Setup(parts);
}
// The first-run tour to the battle pass's free reward and the hero window: its arrows stand beside
// the two buttons, and the play button asks it before a run.
void BuildApplyItemsTutorial(engine::GameObject* mainScreen, engine::GameObject* leftMenu) {
  using engine::Layouts;
  engine::Transform* play = Layouts::Find(mainScreen, "PlayControls/playButtonCanvas");
  auto& tutorial = engine::GameObject::Create("ApplyItemsTutorial").AddComponent<items::ApplyItemsTutorial>();
  tutorial.SetSceneParts({Layouts::Instantiate("ApplyItemsArrowBelow", Layouts::Find(leftMenu, "BattlePassButton")),
                          Layouts::Instantiate("ApplyItemsArrow", Layouts::Find(leftMenu, "characterButton")),
                          play ? play->gameObject().GetComponent<ui::PlayButton>() : nullptr});
}
void BuildLevelMap(engine::GameObject* mainScreen, engine::Transform* safeArea) {
  using engine::Layouts;
  engine::GameObject* button = Layouts::Instantiate("LevelMapButton", &mainScreen->transform());
  engine::GameObject* panel = Layouts::Instantiate("LevelMapPanel", safeArea);
  auto* map = panel ? panel->GetComponent<run::LevelCreateController>() : nullptr;
  auto* click = button ? button->GetComponent<ui::SButton>() : nullptr;
  if (!map || !click) return;
  engine::Listen(click->onClick(), map, &run::LevelCreateController::Open);
}
// The talents screen on the screens line, chosen by the bottom bar's talents tab, which carries the
// counters of free points and new schemes; the random talent's reveal stands over the menu.
void BuildTalentsWindow(engine::GameObject* bottomMenu, engine::Transform* safeArea) {
  using engine::Layouts;
  engine::Transform* tab = Layouts::Find(bottomMenu, "Bar/talents");
  engine::GameObject* badges = tab ? Layouts::Instantiate("TalentsTabBadges", tab) : nullptr;
  engine::GameObject* window = Layouts::Instantiate("TalentsWindow", Layouts::Find(bottomMenu, "ScreensLine/TalentsScreen"));
  Layouts::Instantiate("RandomPerkPanel", safeArea);
  auto* panel = window ? window->GetComponent<heroes::TalantsPanelController>() : nullptr;
  if (!panel) return;
  // Shown only while its tab is the chosen one.
  if (engine::Transform* bar = Layouts::Find(bottomMenu, "Bar")) {
    for (const ui::MenuFrameData::BottomTab& line : ui::MenuFrameData::Get().bottomMenu.tabs) {
      engine::Transform* other = bar->Find(line.name);
      auto* click = other ? other->gameObject().GetComponent<ui::SButton>() : nullptr;
      if (!click) continue;
      engine::Listen(click->onClick(), panel,
                     other == tab ? &heroes::TalantsPanelController::Show : &heroes::TalantsPanelController::Hide);
    }
  }
  // The schemes window stands over the menu, opened by the screen's button; the tab's badge counts
  // the schemes and tomes opened since it last showed.
  engine::GameObject* schemesWindow = Layouts::Instantiate("SchemesWindow", safeArea);
  auto* schemes = schemesWindow ? schemesWindow->GetComponent<heroes::SchemesPanelController>() : nullptr;
  engine::Transform* badge = Layouts::Find(badges, "newSchemes");
  engine::Transform* schemesButton = Layouts::Find(window, "frame/schemesButton");
  auto* openSchemes = schemesButton ? schemesButton->gameObject().GetComponent<ui::SButton>() : nullptr;
  if (schemes && badge) schemes->set_freePointsUIController(badge->gameObject().GetComponent<heroes::FreePointsUIController>());
  if (schemes && openSchemes) engine::Listen(openSchemes->onClick(), schemes, &heroes::SchemesPanelController::Show);
}
// The info window of a feature over parent, answering the info button at button in a screen.
void BuildInfoWindow(ui::InfoWindowType type, std::string_view layout, engine::Transform* button, engine::Transform* parent) {
  if (auto* info = button ? button->gameObject().GetComponent<ui::InfoButton>() : nullptr) info->set_infoWindowType(type);
  engine::GameObject* window = engine::Layouts::Instantiate(layout, parent);
  if (auto* info = window ? window->GetComponent<ui::InfoWindow>() : nullptr) info->set_infoWindowType(type);
}

}  // namespace

void BuildMainMenu(engine::Scene&) {
  using engine::Layouts;
  // Before the login, which blacks the menu until the store is ready.
  Layouts::Instantiate("SceneFader", nullptr);
  devtools::AddDebugConsoleTools();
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
  // The chosen world's caption over the strip's current card.
  Layouts::Instantiate("WorldInfo", &mainScreen->transform());
  // The world strip's level map: its button under the strip, its panel over the menu.
  BuildLevelMap(mainScreen, safeArea);
  Layouts::Instantiate("PlayControls", &mainScreen->transform());
  Layouts::Instantiate("PlayersCount", &mainScreen->transform());
  // Over the world strip: the world's progress pass bar, its reward tooltip in its frame.
  if (engine::GameObject* progress = Layouts::Instantiate("WorldProgress", &mainScreen->transform())) {
    engine::GameObject* tooltip = Layouts::Instantiate("RewardTooltip", Layouts::Find(progress, "tooltipPlace"));
    if (tooltip) progress->GetComponent<ui::WorldProgress>()->set_getRewardTooltip(tooltip->GetComponent<shop::RewardTooltip>());
  }
  // The run's tokens are banked here when the menu's resumed-run check is done.
  if (engine::GameObject* tokenChests = Layouts::Instantiate("TokenChests", &mainScreen->transform())) {
    shop::TokensChestSlot::BuildPair(&tokenChests->transform());
  }
  engine::GameObject* leftMenu = Layouts::Instantiate("LeftMenu", mapScreen);
  // The reminder of unspent talent points hangs beside the hero button.
  Layouts::Instantiate("UnusedTalantsTooltip", Layouts::Find(leftMenu, "characterButton"));
  // The pass's button sits in the left bar; it opens the pass window.
  Layouts::Instantiate("BattlePassButton", leftMenu ? &leftMenu->transform() : nullptr);
  // The map screen's profile panel and offer buttons come before the battle pass, whose window
  // opens over them.
  Layouts::Instantiate("PlayerPanel", mapScreen);
  Layouts::Instantiate("OffersButtons", mapScreen);
  // The chest event's countdown entry; it joins the offer buttons' bar when it shows.
  Layouts::Instantiate("GameEventChestPanel", mapScreen);
  engine::GameObject* pass = Layouts::Instantiate("BattlePassPanel", mapScreen);
  Layouts::Instantiate("BattlePassRewardsPanel", Layouts::Find(pass, "content/Frame/rewardsBody"));
  engine::GameObject* quests = Layouts::Instantiate("QuestsPanel", Layouts::Find(pass, "content/Frame/questsBody"));
  Layouts::Instantiate("DailyQuestsTimer", Layouts::Find(quests, "header/dailyTimer"));
  Layouts::Instantiate("SeasonQuestsTimer", Layouts::Find(quests, "header/seasonTimer"));
  if (auto* tab = quests ? quests->GetComponent<progression::QuestsPanel>() : nullptr) {
    Layouts::Instantiate("SpetialQuestsPanel", tab->lists());
    Layouts::Instantiate("SeasonQuestsPanel", tab->lists());
    // The survival events' quests, under the season quests.
    Layouts::Instantiate("EventsQuestsPanel", tab->lists());
  }
  // Over the map screen's strip, bars and buttons; the modes bar's button opens it on the screen stack.
  Layouts::Instantiate("GameModePanel", mapScreen);
  // The game events' screen, opened by its button above the token chests.
  Layouts::Instantiate("GameEventsButton", &mainScreen->transform());
  // Above it, the miner week's shortcut, shown while something there can be claimed.
  Layouts::Instantiate("MineMenuNotification", &mainScreen->transform());
  Layouts::Instantiate("GameEventsListPanel", mapScreen);
  // The expedition window, opened from the game-mode panel's expedition entry.
  Layouts::Instantiate("ExpeditionModePanel", mapScreen);
  // A chosen event's pass screen, and over it the pop-up that sells its pass.
  engine::GameObject* eventPanel = Layouts::Instantiate("GameEventPanel", mapScreen);
  // A last stand's party strip in its header, and the friends to invite over the screen.
  Layouts::Instantiate("GameEventGroupPanel", Layouts::Find(eventPanel, "Frame/party"));
  Layouts::Instantiate("GameEventFriendsPanel", mapScreen);
  Layouts::Instantiate("HeroicPassBuyPanel", mapScreen);
  // The progress pass screen, opened with the account window, which stands over it.
  Layouts::Instantiate("ProgressPassPanel", mapScreen);
  // The battle pass window's info button explains the pass, over the window.
  BuildInfoWindow(ui::InfoWindowType::BattlePass, "BattlePassInfoWindow", Layouts::Find(pass, "content/Frame/infoButton"),
                  mapScreen);

  // The shop, under the top bar that stays over it; its offers section holds the starter packs and
  // the special offers.
  engine::GameObject* shop = Layouts::Instantiate("ShopWindow", safeArea);
  engine::Transform* offersSection = Layouts::Find(shop, "Viewport/content/offers");
  Layouts::Instantiate("ShopStarterPack", offersSection);
  Layouts::Instantiate("SpecialOffersShopPanel", offersSection);
  Layouts::Instantiate("DailyOffersPanel", Layouts::Find(shop, "Viewport/content/dailyDeals"));
  Layouts::Instantiate("HeroesSkinsShopPanel", Layouts::Find(shop, "Viewport/content/skins"));
  BuildChestSections(shop);
  Layouts::Instantiate("GameEventChestShopSlot", Layouts::Find(shop, "Viewport/content/gameEventChest"));
  // The left bar's hero button opens it; under the top bar, as the shop.
  engine::GameObject* heroWindow = Layouts::Instantiate("CharacterWindow", safeArea);
  // Its change-hero button opens the heroes screen over it.
  Layouts::Instantiate("HeroesPanel", safeArea);
  // The pass rewards' and the shop's skin windows, over the stand that shows their skin.
  Layouts::Instantiate("HeroSkinInfo", safeArea);
  Layouts::Instantiate("HeroSkinOfferInfo", safeArea);
  // The hero window's item screens over it, under the top bar: the information, the upgrade
  // screen it opens, the sale confirmation, the deals' buy confirmation, and the upgrade tour
  // above them all.
  engine::GameObject* itemInfo = Layouts::Instantiate("ItemInfo", safeArea);
  Layouts::Instantiate("SellItemPanel", safeArea);
  engine::GameObject* upgrade = Layouts::Instantiate("ItemUpgradePanel", safeArea);
  Layouts::Instantiate("ItemBuyPanel", safeArea);
  BuildItemUpgradeTutorial(safeArea, leftMenu, itemInfo, upgrade);
  BuildApplyItemsTutorial(mainScreen, leftMenu);

  engine::GameObject* top = Layouts::Instantiate("TopPanel", safeArea);
  Layouts::Instantiate("AccountIcon", Layouts::Find(top, "Account"));
  Layouts::Instantiate("Crystals", Layouts::Find(top, "Currencies"));
  engine::GameObject* gold = Layouts::Instantiate("Gold", Layouts::Find(top, "Currencies"));
  if (gold) gold->GetComponent<shop::Gold>()->set_levelPoint(Layouts::Find(top, "Account"));
  Layouts::Instantiate("Energy", Layouts::Find(top, "Currencies"));
  // In the energy's place: the free tokens variant turns energy off.
  Layouts::Instantiate("FreeTokens", Layouts::Find(top, "Currencies"));
  // The shop's chest pop-up, over the shop and its top bar.
  Layouts::Instantiate("BuyChestPanel", safeArea);
  // Opened from the side menu; the account panels it opens (choose account, deletion) and the
  // options panel stand over it.
  Layouts::Instantiate("SettingsWindow", safeArea);
  engine::GameObject* account = Layouts::Instantiate("AccountWindow", safeArea);
  // The rewards track's info button explains it, in the account's variant of the pass.
  BuildInfoWindow(ui::InfoWindowType::ProgressPass, "ProgressPassInfoWindow",
                  Layouts::Find(account, "Tabs/content/Frame/rewardsTab/infoButton"), safeArea);
  // The pass screen's premium rewards offer the premium pass, over the screen and the account window.
  Layouts::Instantiate("PremiumProgressPassBuyWindow", safeArea);
  // A mode or the quests that a pass reward opened, announced over the pass screens that claim it
  // and over the game-mode panel.
  Layouts::Instantiate("OpenNewModesPanel", safeArea);
  Layouts::Instantiate("SelectIconPanel", safeArea);
  Layouts::Instantiate("ChooseAccountPanel", safeArea);
  Layouts::Instantiate("DeleteAccountPanel", safeArea);
  Layouts::Instantiate("NameEnteringPanel", safeArea);
  Layouts::Instantiate("NameEnteringPanelController", safeArea);
  if (engine::GameObject* chat = Layouts::Instantiate("GUIChatController", safeArea)) {
    chat->AddComponent<social::ChatSystemComands>();
  }
  // The party and social windows: the places by the play controls, the friends button in the
  // side menu, the social screen, the party panel and, over them, the invitation pop-up and the menu's warnings.
  Layouts::Instantiate("PartyPlaces", &mainScreen->transform());
  if (leftMenu) Layouts::Instantiate("FriendsButton", &leftMenu->transform());
  BuildTalentsWindow(frame, safeArea);
  Layouts::Instantiate("SocialPanel", safeArea);
  Layouts::Instantiate("PartyPanel", safeArea);
  Layouts::Instantiate("VersionMismatchPanel", safeArea);
  Layouts::Instantiate("GroupInvitePanel", safeArea);
  Layouts::Instantiate("WarningPanel", safeArea);
  // The friend rows' and party rows' action list, over the social windows.
  Layouts::Instantiate("ContextMenu", safeArea);
  Layouts::Instantiate("WaitADSPanel", safeArea);
  // An event's rules, over the events list and the event's pass window; the new event's
  // announcement, over the menu.
  Layouts::Instantiate("GameEventsRulesPanel", safeArea);
  Layouts::Instantiate("GameEventStartedPanel", safeArea);
  // The ended events' results and rank rewards, over the menu at its start-up.
  Layouts::Instantiate("GameEventFinishPanel", safeArea);
  // The quests event's window, opened from its card in the events list or the events button's badge.
  Layouts::Instantiate("QuestsGameEventPanel", safeArea);
  // The miner week's screen, opened from its card, its shortcut or its start window, and its help
  // over it; the start window over the menu.
  Layouts::Instantiate("MinerGameEventPanel", safeArea);
  BuildInfoWindow(ui::InfoWindowType::Miner, "MinerInfoWindow", nullptr, safeArea);
  Layouts::Instantiate("StartEventPanel", safeArea);
  // An event's leaderboard, over its pass window and its results.
  Layouts::Instantiate("GameEventLeaderboardPanel", safeArea);
  // The pass's purchase, explorer end and reward info windows, over the pass window and the shop.
  BuildPassWindows(safeArea, shop, leftMenu);
  // The offers' windows, over the menu and under its warnings and options.
  Layouts::Instantiate("GoldOfferWindow", safeArea);
  Layouts::Instantiate("FirstPurchaseBonusWindow", safeArea);
  Layouts::Instantiate("ProgressPackOfferWindow", safeArea);
  Layouts::Instantiate("ProgressiveOfferWindow", safeArea);
  Layouts::Instantiate("ThreeOffersInOneWindow", safeArea);
  Layouts::Instantiate("HeroUnlockOfferPanel", safeArea);
  Layouts::Instantiate("HeroUpgradeOfferPanel", safeArea);
  Layouts::Instantiate("SpetialOfferPanel", safeArea);
  Layouts::Instantiate("NinjaPackOfferPanel", safeArea);
  Layouts::Instantiate("NinjaCopiesPackOfferPanel", safeArea);
  Layouts::Instantiate("PigBankWindow", safeArea);
  // The chest event's introduction; of the entry sequence it relays the first-purchase bonus's end.
  Layouts::Instantiate("GameEventChestIntroPopup", safeArea);
  // The entry sequence's step before the battle pass; a page of the offer frame too.
  Layouts::Instantiate("DailyRewardsPanel", safeArea);
  Layouts::Instantiate("BuyEnergyPanel", safeArea);
  // An event's start and its tickets window, over the events screens; the tickets window over the start.
  Layouts::Instantiate("GameEventStartPlayPanel", safeArea);
  Layouts::Instantiate("GameEventStartPlayMultiplayerPanel", safeArea);
  Layouts::Instantiate("GameEventsTicketInfoPanel", safeArea);
  Layouts::Instantiate("GameEventGroupLeavePanel", safeArea);
  // The event shop, opened from the pass screen and the tickets window, over both.
  Layouts::Instantiate("GameEventShopPanel", safeArea);
  // A price the player could not pay, over the shop and the windows that sell; they send to the shop.
  Layouts::Instantiate("NotEnoughCrystalsPanel", safeArea);
  Layouts::Instantiate("NotEnoughResourcesPanel", safeArea);
  // The offer frame's tabs stand over the window shown in it.
  Layouts::Instantiate("PopupOffersTabs", safeArea);
  // The season update's payout for legacy items, before the new season's window.
  Layouts::Instantiate("OldItemsConvertPanel", safeArea);
  // The heroes screen's windows, over the rewards, offers and screens that open them: the hero card
  // and its perk information, the hero window's stat sheet, the heroes panel's perk upgrade.
  for (const char* window : {"HeroInfo", "HeroPerkInfoPanel", "HeroStatsInfo", "HeroPerkUpgradePanel"}) {
    Layouts::Instantiate(window, safeArea);
  }
  // Chest openings, their summary, got items, hero parts and new heroes, over the shop and the offers.
  for (const char* panel : {"OpenChestPanel", "FullChestItemsPanel", "GotItemPanel", "HeroPartsPanel"}) {
    Layouts::Instantiate(panel, safeArea);
  }
  if (engine::GameObject* unlock = Layouts::Instantiate("HeroUnlockPanel", safeArea)) {
    unlock->GetComponent<heroes::HeroUnlockPanel>()->set_heroPlace(&BuildHeroUnlockPlace());
  }
  // Over every other panel; the settings window's options button opens it.
  BuildOptionsPanel(safeArea, screen);
  // Over the menu until it is answered: the rest of the menu waits for its check.
  Layouts::Instantiate("ContinuePlayPanel", safeArea);
  // Over everything: the desktop build's sign-in, and every build's connection problems.
  Layouts::Instantiate("SteamAuthPanel", safeArea);
  BuildMainMenuTutorial(screen, leftMenu, heroWindow, itemInfo, top, mainScreen);
  Layouts::Instantiate("PhotonConnectionProblemPanel", nullptr);
  Layouts::Instantiate("LastStandMenuNotice", nullptr);
  // The pad's help and cursor, over every panel the pad may be on.
  Layouts::Instantiate("GamepadHelp", safeArea);

  BuildMenuCameras();
  BuildMenuHeroStand();
  engine::GameObject& menu = engine::GameObject::Create("Menu");
  // A login starting here re-announces the login; the name entry that follows has the atlas load its cards.
  menu.AddComponent<backend::LoginController>();
  // The loading scene's connection manager went with it; the run start joins through this one.
  menu.AddComponent<net::PhotonNetworkManager>();
  menu.AddComponent<run::GameStartController>();
  // Converts an account's legacy items once the owned items have loaded.
  menu.AddComponent<items::OldItemsConverter>();
  menu.AddComponent<ui::MainMenuUIStateLoader>();
  // The entry sequence's steps between the resumed-run check (the progress pass screen's) and the pop-up offers.
}

}  // namespace scenes
