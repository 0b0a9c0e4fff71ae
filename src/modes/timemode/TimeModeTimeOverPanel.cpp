/*
 * Offers the player more time when the level timer runs out, on top of the shared continue panel.
 * The time-over event fills in the added seconds and picks the free or the advertisement content,
 * then hands over to the base class through OnLimitReached. The base reaches back through the
 * overrides: IsFree, OnPlayOn, which publishes the event for the added time, and SendAdsWatched
 * for the analytics.
 */
#include "src/modes/timemode/TimeModeTimeOverPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsManager.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"

namespace modes {

namespace {

// The seconds' unit: the fourth ':' piece of the time format.
std::string SecondsUnit() {
  // Skips three colons and returns the text up to the next one: "a:b:c:d" and "a:b:c:d:e" both
  // give "d". With fewer than three colons it logs and returns an empty unit.
  const std::string format = engine::Localization::Translate("tkTimeFormat2");
  std::size_t start = 0;
  for (int piece = 0; piece < 3; ++piece) {
    start = format.find(':', start);
    if (start == std::string::npos) {
      engine::Log::Error("tkTimeFormat2 has fewer than four ':' pieces: " + format);
      return "";
    }
    ++start;
  }
  // Without a fourth colon find returns npos and the count becomes huge; substr cuts it to the end
  // of the string.
  return format.substr(start, format.find(':', start) - start);
}

}  // namespace

void TimeModeTimeOverPanel::BindWidgets(engine::WidgetTable& t) {
  // The base's widgets are bound as well, since this static function hides the base's own.
  ContinueOfferPanel::BindWidgets(t);
  t.Widget("frame/description", &TimeModeTimeOverPanel::description_);
  t.Widget("frame/buttons/ADButton/adsContent", &TimeModeTimeOverPanel::adsContent_);
  t.Widget("frame/buttons/ADButton/freeContent", &TimeModeTimeOverPanel::freeContent_);
}

void TimeModeTimeOverPanel::Awake() {
  // The base's Awake has to be called by hand because this override replaces it.
  ContinueOfferPanel::Awake();
  subs_.Add<OnTimeOverEvent>(this, &TimeModeTimeOverPanel::OnTimeOver);
}

// The heroic pass makes the advertisement's continue free.
bool TimeModeTimeOverPanel::IsFree() const {
  const auto& event = events::GameEventsManager::Get().currentEventData();
  return event && event->isHeroicPassActive;
}

// The text and the button contents are set before OnLimitReached. The pass is looked up at each
// time-over, so a change in it since Awake is seen. For 90 added seconds the text starts with
// "+90", followed by the unit in its own size.
void TimeModeTimeOverPanel::OnTimeOver() {
  const TimeModeController* controller = TimeModeController::Get();
  const int seconds = controller ? controller->GetAddTime() : 0;
  description_->set_text("+" + std::to_string(seconds) + "<size=47>" + SecondsUnit());
  const bool free = IsFree();
  freeContent_->SetActive(free);
  adsContent_->SetActive(!free);
  OnLimitReached();
}

void TimeModeTimeOverPanel::OnPlayOn() { core::GlobalEventManager::Get().GetEvent<OnAddTimeEvent>().Publish(); }

void TimeModeTimeOverPanel::SendAdsWatched() const {
  backend::GameAnalytics::SendEvent("AddTimeADSWatching", "add_time_ads_watching", true);
}

}  // namespace modes
