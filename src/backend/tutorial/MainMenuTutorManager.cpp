/*
 * Guides the player through the main menu by answering events with changes to what is shown,
 * raised or clickable. Awake subscribes the handlers, the offers check starts the sequence, and
 * from there the handlers prepare the screen for the control whose event comes next. Two kinds of
 * progress are kept: flags in NetworkPrefs, which let a returning player re-enter at a later
 * point, and itemClicked_, which lasts as long as the component. Some handlers are also called
 * directly when a step is already stored, so they must work without their event.
 */
#include "src/backend/tutorial/MainMenuTutorManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/Inventory.h"
#include "src/items/ItemEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/run/GameStartEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/social/NameEntryEvents.h"

namespace backend {
namespace {
constexpr const char* kNicknameChangedTutorial = "NicknameChangedTutorial";
constexpr const char* kFirstChestOpen = "FirstChestOpen";
constexpr const char* kTutorCharacterPanelOpened = "TutorCharacterPanelOpened";
constexpr const char* kTutorItemClicked = "TutorItemClicked";
constexpr const char* kTutorItemUpgrade = "TutorItemUpgrade";
constexpr const char* kTutorAllItemsEquiped = "TutorAllItemsEquiped";
constexpr const char* kTutorCharacterPanelClosed = "TutorCharacterPanelClosed";
constexpr const char* kTutorPlayButtonClicked = "TutorPlayButtonClicked";

bool MenuStepDone(const char* key) { return NetworkPrefs::GetInt(key) != 0; }
// Stores a step the first time; true when it was the first time.
bool MarkMenuStep(const char* key) {
  if (MenuStepDone(key)) return false;
  NetworkPrefs::SetInt(key, 1);
  return true;
}

// A reference that yields null is skipped, so a menu lacking some part still runs the rest of the
// step.
void ShowPart(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* object = go.get()) object->SetActive(shown);
}
// The last place among its siblings: drawn above them and taking touches first.
void ToFront(engine::Transform* t) {
  if (t) t->SetAsLastSibling();
}
void ToFront(const engine::Ref<engine::GameObject>& go) {
  if (engine::GameObject* object = go.get()) ToFront(&object->transform());
}
void MoveUnder(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::GameObject>& parent) {
  if (go && parent) go->transform().SetParent(&parent->transform());
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (engine::Button* b = button.get()) b->set_interactable(interactable);
}
void SetLayoutEnabled(const engine::Ref<engine::LayoutGroup>& layout, bool enabled) {
  if (engine::LayoutGroup* l = layout.get()) l->set_enabled(enabled);
}
void MenuStage(int stage) { GameAnalytics::SendTutorialStageToDevToDev(stage); }
}  // namespace

void MainMenuTutorManager::Awake() {
  if (TutorialManager::IsPassed()) {
    gameObject().SetActive(false);
    return;
  }
  subs_.Add<offers::OnPopUpOffersCheckEvent>(this, &MainMenuTutorManager::OnOffersCheck);
  subs_.Add<social::ConfirmNameEvent>(this, &MainMenuTutorManager::OnNameEntered);
  subs_.Add<progression::OnOpenBattlePassPanelClickEvent>(this, &MainMenuTutorManager::OnBattlePassButtonClick);
  subs_.Add<shop::TokenAnimationEndEvent>(this, &MainMenuTutorManager::OnTokensGet);
  subs_.Add<shop::OnOpenChestEvent>(this, &MainMenuTutorManager::OnChestOpen);
  subs_.Add<shop::OnChestRewardsGotEvent>(this, &MainMenuTutorManager::OnChestPanelClose);
  subs_.Add<items::CharacterButtonClickEvent>(this, &MainMenuTutorManager::OnCharacterClick);
  subs_.Add<items::OnItemSlotClick>(this, &MainMenuTutorManager::ItemSlotClick);
  subs_.Add<items::OnItemEquipEvent>(this, &MainMenuTutorManager::OnItemEquip);
  subs_.Add<items::CharacterPanelCloseEvent>(this, &MainMenuTutorManager::OnCharPanelClose);
  subs_.Add<run::OnStartLevel>(this, &MainMenuTutorManager::OnLevelStart);
}

void MainMenuTutorManager::OnOffersCheck() { StartCoroutine(WaitAndStartTutorial()); }

// Starts two frames after the offers check, outside that event's own publishing. A stored name
// step goes straight to what follows the name; otherwise the published event opens the sequence
// and ConfirmNameEvent later brings control to OnNameEntered.
engine::Routine MainMenuTutorManager::WaitAndStartTutorial() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (MenuStepDone(kNicknameChangedTutorial)) {
    OnNameEntered();
  } else {
    core::GlobalEventManager::Get().GetEvent<social::OnMainMenuTutorialStartEvent>().Publish();
  }
}

