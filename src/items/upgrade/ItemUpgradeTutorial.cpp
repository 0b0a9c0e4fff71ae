/*
 * Runs the upgrade tour as a small state machine driven by game events. stepNumber_ names the
 * action being waited for; each handler checks it with At, hides its own step and shows the next,
 * which sets the new number. The path is 0, 1, 2, 3, 4 and back to -1, with a short cut from 2 to
 * the end when there is nothing to feed. The run state is shared through Statics, so other code
 * can ask isRun without an instance, while the stored flag lives in NetworkPrefs. SetSceneParts
 * has to supply the menu's controls before a step can raise them.
 */
#include "src/items/upgrade/ItemUpgradeTutorial.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemsController.h"
#include "src/items/info/ItemInfoEvents.h"
#include "src/items/upgrade/ItemUpgradeEvents.h"
#include "src/ui/TopPanel.h"

namespace items {

namespace {

void TourShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

void TourLast(engine::Transform* transform) {
  if (transform) transform->SetAsLastSibling();
}

// The references may be empty, as when SetSceneParts has not run or a layout lacks the widget; the
// helpers then do nothing and the steps still advance.
void TourLast(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* go = object.get()) go->transform().SetAsLastSibling();
}

// A block screen and its tip stand beside the controls they leave open, so that raising those
// controls in their parent's order draws them above the block.
void TourBeside(const engine::Ref<engine::GameObject>& object, const engine::Transform* control) {
  engine::GameObject* go = object.get();
  if (go && control && control->parent()) go->transform().SetParent(control->parent(), false);
}

}  // namespace

ItemUpgradeTutorial::State& ItemUpgradeTutorial::Statics() { return engine::ClientStatic<State>(); }
bool ItemUpgradeTutorial::isRun() { return Statics().isRun; }
// This is the cached value, while IsShowed with a capital reads the stored flag. During the tour
// they differ: the stored flag is already 1, but the cached one turns true only in ShowSixStep.
bool ItemUpgradeTutorial::isShowed() { return Statics().isShowed; }
bool ItemUpgradeTutorial::IsShowed() { return backend::NetworkPrefs::GetInt(kShowedKey) == 1; }
void ItemUpgradeTutorial::SetAsShowed() { backend::NetworkPrefs::SetInt(kShowedKey, 1); }

void ItemUpgradeTutorial::BindWidgets(engine::WidgetTable& t) {
  t.Widget("mainMenuBlockScreen", &ItemUpgradeTutorial::mainMenuBlockScreen_);
  t.Widget("characterButtonGlow", &ItemUpgradeTutorial::characterButtonGlow_);
  t.Widget("stepOneTip", &ItemUpgradeTutorial::stepOneTip_);
  t.Widget("characterBlockScreen", &ItemUpgradeTutorial::characterBlockScreen_);
  t.Widget("stepTwoTip", &ItemUpgradeTutorial::stepTwoTip_);
  t.Widget("itemInfoBlockScreen", &ItemUpgradeTutorial::itemInfoBlockScreen_);
  t.Widget("stepThreeTip", &ItemUpgradeTutorial::stepThreeTip_);
  t.Widget("stepFiveTip", &ItemUpgradeTutorial::stepFiveTip_);
  t.Widget("stepSixTip", &ItemUpgradeTutorial::stepSixTip_);
  t.Click("stepSixTip/closeButton", &ItemUpgradeTutorial::OnSixStepClose);
}

// The tips of the last two steps are not moved, as they have no control to be raised beside.
void ItemUpgradeTutorial::SetSceneParts(const SceneParts& parts) {
  leftMenu_ = parts.leftMenu;
  characterButton_ = parts.characterButton;
  characterSlotsTransform_ = parts.characterSlotsTransform;
  upgradeButton_ = parts.upgradeButton;
  itemUpgradeCloseButton_ = parts.itemUpgradeCloseButton;
  TourBeside(mainMenuBlockScreen_, parts.leftMenu);
  TourBeside(stepOneTip_, parts.leftMenu);
  TourBeside(characterButtonGlow_, parts.characterButton);
  TourBeside(characterBlockScreen_, parts.characterSlotsTransform);
  TourBeside(stepTwoTip_, parts.characterSlotsTransform);
  TourBeside(itemInfoBlockScreen_, parts.upgradeButton);
  TourBeside(stepThreeTip_, parts.upgradeButton);
}

