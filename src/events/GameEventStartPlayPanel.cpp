/*
 * Runs the start panel of an event: it loads the player's ticket counts, counts down to the next
 * common ticket and spends one ticket to start. Opening chains three server queries, each sent
 * from the previous reply, and all of them write into the shared eventData_. Play asks the server
 * for the chosen count again, spends the ticket if SpendsOnServer says so, flies the ticket icon
 * and then publishes the start event. Derived panels steer this through Opens, OnOpening,
 * OnCountsShown, OffersCommonWithoutAds and SpendsOnServer. Handlers that can run before an event
 * is set check eventData_ first; the request helpers rely on it being set.
 */
#include "src/events/GameEventStartPlayPanel.h"

#include <algorithm>
#include <string>

#include "engine/Color.h"
#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/MobileNotifications.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventServerBoughtEnergy.h"
#include "src/events/GameEventServerEnergy.h"
#include "src/events/GameEventServerStartPlay.h"
#include "src/events/GameEventServerStartPlayWithBoughtEnergy.h"
#include "src/events/GameEventServerTimeToNextEnergy.h"
#include "src/events/GameEventsEvents.h"
#include "src/social/GroupEvents.h"
#include "src/ui/PleaseWaitPanel.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {
namespace {

constexpr float kPleaseWaitDelay = 1.0f;
constexpr const char* kNoReplyTerm = "tkEventServerNoReply";

void PlaySound(const char* sound) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound);
}

// Counts from outside below 0 read 0.
int Count(int value) { return std::max(0, value); }

}  // namespace

using P = GameEventStartPlayPanel;

void GameEventStartPlayPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &P::content_);
  // The same path is bound twice, once as the object to switch on and off and once as its
  // animation.
  t.Widget("content", &P::windowAnimation_);
  t.Widget("content/Frame/title", &P::title_);
  t.Widget("content/Frame/coinImage", &P::coinImage_);
  t.Widget("content/Frame/loadingPanel", &P::loadingPanel_);
  t.Widget("content/Frame/common/count", &P::commonTicketsCount_);
  t.Widget("content/Frame/common/timer", &P::commonTicketsTimerText_);
  t.Widget("content/Frame/common/buyCommonTicketsButton", &P::buyCommonTicketsButton_);
  t.Widget("content/Frame/common/reduceCommonTicket", &P::reduceCommonTicket_);
  t.Widget("content/Frame/golden/count", &P::goldenTicketsCount_);
  t.Widget("content/Frame/golden/reduceGoldenTicket", &P::reduceGoldenTicket_);
  t.Widget("content/Frame/commonTicketsButton", &P::commonTicketsButton_);
  t.Widget("content/Frame/goldenTicketsButton", &P::goldenTicketsButton_);
  t.Widget("content/Frame/playButton", &P::playButton_);
  t.Widget("content/Frame/message", &P::messageText_);
  t.Click("content/Frame/common/buyCommonTicketsButton", &P::OnBuyCommonTicketsButtonClick);
  t.Click("content/Frame/golden/buyGoldenTicketsButton", &P::OnBuyGoldenTicketsButtonClick);
  t.Click("content/Frame/commonTicketsButton", &P::OnCommonTicketClick);
  t.Click("content/Frame/goldenTicketsButton", &P::OnGoldenTicketClick);
  t.Click("content/Frame/playButton", &P::OnPlayButtonClick);
  t.Click("content/Frame/closeButton", &P::OnCloseButtonClick);
}

void GameEventStartPlayPanel::Awake() {
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  reduceCommonTicket_->gameObject().SetActive(false);
  reduceGoldenTicket_->gameObject().SetActive(false);
  messageText_->gameObject().SetActive(false);
  // Without ads there is no way to earn a common ticket here, unless a derived panel offers them
  // anyway.
  if (!CanShowAds() && !OffersCommonWithoutAds()) buyCommonTicketsButton_->gameObject().SetActive(false);
  // The invitation carries no event yet: every accepted invitation is to a normal run.
  subs_.Add<social::OnInviteAcceptClickEvent>(this, &P::Hide);
  subs_.Add<OnGameEventsTicketInfoPanelCloseEvent>(this, &P::OnGameEventsTicketInfoPanelClose);
  subs_.Add<OnHeroicPassPlayClickEvent>(this, &P::OnHeroicPassPlayClick);
  subs_.Add<OnGoldTicketsBoughtEvent>(this, &P::OnGoldTicketsBought);
}

