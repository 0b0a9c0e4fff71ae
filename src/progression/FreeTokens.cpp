/*
 * Keeps the stored pool of free tokens in step with elapsed time and the runs played, and draws
 * its counter. Once the store is ready the pool is read and paid for the time away; afterwards
 * pass updates and the timer's end go through the same two steps, a refill for the whole periods
 * passed and then a move of the period start. That order matters, because the refill counts from
 * the stored start which the second step moves on. The store holds the lasting values, and
 * freeTokens_ is a working copy that has to be read again after the static methods change the
 * pool.
 */
#include "src/progression/FreeTokens.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/BattlePassEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/Tokens.h"
#include "src/ui/widgets/Timer.h"

namespace progression {
namespace {

// Held outside the component, so the static queries can answer while no counter is alive. An
// active counter's Awake replaces the 200 with the configured size.
struct FreeTokensStatics {
  bool isActive = false;
  int maxFreeTokens = 200;
};
FreeTokensStatics& Statics() { return engine::ClientStatic<FreeTokensStatics>(); }

using backend::NetworkPrefs;

}  // namespace

// These bounds carry the later arithmetic: the period is a divisor in PeriodsIn, and a refill of
// zero would never fill the pool. The period is checked as the sum of its parts, so 0 seconds
// passes as long as minutes, hours or days make up at least one second.
void FreeTokensConfig::AfterRead(const engine::DataReader& reader) const {
  if (maxTokens < 1) reader.Fail("maxTokens", "the pool holds at least one token");
  if (addTokens < 1) reader.Fail("addTokens", "a refill adds at least one token");
  if (cooldown().GetDuration() < engine::TimeSpan::FromSeconds(1)) {
    reader.Fail("cooldownSeconds", "a refill period lasts at least a second");
  }
}

void FreeTokens::BindWidgets(engine::WidgetTable& t) {
  t.Widget("tokensText", &FreeTokens::tokensText_);
  t.Widget("tokenWithTimerPanel", &FreeTokens::tokenWithTimerPanel_);
  t.Widget("tokenWithTimerPanel/tokenWithTimerText", &FreeTokens::tokenWithTimerText_);
  t.Widget("timer", &FreeTokens::timer_);
}

bool FreeTokens::isActive() { return Statics().isActive; }

void FreeTokens::SetActive(bool isActive) { Statics().isActive = isActive; }

int FreeTokens::maxFreeTokens() { return Statics().maxFreeTokens; }

int FreeTokens::GetFreeTokens() { return std::max(0, NetworkPrefs::GetInt(kFreeTokensKey, maxFreeTokens())); }

void FreeTokens::SaveFreeTokens(int val) { NetworkPrefs::SetInt(kFreeTokensKey, val); }

// A negative val counts as 0, so this can't raise the pool; 5 less 8 stores 0. Only the store
// changes, and a live counter has to reread it.
void FreeTokens::ReduceFreeTokens(int val) { SaveFreeTokens(std::max(0, GetFreeTokens() - std::max(0, val))); }

bool FreeTokens::CanSpawnTokens() {
  if (!isActive() || run::GameModeController::gameMode() != run::GameModeType::adventure) return true;
  // The comparison is strict: with 12 in the pool, a run that has picked up 11 may drop one more
  // and a run with 12 may not.
  return shop::Tokens::GetSimpleTokensGetted() < GetFreeTokens();
}

void FreeTokens::Awake() {
  try {
    config_ = engine::DataAssets::Load<FreeTokensConfig>(kConfigPath);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("FreeTokens: ") + error.what() + "; the default pool is used");
    config_ = FreeTokensConfig{};
  }
  // With free tokens off the counter hides before it subscribes to anything, so it neither reads
  // the pool nor runs a timer.
  if (!isActive()) {
    gameObject().SetActive(false);
    return;
  }
  Statics().maxFreeTokens = config_.maxTokens;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &FreeTokens::OnPrefsReady);
  subs_.Add<OnBattlePassDataUpdatedEvent>(this, &FreeTokens::OnBattlePassDataUpdated);
  if (ui::Timer* timer = timer_.get()) {
    timer->SetCooldown(config_.cooldown());
    timer->SetTimerText(timer->gameObject().GetComponent<engine::Text>());
    // The callback holds a Ref and checks it, so a timer that outlives this counter doesn't call
    // into a destroyed object.
    timerEndId_ = timer->onTimerEnd().Subscribe([self = engine::Ref<FreeTokens>(this)] {
      if (FreeTokens* tokens = self.get()) tokens->OnTimerEnd();
    });
  }
  // The menu is built after the loading scene announced the store.
  if (NetworkPrefs::IsReady()) OnPrefsReady();
}

