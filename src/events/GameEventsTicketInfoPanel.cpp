/*
 * Runs the ticket window: a click event opens it on the golden or the common page, and the common
 * page trades a watched advertisement for a ticket. That page asks the server how many
 * advertisements remain and, at zero, counts down to the next one before asking again. After a
 * successful advertisement the grant is sent, the energy is read back into the shared event data,
 * and the window closes. Failed steps go through Retry, which shares one counter among them.
 * Server requests take their event name and number from eventData_, so it must be set before any
 * of them.
 */
#include "src/events/GameEventsTicketInfoPanel.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventServerBuyEnergyAds.h"
#include "src/events/GameEventServerEnergy.h"
#include "src/events/GameEventServerEnergyAdsCount.h"
#include "src/events/GameEventServerTimeToNextAds.h"
#include "src/events/GameEventsEvents.h"
#include "src/social/GroupController.h"
#include "src/ui/PleaseWaitPanel.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {
namespace {

constexpr float kPleaseWaitDelay = 0.5f;
constexpr float kResendWait = 1.0f;

backend::ADSController* Ads() { return engine::Singleton<backend::ADSController>::Get(); }

}  // namespace

using P = GameEventsTicketInfoPanel;

void GameEventsTicketInfoPanel::BindWidgets(engine::WidgetTable& t) {
  // One path fills two fields: the object itself and the animation component on it.
  t.Widget("content", &P::content_);
  t.Widget("content", &P::windowAnimation_);
  t.Widget("content/Frame/golden", &P::golenTicketsPanel_);
  t.Widget("content/Frame/common", &P::commonTicketsPanel_);
  t.Widget("content/Frame/common/buyForAdsButton", &P::buyForAdsButton_);
  t.Widget("content/Frame/common/buyForAdsButton/label", &P::adsButtonContent_);
  t.Widget("content/Frame/common/buyForAdsButton/spinner", &P::loadingSpiner_);
  t.Widget("content/Frame/common/buyForAdsButton/lock", &P::lockedButton_);
  t.Widget("content/Frame/common/count", &P::commonTicketsAdsCountText_);
  t.Widget("content/Frame/common/nextIn", &P::timeToNextAdsText_);
  t.Widget("content/Frame/message", &P::messageText_);
  t.Click("content/Frame/golden/shopButton", &P::OnShopButtonClick);
  t.Click("content/Frame/common/buyForAdsButton", &P::OnBuyForAdsClick);
  t.Click("content/Frame/closeButton", &P::OnCloseClick);
}

void GameEventsTicketInfoPanel::Awake() {
  // The window starts closed, and the subscriptions below are what can open it.
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  lockedButton_->SetActive(false);
  messageText_->gameObject().SetActive(false);
  subs_.Add<OnBuyGameEventGoldenTicketClickEvent>(this, &P::OnBuyGameEventGoldenTicketClick);
  subs_.Add<OnBuyGameEventCommonTicketClickEvent>(this, &P::OnBuyGameEventCommonTicketClick);
}

void GameEventsTicketInfoPanel::OnDestroy() {
  subs_.Clear();
  StopTimer();
}

bool GameEventsTicketInfoPanel::isShown() const { return content_->activeSelf(); }

void GameEventsTicketInfoPanel::OnBuyGameEventGoldenTicketClick(const std::shared_ptr<GameEventChallengeData>& event) {
  // Without an event the window stays as it is, including a page that is already open.
  if (!event) return;
  eventData_ = event;
  triesCount_ = 0;
  messageText_->gameObject().SetActive(false);
  golenTicketsPanel_->SetActive(true);
  commonTicketsPanel_->SetActive(false);
  Show();
}

void GameEventsTicketInfoPanel::OnBuyGameEventCommonTicketClick(const std::shared_ptr<GameEventChallengeData>& event) {
  const backend::ADSController* ads = Ads();
  // The common page has nothing to offer without advertisements, so the click is ignored when they
  // can't be shown.
  if (!event || ads == nullptr || !ads->canShowAds()) return;
  eventData_ = event;
  triesCount_ = 0;
  messageText_->gameObject().SetActive(false);
  golenTicketsPanel_->SetActive(false);
  commonTicketsPanel_->SetActive(true);
  // Needs eventData_ from above, since the count query is made for that event.
  LoadCommonPage();
  Show();
}