void MainMenuTutorManager::OnNameEntered() {
  // With the first chest already opened, the battle pass part is passed over: the panels are
  // stacked and OnChestPanelClose runs as if the rewards had just been taken.
  if (MenuStepDone(kFirstChestOpen)) {
    MoveUnder(parts_.topPanel, parts_.worldBg);
    ToFront(parts_.chestsPanel);
    ToFront(parts_.leftPanel);
    ToFront(parts_.charButton);
    OnChestPanelClose();
    return;
  }
  MenuStage(14);
  if (parts_.battlepassButton && parts_.battlepassButton->activeInHierarchy()) {
    MoveUnder(parts_.topPanel, parts_.worldBg);
    ShowPart(parts_.blockScreenBPButton, true);
  } else if (parts_.tutorChest.empty()) {
    // No chest to open: an empty name would reach the chest opening as a chest.
    engine::Log::Error("MainMenuTutorManager: no tutorial chest is set; the chest step is skipped");
  } else {
    // Awake subscribes to this same event, so publishing it brings control to OnChestOpen, which
    // stores the step.
    core::GlobalEventManager::Get().GetEvent<shop::OnOpenChestEvent>().Publish(parts_.tutorChest);
  }
}

void MainMenuTutorManager::OnTokensGet() {
  // Another token animation restarts the half-second wait, so at most one tip routine is pending.
  StopChestTip();
  chestTip_ = StartCoroutine(WaitAndShowChestTip());
}

engine::Routine MainMenuTutorManager::WaitAndShowChestTip() {
  co_await engine::WaitForSeconds{0.5f};
  chestTip_ = {};
  // A chest opened in an earlier session needs no tip; a first chest opened during the wait has
  // already cancelled this routine through StopChestTip.
  if (!MenuStepDone(kFirstChestOpen)) ShowPart(parts_.bpButtonTip, true);
}

void MainMenuTutorManager::StopChestTip() {
  if (chestTip_) StopCoroutine(chestTip_);
  chestTip_ = {};
}

void MainMenuTutorManager::OnBattlePassButtonClick() {
  MenuStage(15);
  ShowPart(parts_.blockScreenBPButton, false);
  ShowPart(parts_.bpButtonTip, false);
  for (const auto& panel : parts_.bpPanels) ShowPart(panel, true);
  ToFront(parts_.bpRewardTip);
  ShowPart(parts_.bpRewardTip, true);
}

void MainMenuTutorManager::OnChestOpen() {
  if (!MarkMenuStep(kFirstChestOpen)) return;
  MenuStage(16);
  ShowPart(parts_.blockScreenBPButton, false);
  ToFront(parts_.leftPanel);
  ToFront(parts_.charButton);
  StopChestTip();
}

// Runs after the rewards event and also straight from OnNameEntered in a resumed session, hence
// the test that a battle pass panel exists before it is hidden.
void MainMenuTutorManager::OnChestPanelClose() {
  ShowPart(parts_.blockScreenCharacter, true);
  ShowPart(parts_.charButtonTip, true);
  for (const auto& panel : parts_.bpPanels) ShowPart(panel, false);
  if (progression::BattlePassPanel* panel = engine::Singleton<progression::BattlePassPanel>::Get()) panel->Hide();
  ShowPart(parts_.bpRewardTip, false);
  ShowPart(parts_.bpButtonTip, false);
}

void MainMenuTutorManager::OnCharacterClick() {
  if (MarkMenuStep(kTutorCharacterPanelOpened)) MenuStage(17);
  ShowPart(parts_.charButtonTip, false);
  // The group is off while the list's children are reordered below. Each way out has to see it
  // turned on again: the two early returns do it themselves, the usual path leaves it to
  // ItemSlotClick.
  SetLayoutEnabled(parts_.layoutGroup, false);
  MoveUnder(parts_.topPanel, parts_.charPanelBg);
  ShowPart(parts_.blockScreenCharacter, false);
  ToFront(parts_.inventoryPanel);
  ToFront(parts_.charBlockPanel);
  ShowPart(parts_.charBlockPanel, true);
  // A stored upgrade leads straight to the closing step instead of the item lesson, and
  // ItemSlotClick ignores clicks from then on.
  if (MenuStepDone(kTutorItemUpgrade)) {
    SetLayoutEnabled(parts_.layoutGroup, true);
    OnItemEquip();
    return;
  }
  items::Inventory* inventory = engine::Singleton<items::Inventory>::Get();
  if (!inventory || !inventory->GetFirstItemTransform()) {
    // Nothing to look at or equip: the block would hold the player in the window for good.
    engine::Log::Warning("MainMenuTutorManager: the hero window's list is empty; its close button is raised");
    SetLayoutEnabled(parts_.layoutGroup, true);
    RaiseTheCloseButton();
    return;
  }
  if (parts_.inventoryBlockPanel) parts_.inventoryBlockPanel->transform().SetSiblingIndex(inventory->GetLastItemSibling());
  if (engine::Transform* first = inventory->GetFirstItemTransform(); first && parts_.charBlockPanel) {
    // One place after the block panel, so that the first item lies above it: with the block at
    // index 7 the item asks for 8.
    first->SetSiblingIndex(parts_.charBlockPanel->transform().GetSiblingIndex() + 1);
  }
  ShowPart(parts_.inventoryBlockPanel, true);
}