void FreeTokens::OnDestroy() {
  if (ui::Timer* timer = timer_.get()) {
    if (timerEndId_ != 0) timer->onTimerEnd().Unsubscribe(timerEndId_);
    timer->StopTimer();
  }
  timerEndId_ = 0;
}

void FreeTokens::OnPrefsReady() {
  if (!NetworkPrefs::HasKey(kFreeTokensKey)) SaveFreeTokens(config_.maxTokens);
  freeTokens_ = GetFreeTokens();
  newTokens_ = shop::Tokens::GetSimpleTokensGetted();
  loaded_ = true;
  // The refills of the time away show at once, not only after the pass's next update.
  if (freeTokens_ < config_.maxTokens) {
    // Refill first, then continue: ContinuePeriod moves the stored start past the periods that the
    // refill still has to count.
    RefillForTimePassed();
    if (freeTokens_ < config_.maxTokens) ContinuePeriod();
  }
  UpdateUI();
}

void FreeTokens::OnBattlePassDataUpdated() {
  if (!loaded_) return;
  const int full = config_.maxTokens;
  // The count before the run's tokens are taken decides below whether a period was already
  // running.
  const int before = freeTokens_;
  if (run::GameModeController::gameMode() == run::GameModeType::adventure && newTokens_ > 0) {
    ReduceFreeTokens(newTokens_);
    // A run's tokens leave the pool once, however often the pass updates before the next run.
    newTokens_ = 0;
    freeTokens_ = GetFreeTokens();
  }
  // Time only counts if the pool was already short. A full pool of 200 that loses 30 goes to 170
  // with no refill, and its first period starts now; the stored start is stale after a full spell
  // and would pay for time spent full.
  if (before < full && freeTokens_ < full) RefillForTimePassed();
  if (freeTokens_ < full) {
    if (before >= full) {
      StartNewPeriod();
    } else {
      ContinuePeriod();
    }
  }
  UpdateUI();
}

// The timer's end only prompts a check; the amount comes from the clock and the stored start, so
// two periods gone by pay twice.
void FreeTokens::OnTimerEnd() {
  RefillForTimePassed();
  if (freeTokens_ < config_.maxTokens) ContinuePeriod();
}

void FreeTokens::AddTokens(int val) {
  // Added in 64 bits and capped before narrowing, so a large val can't overflow int.
  const long long raised = static_cast<long long>(freeTokens_) + std::max(0, val);
  freeTokens_ = static_cast<int>(std::min<long long>(raised, config_.maxTokens));
  SaveFreeTokens(freeTokens_);
}

// Pays for the whole periods since the stored start but leaves that start alone; calling it twice
// without ContinuePeriod between would pay the same periods again. A missing start pays nothing.
void FreeTokens::RefillForTimePassed() {
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  if (const std::optional<engine::DateTime> start = ReadPeriodStart(now)) {
    const engine::TimeSpan elapsed = now - *start;
    if (elapsed >= Period()) {
      const long long added = static_cast<long long>(PeriodsIn(elapsed)) * config_.addTokens;
      AddTokens(static_cast<int>(std::min<long long>(added, config_.maxTokens)));
    }
  }
  UpdateUI();
}

