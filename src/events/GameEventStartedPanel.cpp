/*
 * Drives the window that announces a newly started points event. A check comes either from the
 * finish panel's event or, once game events have opened as a mode, from the closing of a reward
 * panel; both lead to CheckNewEvents, which picks an event, fills the widgets and shows the
 * window. The pick stays in eventData_, which is not replaced once set, and the go button
 * publishes it. Awake makes the subscriptions that feed these paths and OnDestroy drops them.
 */
#include "src/events/GameEventStartedPanel.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/core/time/TimeStringFormat.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventRewardPackSlot.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/run/GameModeEvents.h"
#include "src/social/GroupEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {
namespace {

// A mode whose event object does not exist counts as locked, and so does a type without a case
// here, so neither is announced. Both last stand types share one unlock state.
bool IsModeUnlocked(GameEventType type) {
  switch (type) {
    case GameEventType::heroic_challenge: {
      const eventmodes::HeroicChallengeGameEvent* heroic = eventmodes::HeroicChallengeGameEvent::Get();
      return heroic && heroic->IsUnlocked();
    }
    case GameEventType::last_stand:
    case GameEventType::last_stand_win_streak: {
      const eventmodes::LastStandGameEvent* lastStand = eventmodes::LastStandGameEvent::Get();
      return lastStand && lastStand->IsUnlocked();
    }
    default: return false;
  }
}

}  // namespace

void GameEventStartedPanel::BindWidgets(engine::WidgetTable& t) {
  using P = GameEventStartedPanel;
  // The same layout path is bound twice: as the object that is switched on and off, and as its
  // animation component.
  t.Widget("content", &P::content_);
  t.Widget("content", &P::windowAnimation_);
  t.Widget("content/Frame/eventName", &P::gameEventNameText_);
  t.Widget("content/Frame/timeRemains", &P::timeRemainsText_);
  t.Widget("content/Frame/eventImage", &P::eventImage_);
  t.Widget("content/Frame/eventPassIcon", &P::eventPassIcon_);
  t.Widget("content/Frame/rewards/heroCopies", &P::heroCopiesReward_);
  t.Widget("content/Frame/rewards/items", &P::itemsReward_);
  t.Widget("content/Frame/rewards/items/icon", &P::itemIcon_);
  t.Widget("content/Frame/rewards/gold", &P::goldReward_);
  t.Widget("content/Frame/rewards/crystals", &P::crystalsReward_);
  t.Widget("content/Frame/rewards/ingots", &P::ingotsReward_);
  t.Click("content/Frame/closeButton", &P::Hide);
  t.Click("content/Frame/goButton", &P::OnGoClick);
}

void GameEventStartedPanel::Awake() {
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  subs_.Add<OnGameEventFinishPanelCheckEvent>(this, &GameEventStartedPanel::OnGameEventFinishPanelChecked);
  subs_.Add<run::OnNewModeOpenEvent>(this, &GameEventStartedPanel::OnNewModeOpen);
  subs_.Add<backend::OnRewardpanelCloseEvent>(this, &GameEventStartedPanel::OnRewardPanelClose);
  // The invitation carries no event yet: every accepted invitation is to a normal run.
  subs_.Add<social::OnInviteAcceptClickEvent>(this, &GameEventStartedPanel::Hide);
}

void GameEventStartedPanel::OnDestroy() { subs_.Clear(); }

bool GameEventStartedPanel::isShown() const { return content_->activeSelf(); }

void GameEventStartedPanel::OnGameEventFinishPanelChecked() { CheckNewEvents(GameEventsManager::Get().activeEvents()); }

// Only remembers that game events opened; the check itself waits for the next reward panel to
// close.
void GameEventStartedPanel::OnNewModeOpen(const run::GameModeType& mode) {
  if (mode == run::GameModeType::gameEvents) isShowAfterProgressPAssClose_ = true;
}

void GameEventStartedPanel::OnRewardPanelClose() {
  if (!isShowAfterProgressPAssClose_) return;
  // Cleared before the check, so later reward panels do not trigger another one until the mode
  // opens again.
  isShowAfterProgressPAssClose_ = false;
  OnGameEventFinishPanelChecked();
}

void GameEventStartedPanel::CheckNewEvents(const std::vector<std::shared_ptr<GameEventData>>& active) {
  if (backend::TutorialManager::IsPassed() && GameEventsManager::Get().IsUnlocked()) {
    for (const std::shared_ptr<GameEventData>& entry : active) {
      // Entries of another record class fail the cast and are skipped: they are neither announced
      // nor marked.
      auto event = std::dynamic_pointer_cast<GameEventChallengeData>(entry);
      if (!event || !event->isNewEvent) continue;
      // The first match wins: with two new events of unlocked modes, the first fills the window
      // and the second is only marked. A new event of a locked mode is marked as well, without
      // being shown.
      if (!eventData_ && IsModeUnlocked(event->eventType)) {
        eventData_ = event;
        Fill(*event);
      }
      GameEventsManager::SetEventAsNotNew(*event);
    }
  }
  if (eventData_) Show();
}

void GameEventStartedPanel::Fill(const GameEventChallengeData& event) {
  gameEventNameText_->set_text(engine::Localization::Translate(event.eventName));
  eventImage_->set_sprite(event.GetStartEventHeaderSprite());
  eventPassIcon_->set_sprite(event.coinSpritePass);
  // The time left is worked out once, when the window is filled; the text does not count down
  // while the window stays open.
  timeRemainsText_->set_text(core::TimeManager::GetEndsInLocalizedTimeText(
      event.endDate - core::TimeManager::GetUtcNow(), engine::Color::white, timeColor, core::TimeStringFormat::DHM));
  // The front pack is taken as the best rank's. An empty list yields a default pack, because
  // front() on an empty vector is undefined.
  const GameEventRewardPack best = event.rewardsPacks.empty() ? GameEventRewardPack{} : event.rewardsPacks.front();
  crystalsReward_->SetActive(best.crystals != 0);
  goldReward_->SetActive(best.gold != 0);
  heroCopiesReward_->SetActive(best.heroCopies != 0);
  ingotsReward_->SetActive(best.ingots != 0);
  // A null icon means there is no item picture to show, so the whole items block is hidden and the
  // sprite is left alone.
  const std::string* icon =
      GameEventRewardPackSlot::ItemIcon(best.itemQuality, goldItemIcon, epicItemIcon, rareItemIcon, commonItemIcon);
  itemsReward_->SetActive(icon != nullptr);
  if (icon) itemIcon_->set_sprite(*icon);
}

void GameEventStartedPanel::Show() {
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void GameEventStartedPanel::Hide() {
  if (!isShown()) return;
  // The object is switched off only when the animation reports its end. The callback holds a Ref
  // to the content rather than this, and checks it, since the content may be destroyed in the
  // meantime.
  windowAnimation_->PlayHideAnimation([content = content_] {
    if (engine::GameObject* live = content.get()) live->SetActive(false);
  });
}

// The event opens once the window is gone, so the pass window does not open under it.
void GameEventStartedPanel::OnGoClick() {
  windowAnimation_->PlayHideAnimation([self = engine::Ref<GameEventStartedPanel>(*this)] {
    GameEventStartedPanel* live = self.get();
    if (!live) return;
    live->content_->SetActive(false);
    if (live->eventData_) {
      core::GlobalEventManager::Get().GetEvent<OnGameEventSelectButtonClickEvent>().Publish(live->eventData_);
    }
  });
}

}  // namespace events