void GameEventStartPlayPanel::OnDestroy() {
  subs_.Clear();
  // The countdown reads eventData_ and writes to widgets, so it is stopped with the panel.
  StopCountdown();
}

bool GameEventStartPlayPanel::isShown() const { return content_->activeSelf(); }
bool GameEventStartPlayPanel::isLoading() const { return loadingPanel_->activeSelf(); }
engine::GameObject& GameEventStartPlayPanel::commonTicketsButton() const { return commonTicketsButton_->gameObject(); }
engine::GameObject& GameEventStartPlayPanel::goldenTicketsButton() const { return goldenTicketsButton_->gameObject(); }
engine::GameObject& GameEventStartPlayPanel::buyCommonTicketsButton() const {
  return buyCommonTicketsButton_->gameObject();
}

bool GameEventStartPlayPanel::CanShowAds() const {
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  // A missing ads controller counts as no ads.
  return ads != nullptr && ads->canShowAds();
}

void GameEventStartPlayPanel::OnHeroicPassPlayClick(const std::shared_ptr<GameEventChallengeData>& event) {
  // Opens decides by event type whether this panel answers, so panels for different types can
  // listen to the same event.
  if (!event || !Opens(event->eventType)) return;
  eventData_ = event;
  // Empties the texts so that a previous event's numbers do not show while the new ones load.
  commonTicketsCount_->set_text("");
  goldenTicketsCount_->set_text("");
  commonTicketsTimerText_->set_text("");
  messageText_->gameObject().SetActive(false);
  title_->set_text(engine::Localization::Translate(event->eventName));
  coinImage_->set_sprite(event->coinSprite);
  // Stays up until UpdateBougthEnergyAndUpdateUI, the last step of the query chain, takes it down.
  loadingPanel_->SetActive(true);
  SendEnergy(&P::OnOpeningEnergy, false);
  OnOpening();
  Show();
}

// A blocking query is one under the please-wait block: its failure and its lost reply lift it.
void GameEventStartPlayPanel::SendEnergy(void (P::*onEnergy)(int), bool blocking) {
  // The callbacks may run after the panel is gone, so each asks held() for it and does nothing on
  // null.
  Held held = Hold();
  GameEventServerEnergy request(
      [held, onEnergy](int energy) {
        if (P* panel = held()) (panel->*onEnergy)(energy);
      },
      [held, blocking] {
        // A background query has put up no block, so its failure must not lift one that a play
        // attempt may have raised.
        if (P* panel = held(); panel && blocking) panel->LiftBlock();
      },
      eventData_->eventName, eventData_->eventNumber);
  if (blocking) {
    request.SetOnNoReply([held] {
      if (P* panel = held()) panel->OnTicketCallNoReply();
    });
  }
  request.Get();
}

void GameEventStartPlayPanel::SendTimeToNextEnergy(void (P::*onSeconds)(int)) {
  Held held = Hold();
  // Both callers ask in the background, with no block of their own, so there is nothing to lift on
  // failure or silence.
  GameEventServerTimeToNextEnergy(
      [held, onSeconds](int seconds) {
        if (P* panel = held()) (panel->*onSeconds)(seconds);
      },
      {}, eventData_->eventName, eventData_->eventNumber)
      .Get();
}

void GameEventStartPlayPanel::SendBoughtEnergy(void (P::*onBought)(int), bool blocking) {
  Held held = Hold();
  GameEventServerBoughtEnergy request(
      [held, onBought](int bought) {
        if (P* panel = held()) (panel->*onBought)(bought);
      },
      [held, blocking] {
        if (P* panel = held(); panel && blocking) panel->LiftBlock();
      },
      eventData_->eventName, eventData_->eventNumber);
  if (blocking) {
    request.SetOnNoReply([held] {
      if (P* panel = held()) panel->OnTicketCallNoReply();
    });
  }
  request.Get();
}

void GameEventStartPlayPanel::OnOpeningEnergy(int energy) {
  eventData_->energy = Count(energy);
  SendTimeToNextEnergy(&P::OnOpeningTimeToNextEnergy);
}

void GameEventStartPlayPanel::OnOpeningTimeToNextEnergy(int seconds) {
  // Kept as a moment in UTC rather than a duration, so the countdown and the notification can each
  // subtract the current time when they run. A reply of 90 gives now plus 90 s, and -5 gives now.
  eventData_->timeToNextEnergy = core::TimeManager::GetUtcNow() + engine::TimeSpan::FromSeconds(Count(seconds));
  SendBoughtEnergy(&P::UpdateBougthEnergyAndUpdateUI, false);
}