void FreeTokens::StartNewPeriod() {
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  if (ui::Timer* timer = timer_.get()) timer->StartTimer(Period());
  NetworkPrefs::SetLong(kFreeTokensTimeKey, now.ToUnixSeconds());
}

// Sets the timer to what is left of the current period. With a start at 12:00, a period of 5
// minutes and the time 12:12, two periods are over: the start becomes 12:10 and the timer runs 3
// minutes. Inside the first period the stored start stays as it is.
void FreeTokens::ContinuePeriod() {
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  const std::optional<engine::DateTime> start = ReadPeriodStart(now);
  if (!start) {
    StartNewPeriod();
    return;
  }
  const engine::TimeSpan period = Period();
  const engine::TimeSpan elapsed = now - *start;
  ui::Timer* timer = timer_.get();
  if (elapsed < period) {
    if (timer) timer->StartTimer(period - elapsed);
    return;
  }
  const engine::DateTime current = *start + engine::TimeSpan::FromSeconds(period.TotalSeconds() * PeriodsIn(elapsed));
  if (timer) timer->StartTimer(current + period - now);
  NetworkPrefs::SetLong(kFreeTokensTimeKey, current.ToUnixSeconds());
}

engine::TimeSpan FreeTokens::Period() const { return config_.cooldown().GetDuration(); }

int FreeTokens::PeriodsIn(engine::TimeSpan elapsed) const {
  const float periods = static_cast<float>(elapsed.TotalSeconds()) / static_cast<float>(Period().TotalSeconds());
  // Written as a negation so that NaN also gives 0. The next check keeps the cast in range, since
  // converting a float too large for int is undefined; otherwise the fraction is dropped, 2.4
  // giving 2.
  if (!(periods > 0)) return 0;
  if (periods >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(periods);
}

std::optional<engine::DateTime> FreeTokens::ReadPeriodStart(engine::DateTime now) {
  const engine::Json stored = NetworkPrefs::GetValue(kFreeTokensTimeKey);
  if (stored.is_null()) return std::nullopt;
  if (stored.is_number_integer()) {
    const std::int64_t seconds = stored.get<std::int64_t>();
    try {
      const engine::DateTime start = engine::DateTime::FromUnixSeconds(seconds);
      // A start after now, as when the clock was set back, would make the elapsed time negative.
      // It falls through to the restart below, like a number FromUnixSeconds can't represent.
      if (seconds > 0 && start <= now) return start;
    } catch (const std::out_of_range&) {
    }
  }
  engine::Log::Error(std::string("FreeTokens: ") + kFreeTokensTimeKey + " " + stored.dump() +
                     " is no past time; the refill period restarts now");
  NetworkPrefs::SetLong(kFreeTokensTimeKey, now.ToUnixSeconds());
  // Returning now makes the elapsed time zero, so a rejected start pays no refill.
  return now;
}

void FreeTokens::UpdateUI() {
  const bool full = freeTokens_ >= config_.maxTokens;
  const std::string counter = "<color=" + config_.tokenTextColor + ">" + std::to_string(freeTokens_) + "</color>/" +
                              std::to_string(config_.maxTokens);
  if (engine::Text* text = tokensText_.get()) text->set_text(counter);
  if (engine::Text* text = tokenWithTimerText_.get()) text->set_text(counter);
  if (engine::GameObject* panel = tokenWithTimerPanel_.get()) {
    panel->SetActive(!full);
    if (engine::Text* text = tokensText_.get()) text->gameObject().SetActive(full);
  }
  ui::Timer* timer = timer_.get();
  if (full && timer && timer->IsRunning()) {
    timer->StopTimer();
    timer->SetTimerText(timer->gameObject().GetComponent<engine::Text>());
  }
}

}  // namespace progression