// The button stays blocked behind the spinner until OnAdsCount, OnAdsQueryFail or OnTimeToNextAds
// ends the loading.
void GameEventsTicketInfoPanel::LoadCommonPage() {
  GetAdsCount();
  loadingSpiner_->SetActive(true);
  adsButtonContent_->SetActive(false);
  buyForAdsButton_->set_interactable(false);
}

void GameEventsTicketInfoPanel::GetAdsCount() {
  commonTicketsAdsCountText_->set_text("");
  // The reply may come after the panel can no longer take it; held() then gives null and the reply
  // is dropped. The other server callbacks follow the same pattern.
  Held held = Hold();
  GameEventServerEnergyAdsCount(
      [held](int count) {
        if (P* panel = held()) panel->OnAdsCount(count);
      },
      [held] {
        if (P* panel = held()) panel->OnAdsQueryFail();
      },
      eventData_->eventName, eventData_->eventNumber)
      .Get();
}

// A negative count is taken as 0. At 0 the spinner stays on while the waiting time is fetched; at
// 1 or more the button opens at once.
void GameEventsTicketInfoPanel::OnAdsCount(int count) {
  adsCount_ = std::max(0, count);
  if (adsCount_ < 1) {
    GetTimeToNextFreeAdsEnergy();
    return;
  }
  loadingSpiner_->SetActive(false);
  adsButtonContent_->SetActive(true);
  buyForAdsButton_->set_interactable(true);
  ShowCount();
}

// Serves both the count and the waiting-time query. The count falls to 0, and OnBuyForAdsClick
// does nothing at that value.
void GameEventsTicketInfoPanel::OnAdsQueryFail() {
  loadingSpiner_->SetActive(false);
  adsButtonContent_->SetActive(true);
  buyForAdsButton_->set_interactable(true);
  adsCount_ = 0;
  ShowCount();
}

void GameEventsTicketInfoPanel::ShowCount() {
  commonTicketsAdsCountText_->set_text(engine::Localization::Translate("tkEventAdsRemainingToday") +
                                       std::to_string(adsCount_));
}

void GameEventsTicketInfoPanel::GetTimeToNextFreeAdsEnergy() {
  Held held = Hold();
  GameEventServerTimeToNextAds(
      [held](int seconds) {
        if (P* panel = held()) panel->OnTimeToNextAds(seconds);
      },
      [held] {
        if (P* panel = held()) panel->OnAdsQueryFail();
      },
      eventData_->eventName, eventData_->eventNumber)
      .Get();
}

void GameEventsTicketInfoPanel::OnTimeToNextAds(int seconds) {
  // A reply of 60 gives a wait of 65 seconds; 0 or a negative reply still gives 5.
  timeToNextAds_ = engine::TimeSpan::FromSeconds(std::max(0, seconds) + kNextAdsMarginSeconds);
  loadingSpiner_->SetActive(false);
  adsButtonContent_->SetActive(true);
  buyForAdsButton_->set_interactable(false);
  // An earlier countdown must end first, or two loops would each take a second off timeToNextAds_
  // and it would run at double speed.
  StopTimer();
  timer_ = StartCoroutine(Timer());
}

void GameEventsTicketInfoPanel::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

