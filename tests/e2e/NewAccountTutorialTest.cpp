#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "realtime/RealtimeClient.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/backend/tutorial/MainMenuTutorManager.h"
#include "src/dungeon/Room.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/data/ItemsMap.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"
#include "src/mobskills/BossEvents.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/PartyInvite.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kNameField = "NameEnteringPanel/window/inputField";
constexpr const char* kNameConfirm = "NameEnteringPanel/window/confirmButton";
constexpr const char* kHeroButton = "LeftMenu/characterButton";
constexpr const char* kHeroWindowClose = "CharacterWindow/Frame/closeButton";
constexpr const char* kChangeHero = "CharacterWindow/Frame/changeHeroButton";
constexpr const char* kTopBarAccount = "TopPanel/Account";
constexpr const char* kFirstTile = "CharacterWindow/Frame/Inventory/Scroll/content/InventoryItemSlotTutor";
constexpr const char* kEquip = "ItemInfo/content/Frame/buttons/equipButton";
// The tutorial's end raises the play button out of its screen, over the menu's block.
constexpr const char* kRaisedPlayButton = "MainMenu/SafeArea/playButtonCanvas/PlayButton";
constexpr double kWindowLimitSeconds = 30.0;

int Stored(const char* key) { return backend::NetworkPrefs::GetInt(key); }

bool ObjectShown(const char* name) {
  const engine::GameObject* object = engine::GameObject::Find(name);
  return object && object->activeInHierarchy();
}

bool ShownUnder(const char* root, const char* path) {
  const engine::GameObject* object = engine::GameObject::Find(root);
  const engine::Transform* found = object ? object->transform().Find(path) : nullptr;
  return found && found->gameObject().activeInHierarchy();
}

bool HeroWindowCloseInteractable() {
  const engine::GameObject* window = engine::GameObject::Find("CharacterWindow");
  const engine::Transform* close = window ? window->transform().Find("Frame/closeButton") : nullptr;
  return close && close->gameObject().GetComponent<engine::Button>()->interactable();
}

// The menu tutorial's stages reported to the analytics stand-in, in order.
std::vector<int> MenuStages() {
  std::vector<int> stages;
  for (const auto& call : services::AnalyticsSdk::Get(services::AnalyticsSdkId::DevToDev).Find("tutorial", "")) {
    if (const int step = call.params["step"].get<int>(); step >= 17) stages.push_back(step);
  }
  return stages;
}

// The first chest's item in the menu's list (the tutorial's chest opening is not built here):
// a chest armour, which nothing wears yet.
void GrantAnItemOnce() {
  items::ItemsController* owned = items::ItemsController::Get();
  if (!owned->GetAllItemsData().empty()) return;
  for (const core::Item& item : core::ItemsMap::Get().GetAllItems()) {
    if (item.itemType != core::ItemType::chest) continue;
    items::Items::AddItem(item.ID);
    return;
  }
}

int TutorialEnds() {
  return static_cast<int>(services::AnalyticsSdk::Get(services::AnalyticsSdkId::Firebase).Find("event", "end_tutorial").size());
}

// The run's master made its draw of elites for the party's room; a run of a player still in the
// tutorial makes none.
bool RunDrewElites() {
  for (const auto& [key, value] : realtime::RealtimeClient::Get().roomProperties()) {
    const std::string* name = key.as<std::string>();
    if (name && *name == dungeon::Room::isEliteKey) return value.as<bool>() && *value.as<bool>();
  }
  return false;
}

class NewAccountTutorial : public testing_support::LaunchedPlayer {
 protected:
  // Presses the widget once it is drawn on top.
  bool ClickWhenShown(const char* path) {
    return world.RunUntil([&] { return hands.Click(path); }, kWindowLimitSeconds);
  }

  // A new account through the tutorial level, started again into the menu.
  void PassTheLevelIntoTheMenu(scenes::LocalServers& first, scenes::LocalServers& second) {
    game.Launch(first);
    ASSERT_TRUE(game.RunUntilScene("Tutorial")) << "stuck in " << game.ActiveScene();
    // The level's boss and its way out are not built yet: the boss's fall passes the level, and the
    // player starts the game again.
    world.In(0, [] { core::GlobalEventManager::Get().GetEvent<mobskills::OnKillBossEvent>().Publish(0); });
    ASSERT_TRUE(game.RunUntilSaved());
    world.In(0, [] {
      EXPECT_EQ(Stored("LevelTutorialPassed"), 1);
      EXPECT_EQ(Stored("TutorialPassed"), 0);
    });
    world.Restart(0);
    game.Launch(second);
    ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  }

