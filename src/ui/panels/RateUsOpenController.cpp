/*
 * Decides when the player is asked for a rating, from progress flags and a schedule kept in
 * NetworkPrefs. The flags are loaded when the preferences are ready, the hero window's opening and
 * closing drive the checks, and a due request goes out as OnRateUsReadyEvent or straight to the
 * review prompt. The answers come back as events and either end the asking or postpone it.
 */
#include "src/ui/panels/RateUsOpenController.h"

#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/config/GoogleReviewManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/hud/HeroStatsWindowEvents.h"
#include "src/ui/panels/RateUsEvents.h"

namespace ui {

namespace {

using backend::NetworkPrefs;

// A memory copy of keys in NetworkPrefs, shared by the static methods, so code that sets a flag
// here writes its key as well.
struct RateUsFlags {
  bool isFirstMapComplete = false;
  bool isGoldChestOpened = false;
  bool isSecondRewardGetted = false;
  bool isCharacterPanelOpened = false;
  bool isRated = false;
};
RateUsFlags& RateUs() { return engine::ClientStatic<RateUsFlags>(); }

constexpr const char* kNextRateTime = "NextRateTime";
constexpr const char* kNextRateDate = "NextRateDate";
// The older schedule's text: the culture's general date and time.
constexpr const char* kGeneralFormat = "M/d/yyyy h:mm:ss tt";

engine::DateTime Now() { return core::TimeManager::UtcNow(); }

// The older schedule's date; none when it is unreadable (logged), now when empty.
std::optional<engine::DateTime> NextRateTime() {
  const std::string text = NetworkPrefs::GetString(kNextRateTime);
  if (text.empty()) return Now();
  engine::DateTime time;
  if (engine::DateTime::TryParseExact(text, kGeneralFormat, time)) return time;
  engine::Log::Error("Unreadable \"NextRateTime\" \"" + text + "\", read as absent");
  return std::nullopt;
}

}  // namespace

void RateUsOpenController::Awake() {
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &RateUsOpenController::OnPrefsReady);
  subs_.Add<core::CharWindowChangeStateEvent>(this, &RateUsOpenController::OnCharWindowChangeState);
  subs_.Add<OnRateNowClickAvent>(this, &RateUsOpenController::OnRateNowClick);
  subs_.Add<OnRateLaterClickEvent>(this, &RateUsOpenController::OnRateLaterClick);
}

void RateUsOpenController::OnPrefsReady() {
  RateUsFlags& flags = RateUs();
  // The presence of a key is what counts, not its value.
  flags.isFirstMapComplete = NetworkPrefs::HasKey("IsFirstMapComplete");
  flags.isGoldChestOpened = NetworkPrefs::HasKey("IsGoldChestOpened");
  flags.isCharacterPanelOpened = NetworkPrefs::HasKey("IsOpenCharacterPanel");
  flags.isRated = NetworkPrefs::HasKey("IsRated");
  flags.isSecondRewardGetted = NetworkPrefs::HasKey("SecondBPRewardGetted");
}

void RateUsOpenController::OnCharWindowChangeState(const bool& open) {
  // Opening may record the visit and closing may ask, so the question comes after the player is
  // done with the window.
  if (open) {
    SetOpenCharacterPanel();
  } else {
    AskForRate();
  }
}

void RateUsOpenController::SetFirstMapComplete() {
  if (NetworkPrefs::GetInt("IsFirstMapComplete", 0) == 1) return;
  NetworkPrefs::SetInt("IsFirstMapComplete", 1);
  RateUs().isFirstMapComplete = true;
}

void RateUsOpenController::SetOpenCharacterPanel() {
  RateUsFlags& flags = RateUs();
  if (flags.isCharacterPanelOpened) return;
  // Needs at least one milestone. A window opened before any of them is not recorded, so it has to
  // be opened again afterwards.
  if (!flags.isGoldChestOpened && !flags.isSecondRewardGetted && !flags.isFirstMapComplete) return;
  NetworkPrefs::SetInt("IsOpenCharacterPanel", 1);
  flags.isCharacterPanelOpened = true;
}

void RateUsOpenController::AskForRate() {
  const RateUsFlags& flags = RateUs();
  if (flags.isRated || !flags.isCharacterPanelOpened) return;
  const engine::DateTime now = Now();
  // A readable older schedule decides alone: due or not, the method returns without looking at the
  // newer date. It opens the review prompt directly and moves itself on by three days. An
  // unreadable one falls through to the newer schedule.
  if (NetworkPrefs::HasKey(kNextRateTime)) {
    if (const std::optional<engine::DateTime> next = NextRateTime()) {
      if (*next <= now) {
        ShowReview();
        NetworkPrefs::SetString(kNextRateTime, now.AddDays(kDaysBetweenAsks).ToString(kGeneralFormat));
      }
      return;
    }
  }
  // No newer date means the player has not yet postponed, so the request is due now. Publishing
  // sets no new date; that happens in OnRateLaterClick.
  if (!NetworkPrefs::HasKey(kNextRateDate) || NetworkPrefs::GetLong(kNextRateDate) <= now.ToUnixSeconds()) {
    core::GlobalEventManager::Get().GetEvent<OnRateUsReadyEvent>().Publish();
  }
}

void RateUsOpenController::ShowReview() {
  if (auto* review = engine::Singleton<backend::GoogleReviewManager>::Get()) review->ShowReview();
}

void RateUsOpenController::OnRateNowClick() {
  // The flag stops AskForRate for the rest of this session, the key in later ones.
  RateUs().isRated = true;
  NetworkPrefs::SetInt("IsRated", 1);
  ShowReview();
}

void RateUsOpenController::OnRateLaterClick() {
  // Stored as Unix seconds, the unit AskForRate compares with: three days add 259200.
  NetworkPrefs::SetLong(kNextRateDate, Now().AddDays(kDaysBetweenAsks).ToUnixSeconds());
}

}  // namespace ui