// Ends both the opening chain and the refresh after a golden purchase. The counts are stored and
// drawn before OnCountsShown, so an override can read them from eventData_.
void GameEventStartPlayPanel::UpdateBougthEnergyAndUpdateUI(int boughtEnergy) {
  eventData_->boughtEnergy = Count(boughtEnergy);
  UpdateUI();
  loadingPanel_->SetActive(false);
  OnCountsShown();
}

void GameEventStartPlayPanel::UpdateUI() {
  if (!eventData_) return;
  const GameEventChallengeData& event = *eventData_;
  commonTicketsCount_->set_text(std::to_string(event.energy));
  goldenTicketsCount_->set_text(std::to_string(event.boughtEnergy));
  // Each button switches to its own kind, so only the one for the kind not chosen is shown.
  commonTicketsButton_->gameObject().SetActive(event.isGolenTicketChoose);
  goldenTicketsButton_->gameObject().SetActive(!event.isGolenTicketChoose);
  // Stopping first keeps a single countdown running however often the panel is redrawn.
  StopCountdown();
  // Tickets refill only below the maximum: at 3 of 5 the timer runs, at 5 of 5 its text is
  // cleared.
  if (event.energy < event.maxEnergy) {
    timer_ = StartCoroutine(Countdown());
  } else {
    commonTicketsTimerText_->set_text("");
  }
  // A common ticket is offered only once none are left.
  buyCommonTicketsButton_->gameObject().SetActive(event.energy <= 0 && (CanShowAds() || OffersCommonWithoutAds()));
}

void GameEventStartPlayPanel::StopCountdown() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

engine::Routine GameEventStartPlayPanel::Countdown() {
  engine::TimeSpan remaining = eventData_->timeToNextEnergy - core::TimeManager::GetUtcNow();
  // A next ticket already due still waits a second, so a server that keeps answering 0 is not
  // asked every frame.
  if (remaining <= engine::TimeSpan::Zero) co_await engine::WaitForSeconds{1.0f};
  const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
  while (remaining > engine::TimeSpan::Zero) {
    commonTicketsTimerText_->set_text(
        core::TimeManager::GetTimeRemainTextColor(remaining, engine::Color::white, core::TimeStringFormat::HMS));
    co_await engine::WaitForSeconds{1.0f};
    // Subtracts a second per wait instead of reading the clock again. From 2.5 s it shows 2.5, 1.5
    // and 0.5, so it ends after three waits.
    remaining = remaining - second;
  }
  // The routine is about to end, so it drops its own handle; otherwise StopCountdown would later
  // try to stop a finished routine.
  timer_ = {};
  GameEventChallengeData& event = *eventData_;
  // Shows the new ticket at once, ahead of the server: 2 becomes 3, and the reply to SendEnergy
  // then overwrites it with the real count.
  ++event.energy;
  SendEnergy(&P::OnCountdownEnergy, false);
  if (event.energy >= event.maxEnergy) {
    event.energy = event.maxEnergy;
    commonTicketsTimerText_->set_text("");
  }
  commonTicketsCount_->set_text(std::to_string(event.energy));
}

// Continues the refill cycle: this count, then the time to the next ticket, then UpdateUI, which
// starts another countdown if the count is still below the maximum.
void GameEventStartPlayPanel::OnCountdownEnergy(int energy) {
  eventData_->energy = Count(energy);
  SendTimeToNextEnergy(&P::OnCountdownTimeToNextEnergy);
}

void GameEventStartPlayPanel::OnCountdownTimeToNextEnergy(int seconds) {
  eventData_->timeToNextEnergy = core::TimeManager::GetUtcNow() + engine::TimeSpan::FromSeconds(Count(seconds));
  UpdateUI();
}

void GameEventStartPlayPanel::OnCommonTicketClick() {
  PlaySound("ButtonClick");
  if (!eventData_) return;
  // Only the choice changes here; whether such a ticket exists is checked on play.
  eventData_->isGolenTicketChoose = false;
  goldenTicketsButton_->gameObject().SetActive(true);
  commonTicketsButton_->gameObject().SetActive(false);
}

void GameEventStartPlayPanel::OnGoldenTicketClick() {
  PlaySound("ButtonClick");
  if (!eventData_) return;
  eventData_->isGolenTicketChoose = true;
  commonTicketsButton_->gameObject().SetActive(true);
  goldenTicketsButton_->gameObject().SetActive(false);
}