void MainMenuTutorManager::ItemSlotClick() {
  // itemClicked_ is separate from the stored click: a player who clicked an item in an earlier
  // session but has no stored upgrade still gets the equip tip, without a second stage 18.
  if (itemClicked_ || MenuStepDone(kTutorItemUpgrade)) return;
  if (MarkMenuStep(kTutorItemClicked)) MenuStage(18);
  itemClicked_ = true;
  SetLayoutEnabled(parts_.layoutGroup, true);
  ShowPart(parts_.inventoryBlockPanel, false);
  ShowPart(parts_.charBlockPanel, false);
  ToFront(parts_.characterPanel);
  if (items::Inventory* inventory = engine::Singleton<items::Inventory>::Get()) {
    if (engine::Transform* first = inventory->GetFirstItemTransform()) first->SetAsFirstSibling();
  }
  ToFront(items::Inventory::nextSlot().get());
  for (const auto& slot : items::Inventory::emptySlots()) ToFront(slot.get());
  SetInteractable(parts_.equipButton, true);
  ShowPart(parts_.equipButtonTip, true);
  // The window cannot be closed by this button until RaiseTheCloseButton turns it on again.
  SetInteractable(parts_.closeButton, false);
}

void MainMenuTutorManager::OnItemUpgrade(items::ItemSlot* /*slot*/) {
  MarkMenuStep(kTutorItemUpgrade);
  ShowPart(parts_.itemUpgradeTip, false);
  ShowPart(parts_.itemLvlGlow, false);
  SetInteractable(parts_.equipButton, true);
  ShowPart(parts_.equipButtonTip, true);
}

// Also called by OnCharacterClick when the upgrade is stored, so it must not assume that an item
// has just been put on.
void MainMenuTutorManager::OnItemEquip() {
  MarkMenuStep(kTutorAllItemsEquiped);
  RaiseTheCloseButton();
  MenuStage(19);
}

void MainMenuTutorManager::RaiseTheCloseButton() {
  ToFront(parts_.inventoryPanel);
  ShowPart(parts_.equipOtherItemsTip, false);
  SetInteractable(parts_.closeButton, true);
  ShowPart(parts_.closeCharPanelBlock, true);
  // The order matters: the block goes up first, then the button and the tip, so that those two end
  // above it. Raised last, the block would cover the button it has to leave free.
  ToFront(parts_.closeCharPanelBlock);
  ToFront(parts_.closeCharPanelButton);
  ToFront(parts_.closeInventoryTip);
  ShowPart(parts_.closeInventoryTip, true);
  ShowPart(parts_.charBlockPanel, false);
}

void MainMenuTutorManager::OnCharPanelClose() {
  // The end-of-tutorial reports hang on the first closing, while the play button's block and tip
  // are set up at each one.
  if (MarkMenuStep(kTutorCharacterPanelClosed)) {
    GameAnalytics::SendEvent("TutorEnd", "tutor_end", false);
    GameAnalytics::SendEndTutorialToDevToDev();
  }
  ToFront(parts_.playButtonBlock);
  MoveUnder(parts_.playButton, parts_.safeAreaPanel);
  ToFront(parts_.playButton);
  ShowPart(parts_.playButtonBlock, true);
  ShowPart(parts_.closeInventoryTip, false);
  ShowPart(parts_.playButtonTip, true);
  // The next Awake will now switch the guide off. This component keeps its subscriptions, which
  // lets OnLevelStart still record the play step.
  TutorialManager::SetAsPassed();
}

void MainMenuTutorManager::OnLevelStart() { MarkMenuStep(kTutorPlayButtonClicked); }

}  // namespace backend
