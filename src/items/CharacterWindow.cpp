/*
 * Opens and closes the hero window, keeps the notification badges on it and on its menu button
 * current, and signals when the hero model may be turned. The parts do not call each other but
 * meet through global events. CharacterButtonClickEvent shows the window and clears the button's
 * attention mark, and CharacterPanelCloseEvent makes the button count new items again. Badge
 * states are read anew from the roster and the owned-items store on each refresh.
 */
#include "src/items/CharacterWindow.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/CharacterWindowEvents.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemSlotEvents.h"
#include "src/items/ItemsController.h"
#include "src/ui/menu/MainMenuScreensManager.h"

namespace items {
namespace {

// A badge missing from the layout is skipped, so callers need not check for it.
void ShowBadge(const engine::Ref<engine::GameObject>& badge, bool shown) {
  if (engine::GameObject* object = badge.get()) object->SetActive(shown);
}

// New heroes and hero perks that can be raised, as the roster counts them.
void ShowHeroBadges(const engine::Ref<engine::GameObject>& newHero, const engine::Ref<engine::GameObject>& perk) {
  // Without a roster both badges are turned off rather than left as they were.
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  ShowBadge(newHero, roster && roster->GetNewHeroesCount() > 0);
  ShowBadge(perk, roster && roster->GetHeroesPerksUpgradeCount() > 0);
}

}  // namespace

void CharacterWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &CharacterWindow::canvasGroup_);
  t.Click("Frame/closeButton", &CharacterWindow::OnCloseClick);
  t.Click("Frame/changeHeroButton", &CharacterWindow::OnChangeHeroClick);
  t.Click("Frame/heroInfoButton", &CharacterWindow::OnHeroInfoClick);
  t.Widget("Frame/changeHeroButton/newHeroNotification", &CharacterWindow::newHeroNotification_);
  t.Widget("Frame/heroInfoButton/canUpgradeHeroPerkNotification", &CharacterWindow::canUpgradeHeroPerkNotification_);
}

void CharacterWindow::Awake() {
  // The canvas group is used unchecked here and in the methods below, so the widgets must be bound
  // before Awake runs. Hiding goes through the group and the subscriptions stay in place, which
  // lets a later click event show the window.
  canvasGroup_->SetShown(false);
  subs_.Add<CharacterButtonClickEvent>(this, &CharacterWindow::Show);
  subs_.Add<heroes::OnHeroesDataUpdateEvent>(this, &CharacterWindow::RefreshBadges);
}

bool CharacterWindow::isShown() const { return canvasGroup_->shown(); }

void CharacterWindow::Show() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("openWindow");
  // Brings the badges up to date before the window becomes visible.
  RefreshBadges();
  canvasGroup_->SetShown(true);
  // Each registration here is undone in Hide; skipping either half would leave the screens manager
  // out of step with what is shown.
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

// Publishes nothing: code that calls this directly does not trigger the button's recount, which
// hangs on the event sent by OnCloseClick.
void CharacterWindow::Hide() {
  canvasGroup_->SetShown(false);
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

void CharacterWindow::OnCloseClick() {
  // Hidden before the event goes out, so listeners that ask isShown already find the window
  // closed.
  Hide();
  core::GlobalEventManager::Get().GetEvent<CharacterPanelCloseEvent>().Publish();
}

// This click and the hero info one just announce the request; the window itself stays open.
void CharacterWindow::OnChangeHeroClick() {
  core::GlobalEventManager::Get().GetEvent<heroes::OnChangeHeroButtonClickEvent>().Publish();
}

void CharacterWindow::OnHeroInfoClick() {
  core::GlobalEventManager::Get().GetEvent<OnHeroInfoButtonClickEvent>().Publish();
}

void CharacterWindow::RefreshBadges() { ShowHeroBadges(newHeroNotification_, canUpgradeHeroPerkNotification_); }

void CharacterButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("notificationBg", &CharacterButton::notificationBg_);
  t.Widget("newItemNotification", &CharacterButton::newItemNotification_);
  t.Widget("newHeroNotification", &CharacterButton::newHeroNotification_);
  t.Widget("canUpgradeHeroPerkNotification", &CharacterButton::canUpgradeHeroPerkNotification_);
}

CharacterButton* CharacterButton::GetCharacterButton() { return engine::Singleton<CharacterButton>::Get(); }

void CharacterButton::Awake() {
  // The owned-items store forgets its new marks on the close before this hears it.
  subs_.Add<CharacterPanelCloseEvent>(this, &CharacterButton::RefreshNewItems);
  subs_.Add<AddItemEvent>(this, &CharacterButton::RefreshNewItems);
  subs_.Add<OnItemsListChangeEvent>(this, &CharacterButton::RefreshNewItems);
  subs_.Add<OnItemsLoadedEvent>(this, &CharacterButton::RefreshNewItems);
  subs_.Add<NewItemCountReduceEvent>(this, &CharacterButton::RefreshNewItems);
  subs_.Add<NewItemCountIncreaseEvent>(this, &CharacterButton::RefreshNewItems);
  // A second handler for the same event: one recounts the items, this one lights the background. A
  // falling count does not put the background out; that takes a click on the button or a new
  // Start.
  subs_.Add<NewItemCountIncreaseEvent>(this, &CharacterButton::ShowAttention);
  // Start may have run before the stored preferences were ready, so everything is counted again
  // when they arrive.
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &CharacterButton::RefreshAll);
  subs_.Add<heroes::OnHeroesDataUpdateEvent>(this, &CharacterButton::RefreshHeroes);
  subs_.Add<AddCanUpgradeItemEvent>(this, &CharacterButton::ShowAttention);
  subs_.Add<CharacterButtonClickEvent>(this, &CharacterButton::HideAttention);
}

void CharacterButton::Start() {
  // The attention background starts dark even if new items are already waiting, because RefreshAll
  // touches just the three smaller badges.
  HideAttention();
  RefreshAll();
}

bool CharacterButton::isAttentionShown() const { return notificationBg_ && notificationBg_->activeSelf(); }

void CharacterButton::RefreshNewItems() {
  const ItemsController* owned = ItemsController::Get();
  // Takes the full count instead of adjusting a running one, so repeated or reordered events
  // cannot make the badge drift. Without the store it reads as no new items.
  isNewItems_ = owned && owned->GetCountOfNewItems() > 0;
  ShowBadge(newItemNotification_, isNewItems_);
}

void CharacterButton::RefreshHeroes() { ShowHeroBadges(newHeroNotification_, canUpgradeHeroPerkNotification_); }

void CharacterButton::RefreshAll() {
  RefreshNewItems();
  RefreshHeroes();
}

void CharacterButton::ShowAttention() { ShowBadge(notificationBg_, true); }
void CharacterButton::HideAttention() { ShowBadge(notificationBg_, false); }

// Turning the model is allowed from press to release: this publishes true and OnPointerUp
// publishes false. The pointer's position is not used here.
void CharacterRotate::OnPointerDown(engine::PointerEventData&) {
  core::GlobalEventManager::Get().GetEvent<heroes::CanRotateHeroModelEvent>().Publish(true);
}

// Without this the permission given on press would stay in force after the release.
void CharacterRotate::OnPointerUp(engine::PointerEventData&) {
  core::GlobalEventManager::Get().GetEvent<heroes::CanRotateHeroModelEvent>().Publish(false);
}

}  // namespace items