// Writes the text before each one-second wait, so a wait of 5 shows 5, 4, 3, 2, 1 and then clears
// without showing 0.
engine::Routine GameEventsTicketInfoPanel::Timer() {
  lockedButton_->SetActive(true);
  const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
  while (timeToNextAds_ > engine::TimeSpan::Zero) {
    timeToNextAdsText_->set_text(engine::Localization::Translate("tkEventAdsNextIn") +
                                 std::to_string(timeToNextAds_.Hours()) +
                                 engine::Localization::Translate("tkEventAdsHours") +
                                 std::to_string(timeToNextAds_.Minutes()) +
                                 engine::Localization::Translate("tkEventAdsMinutes") +
                                 std::to_string(timeToNextAds_.Seconds()) +
                                 engine::Localization::Translate("tkEventAdsSeconds"));
    timeToNextAds_ = timeToNextAds_ - second;
    co_await engine::WaitForSeconds{1.0f};
  }
  // The handle is dropped before the new query, because a count of 0 leads back to
  // OnTimeToNextAds, whose StopTimer would otherwise act on this routine.
  timer_ = {};
  lockedButton_->SetActive(false);
  timeToNextAdsText_->set_text("");
  // The button is still blocked here; it opens only once the server reports a count of at least 1.
  GetAdsCount();
}

void GameEventsTicketInfoPanel::OnShopButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnHeroicChallengeShopButtonClickEvent>().Publish();
}

void GameEventsTicketInfoPanel::OnBuyForAdsClick() {
  backend::ADSController* ads = Ads();
  if (adsCount_ < 1 || !eventData_ || ads == nullptr) return;
  engine::Ref<P> self(this);
  // Showing starts from the ready callback only; the second callback is left empty, so that
  // outcome changes nothing here.
  ads->CheckAD(
      [self] {
        if (self) self->OnAdsReady();
      },
      {});
}

void GameEventsTicketInfoPanel::OnAdsReady() {
  // Looked up again instead of being carried over from the click, since the controller may be gone
  // by the time the check answers.
  backend::ADSController* ads = Ads();
  if (ads == nullptr) return;
  Held held = Hold();
  ads->ShowAds([held](backend::ShowResult result) {
    if (P* panel = held()) panel->OnADSEnds(result);
  });
}

void GameEventsTicketInfoPanel::OnADSEnds(backend::ShowResult result) {
  // Any other result ends here: no grant is sent and the count stays.
  if (result != backend::ShowResult::Success) return;
  ui::PleaseWaitPanel::ShowWithDelay(kPleaseWaitDelay);
  messageText_->gameObject().SetActive(false);
  triesCount_ = 0;
  // Recorded before the grant goes out, as OnGrantedAdsCount compares the server's later count
  // with it.
  adsBeforeGrant_ = adsCount_;
  SendBuyEnergyAds();
}

// A refusal and silence are handled differently. After a reported failure the grant is simply sent
// again; with no reply it may have gone through, so CheckGrantedAds looks at the count first.
void GameEventsTicketInfoPanel::SendBuyEnergyAds() {
  Held held = Hold();
  GameEventServerBuyEnergyAds request(
      [held] {
        if (P* panel = held()) panel->OnBuyEnergyAdsSuccess();
      },
      [held] {
        if (P* panel = held()) panel->Retry(&P::SendBuyEnergyAds);
      },
      eventData_->eventName, eventData_->eventNumber);
  request.SetOnNoReply([held] {
    if (P* panel = held()) panel->Retry(&P::CheckGrantedAds);
  });
  request.Set();
}

// Failure and silence both repeat this check and not the grant, because whether the grant arrived
// is still unknown.
void GameEventsTicketInfoPanel::CheckGrantedAds() {
  Held held = Hold();
  GameEventServerEnergyAdsCount request(
      [held](int count) {
        if (P* panel = held()) panel->OnGrantedAdsCount(count);
      },
      [held] {
        if (P* panel = held()) panel->Retry(&P::CheckGrantedAds);
      },
      eventData_->eventName, eventData_->eventNumber);
  request.SetOnNoReply([held] {
    if (P* panel = held()) panel->Retry(&P::CheckGrantedAds);
  });
  request.Get();
}

void GameEventsTicketInfoPanel::OnGrantedAdsCount(int count) {
  // With 3 before the grant, a count of 3 means it never arrived and it is sent again; a count of
  // 2 means it did. triesCount_ is not reset here, so unanswered grants can't go round forever:
  // the fourth one in a row ends in GiveUp.
  if (std::max(0, count) >= adsBeforeGrant_) {
    SendBuyEnergyAds();
    return;
  }
  engine::Log::Info("GameEventsTicketInfoPanel: the unanswered advertisement ticket was granted");
  // The success step takes the granted one off what the server counts now.
  adsCount_ = std::max(0, count) + 1;
  OnBuyEnergyAdsSuccess();
}

