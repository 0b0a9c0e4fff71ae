/*
 * Walks the main menu's tutorial through its steps by publishing the events the menu would send,
 * and checks the tips, blocking screens, stored step marks and reported stages after each one. The
 * fixture's Build seeds the account's store first, then creates the tutorial and its parts, so
 * each test chooses where the player left off. One long test plays the whole sequence, and the
 * others start from stored marks or odd menus. The order of events matters, since a step prepares
 * the screens that the next one takes down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/backend/tutorial/MainMenuTutorManager.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/Inventory.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemSlot.h"
#include "src/offers/OffersEvents.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/run/GameStartEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/social/NameEntryEvents.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"
#include "tests/tutorial/TutorialStages.h"

namespace {

using backend::MainMenuTutorManager;
using backend::NetworkPrefs;
using engine::GameObject;
using engine::Json;
using tutorial_tests::Stages;
using StageList = std::vector<int>;

// The name is enough here: the tiles are found by it, and the other fields keep their defaults.
core::Item Named(const char* name) {
  core::Item item;
  item.name = name;
  return item;
}

// A main menu for the tutorial: its parts under one root, an inventory grid with an empty place
// and two items, and a battle pass panel.
class MainMenuTutorManagerTest : public ::testing::Test {
 protected:
  // prefs: the account's store; withBattlePassButton: whether the menu shows the battle pass button;
  // tutorChest: the chest the menu names for the tutorial.
  void Build(Json prefs = Json::object(), bool withBattlePassButton = true, std::string tutorChest = "TutorChest") {
    // The store has to be filled before the tutorial component is added, because the component
    // reads there at once whether the tutorial was passed.
    auto& store = engine::ClientStatic<backend::NetworkPrefsState>();
    store.prefs = std::move(prefs);
    store.isReady = true;
    store.accountID = "a";
    menu = &GameObject::Create<engine::RectTransform>("Menu");
    GameObject& tutorObject = GameObject::Create("MainMenuTutor");
    tutor = &tutorObject.AddComponent<MainMenuTutorManager>();
    // A passed tutorial switches its object off while it is being added. Build then stops, so such
    // a test has no parts, slots or battle pass panel to use.
    if (!tutorObject.activeSelf()) return;
    MainMenuTutorManager::Parts parts;
    parts.tutorChest = std::move(tutorChest);
    // Each field of parts gets its own object, hidden at first, so a tip seen later can only have
    // been shown by the tutorial.
    for (auto* part : {&parts.battlepassButton, &parts.bpButtonTip, &parts.blockScreenBPButton, &parts.bpRewardTip,
                       &parts.topPanel, &parts.worldBg, &parts.chestsPanel, &parts.leftPanel, &parts.charButton,
                       &parts.charButtonTip, &parts.blockScreenCharacter, &parts.safeAreaPanel, &parts.charPanelBg,
                       &parts.characterPanel, &parts.inventoryPanel, &parts.equipButtonTip,
                       &parts.equipOtherItemsTip, &parts.closeInventoryTip, &parts.itemUpgradeTip, &parts.itemLvlGlow,
                       &parts.closeCharPanelBlock, &parts.closeCharPanelButton, &parts.playButtonBlock,
                       &parts.playButton, &parts.playButtonTip}) {
      *part = &GameObject::Create<engine::RectTransform>("part", &menu->transform());
      (*part)->SetActive(false);
    }
    // These belong to the ordinary menu and are visible before the tutorial touches anything.
    for (auto* shown : {&parts.topPanel, &parts.worldBg, &parts.leftPanel, &parts.charButton, &parts.playButton,
                        &parts.inventoryPanel}) {
      (*shown)->SetActive(true);
    }
    // Without this button the tutorial cannot send the player to the battle pass and has to open
    // its own chest.
    parts.battlepassButton->SetActive(withBattlePassButton);
    parts.bpPanels = {&GameObject::Create("bpPanel", &menu->transform()), &GameObject::Create("bpPanel", &menu->transform())};
    GameObject& grid = GameObject::Create<engine::RectTransform>("Grid", &parts.inventoryPanel->transform());
    parts.layoutGroup = &grid.AddComponent<engine::GridLayoutGroup>();
    engine::Transform& window = parts.inventoryPanel->transform();
    parts.charBlockPanel = &GameObject::Create<engine::RectTransform>("charBlockPanel", &window);
    parts.inventoryBlockPanel = &GameObject::Create<engine::RectTransform>("inventoryBlockPanel", &window);
    // Created first, so the empty place stands at index 0, ahead of the items; the tutorial has to
    // move it to the end.
    slots.emplace_back(&GameObject::Create<engine::RectTransform>("empty", &grid.transform()));
    items::Inventory& inventory = grid.AddComponent<items::Inventory>();
    inventory.set_content(&grid.transform());
    parts.charBlockPanel->SetActive(false);
    parts.inventoryBlockPanel->SetActive(false);
    parts.equipButton = &GameObject::Create<engine::RectTransform>("equip", &menu->transform()).AddComponent<engine::Button>();
    parts.closeButton = &GameObject::Create<engine::RectTransform>("close", &menu->transform()).AddComponent<engine::Button>();
    // Starts switched off, so that a test can see the tutorial switch it on.
    parts.equipButton->set_interactable(false);
    // The parts are handed over only when the last of them has been filled in.
    tutor->Setup(parts);
    battlePassPanel = &testing_support::InstantiatePanel<progression::BattlePassPanel>("BattlePassPanel");
    battlePassPanel->Show();  // open, as the player leaves it in this step
    world.Step();
    // Two owned items' tiles after the list's empty place.
    for (int id = 0; id < static_cast<int>(ownedItems.size()); ++id) {
      items::ItemSlot* tile = inventory.InstantiateSlot(ownedItems[static_cast<std::size_t>(id)], 0, -1, id, true);
      // Slot looks tiles up by object name, so each tile takes the name of its item.
      tile->gameObject().set_name(ownedItems[static_cast<std::size_t>(id)].name);
      slots.emplace_back(&tile->gameObject());
    }
  }

  // The event type is named by the caller and the payload types are deduced, so the arguments must
  // already have the event's exact types; hence std::string("Bob") and not a bare literal.
  template <class E, class... P>
  static void Publish(const P&... payload) {
    core::GlobalEventManager::Get().GetEvent<E>().Publish(payload...);
  }
  static bool Shown(const engine::Ref<GameObject>& go) { return go->activeSelf(); }
  // The last sibling is drawn over the others, so a part at the front is one that a blocking
  // screen does not cover. The part must have a parent.
  static bool AtFront(const engine::Ref<GameObject>& go) {
    return go->transform().GetSiblingIndex() == go->transform().parent()->childCount() - 1;
  }
  // An unknown name throws, so a misspelled one ends the test at this point with the name in the
  // message.
  engine::Transform& Slot(const std::string& name) const {
    for (const auto& slot : slots) {
      if (slot->name() == name) return slot->transform();
    }
    throw std::out_of_range(name);
  }
  // Reads a step mark as a number; tests that need a mark to be absent ask HasKey instead.
  static int Stored(const char* key) { return NetworkPrefs::GetInt(key); }

  // Declared before scope, which makes this world's client the current one. Members are destroyed
  // in reverse order, so the scope closes while the world still exists.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  GameObject* menu = nullptr;
  progression::BattlePassPanel* battlePassPanel = nullptr;
  std::vector<engine::Ref<GameObject>> slots;
  // Read by Build, so a test that wants another set has to change it before that call.
  std::vector<core::Item> ownedItems{Named("Sword"), Named("Shield")};
  MainMenuTutorManager* tutor = nullptr;
};

// The name and the opened chest would each report a stage in a running tutorial; here neither may
// report or store anything.
TEST_F(MainMenuTutorManagerTest, PassedTutorialLeavesTheMenuAlone) {
  Build({{"TutorialPassed", 1}});
  EXPECT_FALSE(tutor->gameObject().activeSelf());
  Publish<social::ConfirmNameEvent>(std::string("Bob"));
  Publish<shop::OnOpenChestEvent>(std::string("Chest"));
  EXPECT_TRUE(Stages().empty());
  EXPECT_FALSE(NetworkPrefs::HasKey("FirstChestOpen"));
}

TEST_F(MainMenuTutorManagerTest, NewPlayerStepsThroughEveryStageOnTheMenuEvents) {
  Build();
  // Counted and not just flagged, so that asking twice would fail as well.
  int nameAsked = 0;
  core::GlobalEventManager::Get().GetEvent<social::OnMainMenuTutorialStartEvent>().Subscribe(
      core::EventHandler<core::Untyped>::Bind(&nameAsked, [&nameAsked] { ++nameAsked; }));
  // The request is still absent after one frame and has been made once after three.
  Publish<offers::OnPopUpOffersCheckEvent>();
  world.Step();
  EXPECT_EQ(nameAsked, 0) << "the name is asked two frames later";
  world.Step();
  world.Step();
  EXPECT_EQ(nameAsked, 1);

  Publish<social::ConfirmNameEvent>(std::string("Bob"));
  // The top panel is moved under the world background for this step and goes on to the character
  // panel's background later.
  EXPECT_EQ(tutor->parts().topPanel->transform().parent(), &tutor->parts().worldBg->transform());
  EXPECT_TRUE(Shown(tutor->parts().blockScreenBPButton));

  Publish<shop::TokenAnimationEndEvent>();
  // The tip waits half a second after the tokens arrive; 0.55 is just past that.
  world.RunFor(0.55);
  EXPECT_TRUE(Shown(tutor->parts().bpButtonTip));

  Publish<progression::OnOpenBattlePassPanelClickEvent>();
  EXPECT_FALSE(Shown(tutor->parts().blockScreenBPButton));
  EXPECT_FALSE(Shown(tutor->parts().bpButtonTip));
  EXPECT_TRUE(Shown(tutor->parts().bpPanels[0]) && Shown(tutor->parts().bpPanels[1]));
  EXPECT_TRUE(Shown(tutor->parts().bpRewardTip));
  EXPECT_TRUE(AtFront(tutor->parts().bpRewardTip));

  // The chest's opening marks the step as stored and raises the character button, but the tip on
  // that button waits for the rewards.
  Publish<shop::OnOpenChestEvent>(std::string("BattlePassChest"));
  EXPECT_EQ(Stored("FirstChestOpen"), 1);
  EXPECT_TRUE(AtFront(tutor->parts().charButton));

  Publish<shop::OnChestRewardsGotEvent>();
  EXPECT_TRUE(Shown(tutor->parts().blockScreenCharacter));
  EXPECT_TRUE(Shown(tutor->parts().charButtonTip));
  EXPECT_FALSE(Shown(tutor->parts().bpPanels[0]));
  EXPECT_FALSE(Shown(tutor->parts().bpRewardTip));
  EXPECT_FALSE(battlePassPanel->isShown()) << "the battle pass panel is hidden through its static action";

  Publish<items::CharacterButtonClickEvent>();
  EXPECT_EQ(Stored("TutorCharacterPanelOpened"), 1);
  // The grid's layout is switched off while the two blocking panels are up and comes back with the
  // item click.
  EXPECT_FALSE(tutor->parts().layoutGroup->enabled());
  EXPECT_EQ(tutor->parts().topPanel->transform().parent(), &tutor->parts().charPanelBg->transform());
  EXPECT_FALSE(Shown(tutor->parts().blockScreenCharacter));
  EXPECT_TRUE(Shown(tutor->parts().charBlockPanel));
  EXPECT_TRUE(Shown(tutor->parts().inventoryBlockPanel));

  // The click on an item is the only way on from here: it takes down both blocks, offers the equip
  // button and holds the close button back.
  Publish<items::OnItemSlotClick>(Slot("Sword").gameObject().GetComponent<items::ItemSlot>());
  EXPECT_EQ(Stored("TutorItemClicked"), 1);
  EXPECT_TRUE(tutor->parts().layoutGroup->enabled());
  EXPECT_FALSE(Shown(tutor->parts().inventoryBlockPanel));
  EXPECT_FALSE(Shown(tutor->parts().charBlockPanel));
  // The grid was built with the empty place first. Now an item has to lead and the empty place has
  // to be last.
  EXPECT_EQ(engine::Singleton<items::Inventory>::Get()->GetFirstItemTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(Slot("empty").GetSiblingIndex(), Slot("empty").parent()->childCount() - 1);
  EXPECT_TRUE(tutor->parts().equipButton->interactable());
  EXPECT_TRUE(Shown(tutor->parts().equipButtonTip));
  EXPECT_FALSE(tutor->parts().closeButton->interactable());
  // A second click in the same menu changes nothing.
  tutor->parts().layoutGroup->set_enabled(false);
  // The layout was switched off by hand just before. A handler that ran again would switch it back
  // on, which is how a repeated step would show.
  Publish<items::OnItemSlotClick>(Slot("Shield").gameObject().GetComponent<items::ItemSlot>());
  EXPECT_FALSE(tutor->parts().layoutGroup->enabled());
  tutor->parts().layoutGroup->set_enabled(true);

  Publish<items::OnItemEquipEvent>(items::OnItemEquipEventArgs{});
  // One equipped item is enough for this mark, although the player owns two.
  EXPECT_EQ(Stored("TutorAllItemsEquiped"), 1);
  EXPECT_TRUE(tutor->parts().closeButton->interactable());
  EXPECT_TRUE(Shown(tutor->parts().closeCharPanelBlock));
  EXPECT_TRUE(Shown(tutor->parts().closeInventoryTip));
  EXPECT_TRUE(AtFront(tutor->parts().closeInventoryTip));

  // Checked just before the close, to show that it is the closing of the character panel that
  // passes the tutorial, and not the equip.
  EXPECT_FALSE(backend::TutorialManager::IsPassed());
  Publish<items::CharacterPanelCloseEvent>();
  EXPECT_EQ(Stored("TutorCharacterPanelClosed"), 1);
  EXPECT_EQ(tutor->parts().playButton->transform().parent(), &tutor->parts().safeAreaPanel->transform());
  EXPECT_TRUE(AtFront(tutor->parts().playButton));
  EXPECT_TRUE(Shown(tutor->parts().playButtonBlock));
  EXPECT_FALSE(Shown(tutor->parts().closeInventoryTip));
  EXPECT_TRUE(Shown(tutor->parts().playButtonTip));
  EXPECT_TRUE(backend::TutorialManager::IsPassed());
  EXPECT_EQ(Stored("TutorialPassed"), 1);
  const auto& firebase = services::AnalyticsSdk::Get(services::AnalyticsSdkId::Firebase);
  EXPECT_EQ(firebase.Find("event", "end_tutorial").size(), 1u);
  // Either spelling of the event will do; the check fails only when both are missing.
  EXPECT_FALSE(firebase.Find("event", "TutorEnd").empty() && firebase.Find("event", "tutor_end").empty());

  // Starting the level still stores its mark although the tutorial already counts as passed, so
  // the handlers have to stay subscribed until then.
  Publish<run::OnStartLevel>();
  EXPECT_EQ(Stored("TutorPlayButtonClicked"), 1);
  // Six stages, in order and without repeats. Stage 14 belongs to the confirmed name, 16 to the
  // opened chest and 17 to the opened character panel.
  EXPECT_EQ(Stages(), (StageList{14, 15, 16, 17, 18, 19}));

  // The handlers keep acting within this menu; first-time stages are not reported again.
  Publish<items::CharacterButtonClickEvent>();
  Publish<items::OnItemEquipEvent>(items::OnItemEquipEventArgs{});
  Publish<items::CharacterPanelCloseEvent>();
  // Of the three repeated events only one reports again, adding a single 19; 17 does not come
  // back, and the end of the tutorial is not sent twice.
  EXPECT_EQ(Stages(), (StageList{14, 15, 16, 17, 18, 19, 19}));
  EXPECT_EQ(firebase.Find("event", "end_tutorial").size(), 1u);
}

// One earlier state of the account and what the name step must do with it. prefs and
// battlePassButton go into Build; the other fields are expectations.
struct ResumeCase {
  const char* name;
  Json prefs;
  bool battlePassButton;
  bool nameAsked;
  StageList stages;
  const char* chestOpened;  // by the tutorial; empty: none
  bool charButtonTip;
  bool blockScreenBPButton;
};
// Test listings show the case's name, not its bytes.
void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

// Takes the whole menu setup from the fixture above and adds the case as a parameter.
class MainMenuTutorResumeTest : public MainMenuTutorManagerTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(MainMenuTutorResumeTest, NameStepResumesFromTheStoredSteps) {
  const ResumeCase& c = GetParam();
  Build(c.prefs, c.battlePassButton);
  int nameAsked = 0;
  std::string chestOpened;
  auto& bus = core::GlobalEventManager::Get();
  // Both listeners are registered after Build and before the offers check, which sets the tutorial
  // going.
  bus.GetEvent<social::OnMainMenuTutorialStartEvent>().Subscribe(
      core::EventHandler<core::Untyped>::Bind(&nameAsked, [&nameAsked] { ++nameAsked; }));
  bus.GetEvent<shop::OnOpenChestEvent>().Subscribe(core::EventHandler<std::string>::Bind(
      &chestOpened, [&chestOpened](const std::string& chest) { chestOpened = chest; }));
  Publish<offers::OnPopUpOffersCheckEvent>();
  // Enough frames for the short delay before the name is asked, so a count of zero means that it
  // was not asked at all.
  world.RunFor(0.1);
  // When the name is expected, the count must be exactly one.
  EXPECT_EQ(nameAsked == 1, c.nameAsked);
  // The name is confirmed only if it was asked for. With a stored name the tutorial has to move on
  // by itself.
  if (nameAsked > 0) Publish<social::ConfirmNameEvent>(std::string("Bob"));
  EXPECT_EQ(Stages(), c.stages);
  EXPECT_EQ(chestOpened, c.chestOpened);
  EXPECT_EQ(Shown(tutor->parts().charButtonTip), c.charButtonTip);
  EXPECT_EQ(Shown(tutor->parts().blockScreenBPButton), c.blockScreenBPButton);
  // Without the battle pass block the chest step is already behind the player, so the character
  // button has to be in front.
  if (!c.blockScreenBPButton) {
    EXPECT_TRUE(AtFront(tutor->parts().charButton));
  }
}

// With name and chest both stored, no stage is reported and the character tip appears at once.
// With only the name, 14 is reported and the battle pass button is pointed out. With nothing
// stored and no battle pass button, the confirmed name leads straight to opening "TutorChest",
// hence 14 and 16; its rewards have not arrived, so there is no tip yet.
INSTANTIATE_TEST_SUITE_P(
    Resume, MainMenuTutorResumeTest,
    ::testing::Values(
        ResumeCase{"ChestOpenedInAnEarlierLaunch", {{"NicknameChangedTutorial", 1}, {"FirstChestOpen", 1}}, true, false,
                   {}, "", true, false},
        ResumeCase{"NameGivenChestNotOpened", {{"NicknameChangedTutorial", 1}}, true, false, {14}, "", false, true},
        ResumeCase{"NoBattlePassButtonOpensTheTutorialChest", Json::object(), false, true, {14, 16}, "TutorChest", false,
                   false}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

// An unnamed chest is no chest: opening it would pass the chest step with nothing opened.
TEST_F(MainMenuTutorManagerTest, WithoutATutorialChestTheChestStepIsSkippedWithAnError) {
  // No battle pass button and no chest name: neither of the two ways to a first chest is left.
  Build(Json::object(), false, "");
  int chestOpens = 0;
  core::GlobalEventManager::Get().GetEvent<shop::OnOpenChestEvent>().Subscribe(
      core::EventHandler<std::string>::Bind(&chestOpens, [&chestOpens](const std::string&) { ++chestOpens; }));
  std::vector<std::string> errors;
  // Only errors are kept, so other log lines cannot upset the exact comparison below. The listener
  // writes to a local vector and has to be removed before that vector goes away.
  const std::uint64_t listener = engine::Log::AddListener([&errors](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
  });
  Publish<social::ConfirmNameEvent>(std::string("Bob"));
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(chestOpens, 0);
  EXPECT_FALSE(NetworkPrefs::HasKey("FirstChestOpen"));
  // The name still counts as a finished stage; stage 16 must not be reported for a chest that was
  // not opened.
  EXPECT_EQ(Stages(), (StageList{14}));
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "MainMenuTutorManager: no tutorial chest is set; the chest step is skipped"}));
}

// An item upgraded in an earlier launch means that the player has been in this window before, so
// opening it leads straight to the tip for closing it.
TEST_F(MainMenuTutorManagerTest, StoredUpgradeSkipsTheItemClick) {
  Build({{"NicknameChangedTutorial", 1}, {"FirstChestOpen", 1}, {"TutorItemUpgrade", 1}});
  Publish<items::CharacterButtonClickEvent>();
  EXPECT_TRUE(tutor->parts().layoutGroup->enabled());
  EXPECT_FALSE(Shown(tutor->parts().inventoryBlockPanel));
  EXPECT_FALSE(Shown(tutor->parts().charBlockPanel));
  EXPECT_TRUE(Shown(tutor->parts().closeInventoryTip));
  // The click comes after its step was skipped, so it must neither store its mark nor report a
  // stage.
  Publish<items::OnItemSlotClick>(Slot("Sword").gameObject().GetComponent<items::ItemSlot>());
  EXPECT_FALSE(NetworkPrefs::HasKey("TutorItemClicked"));
  EXPECT_EQ(Stages(), (StageList{17, 19}));
}

// With nothing in the list the item block would leave no way out of the window.
TEST_F(MainMenuTutorManagerTest, EmptyListRaisesTheCloseButtonWithoutAnEquip) {
  // Has to come before Build, which makes the tiles from this list.
  ownedItems.clear();
  Build({{"NicknameChangedTutorial", 1}, {"FirstChestOpen", 1}});
  Publish<items::CharacterButtonClickEvent>();
  // With no tile to click, the two blocks could not be lifted, so they must not appear and the
  // layout stays on.
  EXPECT_FALSE(Shown(tutor->parts().charBlockPanel));
  EXPECT_FALSE(Shown(tutor->parts().inventoryBlockPanel));
  EXPECT_TRUE(tutor->parts().layoutGroup->enabled());
  EXPECT_TRUE(Shown(tutor->parts().closeCharPanelBlock));
  EXPECT_TRUE(Shown(tutor->parts().closeInventoryTip));
  EXPECT_TRUE(AtFront(tutor->parts().closeInventoryTip));
  EXPECT_TRUE(tutor->parts().closeButton->interactable());
  // The close button is free although nothing was equipped, and the equip step must not be
  // recorded as done.
  EXPECT_FALSE(NetworkPrefs::HasKey("TutorAllItemsEquiped"));
  EXPECT_EQ(Stages(), (StageList{17}));
  // Closing the panel still passes the tutorial, so an empty inventory does not hold the player in
  // it.
  Publish<items::CharacterPanelCloseEvent>();
  EXPECT_TRUE(backend::TutorialManager::IsPassed());
}

TEST_F(MainMenuTutorManagerTest, ItemUpgradeIsStoredAndOffersTheEquipButton) {
  Build();
  // Shown by hand first, because Build hides it and its removal could not be seen otherwise.
  tutor->parts().itemUpgradeTip->SetActive(true);
  // The upgrade is reported by a direct call to the manager and not through an event like the
  // other steps.
  tutor->OnItemUpgrade(Slot("Sword").gameObject().GetComponent<items::ItemSlot>());
  EXPECT_EQ(Stored("TutorItemUpgrade"), 1);
  EXPECT_FALSE(Shown(tutor->parts().itemUpgradeTip));
  EXPECT_TRUE(tutor->parts().equipButton->interactable());
  EXPECT_TRUE(Shown(tutor->parts().equipButtonTip));
}

// At the first check 0.6 s have passed since the first tokens but only 0.3 s since the second, so
// a wait that was not restarted would already show the tip. A further 0.25 s brings the second
// wait to 0.55 s, past its half second.
TEST_F(MainMenuTutorManagerTest, ChestTipWaitsHalfASecondAfterTheLastTokensAndNotPastTheChest) {
  Build();
  Publish<shop::TokenAnimationEndEvent>();
  world.RunFor(0.3);
  Publish<shop::TokenAnimationEndEvent>();
  world.RunFor(0.3);
  EXPECT_FALSE(Shown(tutor->parts().bpButtonTip)) << "the second arrival restarts the wait";
  world.RunFor(0.25);
  EXPECT_TRUE(Shown(tutor->parts().bpButtonTip));

  // Hidden again so that the second half starts clean and can tell whether the tip returns.
  tutor->parts().bpButtonTip->SetActive(false);
  Publish<shop::TokenAnimationEndEvent>();
  world.RunFor(0.2);
  Publish<shop::OnOpenChestEvent>(std::string("Chest"));
  // 0.7 s after the tokens the wait would be over, but the chest opened at 0.2 s has cancelled it.
  world.RunFor(0.5);
  EXPECT_FALSE(Shown(tutor->parts().bpButtonTip));
}

// The bus outlives the menu, so a handler left behind would be called on a destroyed object.
TEST_F(MainMenuTutorManagerTest, DestroyedTutorialUnsubscribes) {
  Build();
  engine::Destroy(tutor->gameObject());
  // The destruction gets a frame to take effect before the counts are read.
  world.Step();
  // Nothing else in this test listens to these two events, so the count has to fall to zero. They
  // stand for the start and the end of the sequence.
  EXPECT_EQ(core::GlobalEventManager::Get().GetEvent<social::ConfirmNameEvent>().subscriberCount(), 0u);
  EXPECT_EQ(core::GlobalEventManager::Get().GetEvent<run::OnStartLevel>().subscriberCount(), 0u);
}

}  // namespace