  // Opens the hero window from the menu's hero button: only the list's first tile can be touched,
  // the upgrade tour stays idle, and the close button is not on top.
  void OpenTheHeroWindowAtTheItemStep() {
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return items::ItemsController::Get() != nullptr; }); },
                               kWindowLimitSeconds));
    world.In(0, GrantAnItemOnce);
    ASSERT_TRUE(ClickWhenShown(kHeroButton)) << "the hero button is drawn on top";
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return ObjectShown("charBlockPanel"); }); }, kWindowLimitSeconds))
        << "the hero window opens with its block";
    world.RunFor(0.5);  // the window's and the item arrow's appearing
    EXPECT_FALSE(hands.Click(kHeroWindowClose)) << "the close button is blocked";
    EXPECT_FALSE(hands.Click(kChangeHero)) << "the hero change is blocked";
    EXPECT_FALSE(hands.Click(kTopBarAccount)) << "the top bar is blocked";
    EXPECT_FALSE(hands.Click(kHeroButton)) << "the menu is blocked";
    world.In(0, [] {
      const auto* tour = engine::FindObjectOfType<items::ItemUpgradeTutorial>(true);
      EXPECT_TRUE(!tour || (tour->stepNumber() == -1 && !items::ItemUpgradeTutorial::isRun()))
          << "the upgrade tour waits for the tutorial's end";
      EXPECT_EQ(Stored("TutorCharacterPanelOpened"), 1);
    });
  }

  // Looks at the first item, equips it and closes the window once the close button is raised.
  void EquipTheFirstItemAndClose() {
    ASSERT_TRUE(ClickWhenShown(kFirstTile)) << "the first tile is drawn over the block";
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Stored("TutorItemClicked") == 1; }); },
                               kWindowLimitSeconds));
    EXPECT_FALSE(world.In(0, HeroWindowCloseInteractable)) << "no closing before the equip";
    EXPECT_TRUE(world.In(0, [] { return ShownUnder("ItemInfo", "content/Frame/buttons/equipButton/tutorTip"); }))
        << "the equip button's tip";
    ASSERT_TRUE(ClickWhenShown(kEquip)) << "the item information offers the equip";
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return ObjectShown("closeInventoryTip"); }); }, kWindowLimitSeconds))
        << "the equip points at the close button";
    EXPECT_TRUE(world.In(0, HeroWindowCloseInteractable));
    EXPECT_FALSE(hands.Click(kChangeHero)) << "only the close button is open";
    ASSERT_TRUE(hands.Click(kHeroWindowClose)) << "the close button is drawn over its block";
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Stored("TutorCharacterPanelClosed") == 1; }); },
                               kWindowLimitSeconds))
        << "the close ends the window's steps";
  }
};

// From the first launch through the tutorial level and the menu's tutorial, which ends when the
// player equips the first item and closes the hero window; the run after it is a full one, whose
// master draws its elites.
TEST_F(NewAccountTutorial, EquippingAndClosingTheHeroWindowPassesTheTutorialAndTheNextRunDrawsElites) {
  PassTheLevelIntoTheMenu(firstServers, secondServers);
  if (HasFatalFailure()) return;

  // The menu's tutorial opens with the name.
  ASSERT_TRUE(ClickWhenShown(kNameField)) << "the tutorial asks for a name";
  hands.Type("Mira");
  ASSERT_TRUE(hands.Click(kNameConfirm));
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  OpenTheHeroWindowAtTheItemStep();
  if (HasFatalFailure()) return;
  EquipTheFirstItemAndClose();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.RunUntilSaved());
  world.In(0, [] {
    EXPECT_EQ(Stored("TutorCharacterPanelOpened"), 1);
    EXPECT_EQ(Stored("TutorItemClicked"), 1);
    EXPECT_EQ(Stored("TutorAllItemsEquiped"), 1);
    EXPECT_EQ(Stored("TutorCharacterPanelClosed"), 1);
    EXPECT_EQ(Stored("TutorialPassed"), 1);
    EXPECT_EQ(MenuStages(), (std::vector<int>{17, 18, 19}));
    EXPECT_EQ(TutorialEnds(), 1);
    EXPECT_TRUE(ObjectShown("playButtonBlock"));
    EXPECT_TRUE(ShownUnder("MainMenu", "SafeArea/playButtonCanvas/tutorTip")) << "the play tip";
    EXPECT_FALSE(ObjectShown("closeInventoryTip"));
  });

  EXPECT_FALSE(hands.Click(kHeroButton)) << "the play step blocks the menu";
  ASSERT_TRUE(ClickWhenShown(kRaisedPlayButton)) << "the play button is drawn on top";
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  EXPECT_TRUE(world.RunUntil([&] { return world.In(0, RunDrewElites); }, kWindowLimitSeconds))
      << "the run draws no elites";
  world.In(0, [] {
    EXPECT_EQ(Stored("GameRunsCount"), 1);
    EXPECT_EQ(Stored("TutorPlayButtonClicked"), 1);
  });
}

// A player who leaves with the hero window open at the item step finds it there at the next
// launch, without the name again and without the window's stage reported twice; once passed, the
// menu after that has no tutorial.
TEST_F(NewAccountTutorial, LeavingAtTheItemStepResumesThereAndAPassedTutorialStaysAway) {
  PassTheLevelIntoTheMenu(firstServers, secondServers);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickWhenShown(kNameField));
  hands.Type("Mira");
  ASSERT_TRUE(hands.Click(kNameConfirm));
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0));
  OpenTheHeroWindowAtTheItemStep();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.RunUntilSaved());

  world.Restart(0);
  game.Launch(thirdServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  hands.CloseProgressPackPopUp(10.0);
  EXPECT_FALSE(hands.Click(kNameField)) << "the name was entered before";
  OpenTheHeroWindowAtTheItemStep();
  if (HasFatalFailure()) return;
  EquipTheFirstItemAndClose();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.RunUntilSaved());
  world.In(0, [] {
    EXPECT_EQ(MenuStages(), (std::vector<int>{18, 19})) << "the window's first opening was reported before";
    EXPECT_EQ(Stored("TutorialPassed"), 1);
  });

  scenes::LocalServers fourthServers;
  world.Restart(0);
  game.Launch(fourthServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  world.RunFor(1.0);
  world.In(0, [] {
    const auto* tutor = engine::FindObjectOfType<backend::MainMenuTutorManager>(true);
    ASSERT_NE(tutor, nullptr);
    EXPECT_FALSE(tutor->gameObject().activeInHierarchy());
    EXPECT_FALSE(ObjectShown("charBlockPanel"));
  });
}

}  // namespace