void GameEventsTicketInfoPanel::OnBuyEnergyAdsSuccess() {
  // The grant is done, so the energy read gets its own full set of resends. Those repeat
  // SendEnergyRead alone, which keeps the count and the analytics event at one step per ticket.
  triesCount_ = 0;
  adsCount_ = std::max(0, adsCount_ - 1);
  SendEnergyRead();
  ShowCount();
  backend::GameAnalytics::SendEvent("BuyGameEventTicketForAds", "buy_game_event_ticket_for_ads", 1, true);
}

// Reading changes nothing on the server, so unlike the grant it can be repeated directly after
// silence.
void GameEventsTicketInfoPanel::SendEnergyRead() {
  Held held = Hold();
  GameEventServerEnergy request(
      [held](int energy) {
        if (P* panel = held()) panel->OnGetEnergyFromServer(energy);
      },
      [held] {
        if (P* panel = held()) panel->Retry(&P::SendEnergyRead);
      },
      eventData_->eventName, eventData_->eventNumber);
  request.SetOnNoReply([held] {
    if (P* panel = held()) panel->Retry(&P::SendEnergyRead);
  });
  request.Get();
}

void GameEventsTicketInfoPanel::OnGetEnergyFromServer(int energy) {
  triesCount_ = 0;
  // Written into the shared event object, so other holders of it see the new energy as well;
  // outside a group no update event is published from here.
  eventData_->energy = std::max(0, energy);
  if (social::GroupController::isInGroup()) {
    core::GlobalEventManager::Get().GetEvent<OnGameEventTicketsUpdateEvent>().Publish(
        GameEventTickets{eventData_->energy, eventData_->boughtEnergy});
  }
  ui::PleaseWaitPanel::Hide();
  Hide();
}

// With kMaxResends at 3, the first three failures in a row each schedule the step again and the
// fourth gives up. Steps that succeed set the counter back to 0.
void GameEventsTicketInfoPanel::Retry(void (P::*step)()) {
  if (triesCount_ >= kMaxResends) {
    GiveUp();
    return;
  }
  ++triesCount_;
  resend_ = StartCoroutine(After(kResendWait, step));
}

engine::Routine GameEventsTicketInfoPanel::After(float seconds, void (P::*step)()) {
  co_await engine::WaitForSeconds{seconds};
  // Cleared before the step runs, because the step may reach Retry and store a new handle that a
  // later reset would wipe out.
  resend_ = {};
  (this->*step)();
}

// The page is read again, so it shows what the server holds now.
void GameEventsTicketInfoPanel::GiveUp() {
  engine::Log::Error("GameEventsTicketInfoPanel: the advertisement ticket was not confirmed after " +
                     std::to_string(kMaxResends) + " resends");
  triesCount_ = 0;
  ui::PleaseWaitPanel::Hide();
  messageText_->set_text(engine::Localization::Translate("tkEventServerNoReply"));
  // LoadCommonPage leaves this message alone, so it stays readable beside the reloaded count until
  // a page is opened again or another advertisement succeeds.
  messageText_->gameObject().SetActive(true);
  LoadCommonPage();
}

void GameEventsTicketInfoPanel::Show() {
  // The animation component sits on content_ itself, so the object is switched on before it plays.
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void GameEventsTicketInfoPanel::Hide() {
  // A closed window returns here, so the close event isn't published for it again.
  if (!isShown()) return;
  engine::Ref<P> self(this);
  windowAnimation_->PlayHideAnimation([self] {
    if (!self) return;
    // content_ stays active until the animation ends, so isShown() is true until then. It is
    // switched off before the close event, so listeners find the window closed.
    self->content_->SetActive(false);
    core::GlobalEventManager::Get().GetEvent<OnGameEventsTicketInfoPanelCloseEvent>().Publish();
  });
}

}  // namespace events