void ItemUpgradeTutorial::Awake() {
  stepNumber_ = -1;
  Statics().isShowed = IsShowed();
  // An account that has had the tour gets no subscriptions, so none of the handlers below run for
  // it.
  if (Statics().isShowed) {
    gameObject().SetActive(false);
    return;
  }
  subs_.Add<OnItemUpgradeEvent>(this, &ItemUpgradeTutorial::OnItemUpgrade);
  subs_.Add<OnItemBreakdownSlotClick>(this, &ItemUpgradeTutorial::OnBreakDownSlotClick);
  subs_.Add<OnItemUpgradeClickEvent>(this, &ItemUpgradeTutorial::OnItemUpgradeClick);
  subs_.Add<OnItemSlotClick>(this, &ItemUpgradeTutorial::OnItemClick);
  subs_.Add<CharacterButtonClickEvent>(this, &ItemUpgradeTutorial::OnCharacterButtonClicked);
}

void ItemUpgradeTutorial::StartTutorial() {
  // Written before anything is shown, so leaving halfway still counts as having had the tour.
  SetAsShowed();
  if (ItemsController* store = ItemsController::Get(); store && !store->IsWeaponEquiped()) {
    // With two or more weapons, equipping one leaves another to feed in step 3. With one or none,
    // equipping the first would leave nothing, so the store is asked to add a weapon.
    if (store->GetWeaponsCount() > 1) {
      store->EquipFirstWeapon();
    } else {
      store->AddAndEquipWeapon();
    }
  }
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->Hide();
  // At needs isRun as well as the step number, so no handler advances before this is set.
  Statics().isRun = true;
  ShowFirstStep();
}

void ItemUpgradeTutorial::ShowFirstStep() {
  TourLast(leftMenu_.get());
  TourLast(characterButton_.get());
  TourLast(mainMenuBlockScreen_);
  TourLast(stepOneTip_);
  TourShown(mainMenuBlockScreen_, true);
  TourShown(characterButtonGlow_, true);
  TourShown(stepOneTip_, true);
  stepNumber_ = 0;
}

void ItemUpgradeTutorial::HideFirstStep() {
  TourLast(leftMenu_.get());
  TourLast(characterButton_.get());
  TourShown(mainMenuBlockScreen_, false);
  TourShown(characterButtonGlow_, false);
  TourShown(stepOneTip_, false);
}

void ItemUpgradeTutorial::OnCharacterButtonClicked() {
  // The first hero window of an account that has not had the tour, once the upgrade is offered
  // (the item information shows its upgrade button after the main tutorial): this opening is the
  // first step's action.
  // The store is asked again: the menu may have been built before the account's flags loaded.
  if (!Statics().isRun && !Statics().isShowed && !IsShowed() && backend::TutorialManager::IsPassed()) StartTutorial();
  // When the tour has just started above, stepNumber_ is already 0, so the same click passes this
  // check and goes straight on to the second step. The first step's tip is therefore shown and
  // hidden within one call.
  if (!At(0)) return;
  HideFirstStep();
  ShowSecondStep();
}

// Searches the live slots at the time of the call, so it finds the weapon that StartTutorial may
// just have equipped. Returns null if no slot shows it yet, and the second step then simply raises
// nothing.
ItemSlot* ItemUpgradeTutorial::WeaponSlot() const {
  for (ItemSlot* slot : engine::FindObjectsOfType<ItemSlot>()) {
    if (slot->IsEquiped() && slot->GetItem() && slot->GetItem()->itemType == core::ItemType::weapon) return slot;
  }
  return nullptr;
}