// The local count decides only whether to go and buy. With at least 1 ticket, the server is asked
// again, and its reply decides whether the start goes on.
void GameEventStartPlayPanel::OnPlayButtonClick() {
  PlaySound("startGame");
  if (!eventData_) return;
  messageText_->gameObject().SetActive(false);
  if (eventData_->isGolenTicketChoose) {
    if (eventData_->boughtEnergy < 1) {
      OnBuyGoldenTicketsButtonClick();
      return;
    }
    // From here on, each outcome handled by the panel has to call LiftBlock, or the player stays
    // behind the please-wait panel.
    ui::PleaseWaitPanel::ShowWithDelay(kPleaseWaitDelay);
    SendBoughtEnergy(&P::OnBoughtEnergyGet, true);
    return;
  }
  if (eventData_->energy < 1) {
    OnBuyCommonTicketsButtonClick();
    return;
  }
  ui::PleaseWaitPanel::ShowWithDelay(kPleaseWaitDelay);
  SendEnergy(&P::StartPlayEvent, true);
}

// A ticket spend: its success, its refusal lifting the block, and no answer telling the player.
template <class Request>
void GameEventStartPlayPanel::SendSpend(void (GameEventStartPlayPanel::*onSuccess)()) {
  // Nothing here lifts the block on success, so onSuccess must do it.
  Held held = Hold();
  Request request(
      [held, onSuccess] {
        if (P* panel = held()) (panel->*onSuccess)();
      },
      [held] {
        if (P* panel = held()) panel->LiftBlock();
      },
      eventData_->eventName, eventData_->eventNumber);
  request.SetOnNoReply([held] {
    if (P* panel = held()) panel->OnTicketCallNoReply();
  });
  request.Send();
}

void GameEventStartPlayPanel::OnBoughtEnergyGet(int boughtEnergy) {
  eventData_->boughtEnergy = Count(boughtEnergy);
  // The count may have dropped since it was drawn: if the panel showed 1 and the server says 0,
  // the block is lifted and the new count drawn, with no start.
  if (eventData_->boughtEnergy < 1) {
    LiftBlock();
    UpdateUI();
    return;
  }
  // With no spend request to wait for, the success step runs directly and takes one off the count
  // shown.
  if (!SpendsOnServer()) {
    StartPlayWithBoughtEnergySuccess();
    return;
  }
  SendSpend<GameEventServerStartPlayWithBoughtEnergy>(&P::StartPlayWithBoughtEnergySuccess);
}

void GameEventStartPlayPanel::StartPlayWithBoughtEnergySuccess() {
  // The count can change while the spend is under way, since a purchase refresh also writes it.
  // The test keeps it from going below 0.
  if (eventData_->boughtEnergy > 0) {
    --eventData_->boughtEnergy;
    goldenTicketsCount_->set_text(std::to_string(eventData_->boughtEnergy));
    PlayReduceTicketAnimation(*reduceGoldenTicket_);
  }
  LiftBlock();
  UpdateUI();
}

void GameEventStartPlayPanel::StartPlayEvent(int energy) {
  eventData_->energy = Count(energy);
  if (eventData_->energy < 1) {
    LiftBlock();
    UpdateUI();
    return;
  }
  if (!SpendsOnServer()) {
    StartPlayEventSuccess();
    return;
  }
  SendSpend<GameEventServerStartPlay>(&P::StartPlayEventSuccess);
}

void GameEventStartPlayPanel::StartPlayEventSuccess() {
  LiftBlock();
  --eventData_->energy;
  commonTicketsCount_->set_text(std::to_string(eventData_->energy));
  PlayReduceTicketAnimation(*reduceCommonTicket_);
  // Using the last common ticket, 1 to 0, schedules a reminder for when the next one is due.
  if (eventData_->energy == 0) MakeSheduleNotification();
}

void GameEventStartPlayPanel::MakeSheduleNotification() {
  const engine::TimeSpan delay = eventData_->timeToNextEnergy - core::TimeManager::GetUtcNow();
  // A ticket already due needs no reminder.
  if (delay <= engine::TimeSpan::Zero) return;
  // The id of the last reminder is kept in the device settings, so it can be cancelled before a
  // new one is scheduled and the two do not both fire.
  if (engine::DeviceSettings::HasKey(kNotificationIdKey)) {
    core::MobileNotifications::CancelNotification(engine::DeviceSettings::GetInt(kNotificationIdKey));
  }
  const int id = core::MobileNotifications::ScheduleNotification(
      engine::Localization::Translate("tkEventTicketsReadyTitle"), engine::Localization::Translate("tkEventTicketsReady"),
      delay);
  engine::DeviceSettings::SetInt(kNotificationIdKey, id);
}