void ItemUpgradeTutorial::ShowSecondStep() {
  // The order of these calls matters: among children of one parent, each call puts its object
  // above those raised before it. The block screen must go over the slots, and the weapon and the
  // tip come after it.
  TourLast(characterSlotsTransform_.get());
  TourLast(characterBlockScreen_);
  if (ItemSlot* weapon = WeaponSlot()) weapon->transform().SetAsLastSibling();
  TourLast(stepTwoTip_);
  TourShown(characterBlockScreen_, true);
  TourShown(stepTwoTip_, true);
  stepNumber_ = 1;
}

void ItemUpgradeTutorial::HideSecondStep() {
  TourShown(characterBlockScreen_, false);
  TourShown(stepTwoTip_, false);
}

// Does not look at which slot was clicked; the block screen is what narrows the choice. The item
// is taken later from the ID that OnItemUpgradeClick receives.
void ItemUpgradeTutorial::OnItemClick(ItemSlot* /*slot*/) {
  if (!At(1)) return;
  HideSecondStep();
  ShowThirdStep();
}

void ItemUpgradeTutorial::ShowThirdStep() {
  // Block, button and tip share the button's parent after SetSceneParts, so they end up stacked in
  // this order, with the button above the block.
  TourLast(itemInfoBlockScreen_);
  TourLast(upgradeButton_.get());
  TourLast(stepThreeTip_);
  TourShown(itemInfoBlockScreen_, true);
  TourShown(stepThreeTip_, true);
  stepNumber_ = 2;
}

void ItemUpgradeTutorial::HideThirdStep() {
  TourShown(itemInfoBlockScreen_, false);
  TourShown(stepThreeTip_, false);
}

void ItemUpgradeTutorial::OnItemUpgradeClick(int itemID) {
  if (!At(2)) return;
  HideThirdStep();
  ShowFourthStep(itemID);
}

void ItemUpgradeTutorial::ShowFourthStep(int upgradedID) {
  // With nothing to feed (the upgrade list offers only unequipped other items) the upgrade screen
  // must stay closable: the tour ends here.
  const ItemsController* store = ItemsController::Get();
  // Uses the same test as the tour branch of ItemsBreakdownList::SpawnSlots, which ignores the
  // item type; keep the two in step, or the tour could wait for a tile that is not there. No store
  // counts as nothing to feed.
  const bool feedable = store && std::any_of(store->GetAllItemsData().begin(), store->GetAllItemsData().end(),
                                             [upgradedID](const auto& data) {
                                               return data->id != upgradedID && data->equipedSlot == -1;
                                             });
  if (!feedable) {
    ShowSixStep();
    return;
  }
  // Keeps the player on the upgrade screen until the upgrade is made. ShowSixStep brings the
  // button back, so every way out of steps 3 and 4 has to pass through it.
  TourShown(itemUpgradeCloseButton_, false);
  stepNumber_ = 3;
}

void ItemUpgradeTutorial::OnBreakDownSlotClick(int /*experience*/) {
  // Only the first tile click moves the tour on; later ones arrive in step 4 and are ignored.
  if (!At(3)) return;
  ShowFifthStep();
}

void ItemUpgradeTutorial::ShowFifthStep() {
  TourShown(stepFiveTip_, true);
  stepNumber_ = 4;
}

void ItemUpgradeTutorial::OnItemUpgrade() {
  if (!At(4)) {
    // An upgrade made outside the tour: the tour is not needed any more.
    Statics().isShowed = true;
    // The stored flag is read first so that repeated upgrades do not write it again.
    if (!IsShowed()) SetAsShowed();
    return;
  }
  TourShown(stepFiveTip_, false);
  ShowSixStep();
}

// The single end of the tour, reached after the upgrade or from ShowFourthStep. It undoes what the
// tour hid, the top panel and the close button, and puts the state back to idle.
void ItemUpgradeTutorial::ShowSixStep() {
  TourShown(stepSixTip_, true);
  TourShown(itemUpgradeCloseButton_, true);
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->Show();
  Statics().isShowed = true;
  Statics().isRun = false;
  stepNumber_ = -1;
}

void ItemUpgradeTutorial::OnSixStepClose() { TourShown(stepSixTip_, false); }

}  // namespace items