// Without an answer the outcome is unknown, so the counts stay as they were. The message remains
// until the next press of play or the next opening hides it.
void GameEventStartPlayPanel::OnTicketCallNoReply() {
  LiftBlock();
  messageText_->set_text(engine::Localization::Translate(kNoReplyTerm));
  messageText_->gameObject().SetActive(true);
  UpdateUI();
}

void GameEventStartPlayPanel::LiftBlock() { ui::PleaseWaitPanel::Hide(); }

// A closed panel starts at once: nobody would see the icon fly.
void GameEventStartPlayPanel::PlayReduceTicketAnimation(engine::RectTransform& icon) {
  if (!content_->activeInHierarchy()) {
    OnSpendAnimationEnd();
    return;
  }
  // Blocks a second press while the icon flies; OnSpendAnimationEnd enables the button again.
  playButton_->set_interactable(false);
  icon.gameObject().SetActive(true);
  icon.set_localScale(engine::Vector3(0.0f));
  // The previous flight left the icon at kSpendTargetY, so its height goes back to 0 before each
  // new one.
  icon.set_anchoredPosition({icon.anchoredPosition().x, 0.0f});
  engine::UiTweens::AnchorPosY(icon, kSpendTargetY, kSpendSeconds)->SetLink(icon);
  std::shared_ptr<engine::Sequence> sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(icon, 1.0f, 0.2f));
  // Scaling from 1 to 1 is just a pause. The icon grows for 0.2 s, holds for 0.4 s and shrinks for
  // 0.2 s, so the callback comes after 0.8 s.
  sequence->Append(engine::Tweens::Scale(icon, 1.0f, 0.4f));
  sequence->Append(engine::Tweens::Scale(icon, 0.0f, 0.2f));
  Held held = Hold();
  // The icon and the panel are checked separately when the callback runs, as either may be gone by
  // then.
  engine::Ref<engine::RectTransform> spent(&icon);
  sequence->AppendCallback([held, spent] {
    if (engine::RectTransform* live = spent.get()) live->gameObject().SetActive(false);
    if (P* panel = held()) panel->OnSpendAnimationEnd();
  });
  sequence->SetLink(icon);
}

// Both ticket kinds end here, after the flight or directly when the panel is closed. The event is
// published only now, so listeners do not act before the ticket has been seen to go.
void GameEventStartPlayPanel::OnSpendAnimationEnd() {
  playButton_->set_interactable(true);
  core::GlobalEventManager::Get().GetEvent<OnStartPlayEventSuccesEvent>().Publish(eventData_);
}

void GameEventStartPlayPanel::OnBuyGoldenTicketsButtonClick() {
  if (!eventData_) return;
  // The event goes out while eventData_ is still set, and hiding does not clear it. That lets
  // OnGameEventsTicketInfoPanelClose bring the same event back.
  core::GlobalEventManager::Get().GetEvent<OnBuyGameEventGoldenTicketClickEvent>().Publish(eventData_);
  Hide();
}

void GameEventStartPlayPanel::OnBuyCommonTicketsButtonClick() {
  if (!eventData_) return;
  core::GlobalEventManager::Get().GetEvent<OnBuyGameEventCommonTicketClickEvent>().Publish(eventData_);
  Hide();
}

void GameEventStartPlayPanel::OnGoldTicketsBought() {
  if (!eventData_) return;
  loadingPanel_->SetActive(true);
  // A golden purchase leaves the common count and its timer alone, so only the golden count is
  // asked for.
  SendBoughtEnergy(&P::UpdateBougthEnergyAndUpdateUI, false);
}

void GameEventStartPlayPanel::OnGameEventsTicketInfoPanelClose() {
  if (!eventData_) return;
  // Redraws from the kept event without asking the server, picking up whatever count was written
  // to it meanwhile.
  UpdateUI();
  Show();
}

void GameEventStartPlayPanel::Show() {
  // The animation sits on the content object itself, so that object has to be active before it
  // plays.
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void GameEventStartPlayPanel::Hide() {
  if (!isShown()) return;
  engine::Ref<P> self(this);
  windowAnimation_->PlayHideAnimation([self] {
    // Content is switched off only when the animation ends, so isShown stays true until then. The
    // reference is tested because the panel may be destroyed during the animation.
    if (self) self->content_->SetActive(false);
  });
}

}  // namespace events
