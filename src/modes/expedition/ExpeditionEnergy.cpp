/*
 * Keeps the energy that expedition runs cost and gives it back in steps over time, also for time
 * spent away from the game. The balance in use sits in a client-wide state, with a copy and the
 * start of the running period in NetworkPrefs. UpdateEnergy rebuilds balance and remaining time
 * from these once the store is ready and again on resume. After that a coroutine counts down each
 * period and ends it through AddEnergy, which starts the next one while the balance is below the
 * maximum.
 */
#include "src/modes/expedition/ExpeditionEnergy.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/EnergyEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/modes/expedition/ExpeditionEvents.h"

namespace modes {

using backend::NetworkPrefs;

namespace {

// Kept outside the component, so CanPlay and curEnergy can answer while no ExpeditionEnergy
// exists.
struct EnergyState {
  int curEnergy = 0;
};
EnergyState& State() { return engine::ClientStatic<EnergyState>(); }

constexpr int kDefaultCost = 5;
constexpr float kReduceAnimationY = -115.0f;

engine::DateTime Now() { return core::TimeManager::GetUtcNow(); }

}  // namespace

void ExpeditionEnergy::BindWidgets(engine::WidgetTable& t) {
  t.Widget("energyText", &ExpeditionEnergy::energyText_);
  t.Widget("timerText", &ExpeditionEnergy::timerText_);
  t.Widget("reduceEnergyAnimation", &ExpeditionEnergy::reduceEnergyAnimation_);
  t.Widget("reduceEnergyAnimation/value", &ExpeditionEnergy::reduceEnergyAnimationValue_);
}

ExpeditionEnergy* ExpeditionEnergy::Get() { return engine::Singleton<ExpeditionEnergy>::Get(); }

bool ExpeditionEnergy::CanPlay() {
  const ExpeditionEnergy* energy = Get();
  // Without a component the default cost applies. The balance is 0 until it is loaded or added to,
  // so the answer is then no.
  return State().curEnergy >= (energy ? energy->reduceEnergy_ : kDefaultCost);
}

int ExpeditionEnergy::curEnergy() { return State().curEnergy; }

void ExpeditionEnergy::Awake() {
  // Assigned without a check, so a newly built component takes the place of the one remembered
  // before.
  engine::Singleton<ExpeditionEnergy>::Remembered() = this;
  if (engine::RectTransform* marker = reduceEnergyAnimation_.get()) marker->gameObject().SetActive(false);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &ExpeditionEnergy::OnPrefsReady);
  subs_.Add<backend::OnEnergyChangesEvent>(this, &ExpeditionEnergy::Refresh);
  // The menu is built after the store's readiness was announced in the loading scene.
  if (NetworkPrefs::IsReady()) OnPrefsReady();
}

void ExpeditionEnergy::OnDestroy() {
  StopCountdown();
  subs_.Clear();
}

void ExpeditionEnergy::OnApplicationPause(bool paused) {
  // The countdown counts its own one-second waits, not the clock, so the return from a pause
  // recomputes everything from the stored start.
  if (!paused) UpdateEnergy();
}

void ExpeditionEnergy::OnPrefsReady() {
  canUpdate_ = true;
  UpdateEnergy();
}

void ExpeditionEnergy::StoreEnergy(int energy) {
  // The key is checked first so that a missing entry is never mistaken for an equal stored value;
  // an unchanged balance causes no write.
  if (NetworkPrefs::HasKey(energyKey) && NetworkPrefs::GetInt(energyKey) == energy) return;
  NetworkPrefs::SetInt(energyKey, energy);
}

void ExpeditionEnergy::StorePeriodStart(engine::DateTime start) {
  NetworkPrefs::SetLong(energyTimeKey, start.ToUnixSeconds());
}

void ExpeditionEnergy::UpdateEnergy() {
  // A resume can come before the store is ready, when a missing key would read as a full balance.
  if (!canUpdate_) return;
  EnergyState& state = State();
  const engine::TimeSpan period = engine::TimeSpan::FromMinutes(cooldown_);
  timeRemain_ = period;
  // A player without a stored balance starts full, and nothing is written until the balance
  // changes.
  state.curEnergy = NetworkPrefs::HasKey(energyKey) ? NetworkPrefs::GetInt(energyKey) : maxEnergy_;
  if (state.curEnergy < maxEnergy_) {
    const engine::DateTime now = Now();
    engine::DateTime start = now;
    // A missing or zero start is a period starting now: a zero read as the local clock would hand
    // out steps west of UTC.
    if (const std::int64_t stored = NetworkPrefs::GetLong(energyTimeKey); stored != 0) {
      try {
        start = engine::DateTime::FromUnixSeconds(stored);
      } catch (const std::out_of_range&) {
        // The failed conversion leaves start at now, so no time has elapsed and no energy is
        // given.
        engine::Log::Error("ExpeditionEnergy: " + std::string(energyTimeKey) + " " + std::to_string(stored) +
                           " is no time; the period starts now");
      }
    }
    engine::TimeSpan elapsed = now - start;
    // Each pass takes one period off the elapsed time. With a 10-minute period, a step of 1 and 3
    // energy stored 25 minutes ago, two passes give 5 energy and the third leaves -5 minutes, so 5
    // minutes remain. A start in the future skips the loop and a full period begins.
    while (elapsed > engine::TimeSpan::Zero) {
      elapsed -= timeRemain_;
      if (elapsed < engine::TimeSpan::Zero) {
        timeRemain_ = -elapsed;
        break;
      }
      state.curEnergy += addEnergy_;
      if (state.curEnergy >= maxEnergy_) {
        timeRemain_ = engine::TimeSpan::Zero;
        break;
      }
      timeRemain_ = period;
    }
    StoreEnergy(state.curEnergy);
    if (state.curEnergy < maxEnergy_) {
      // The old coroutine must stop first, or two of them would take seconds off the same
      // timeRemain_.
      StopCountdown();
      // Moves the start to that of the unfinished period: with 5 of 10 minutes remaining it is 5
      // minutes ago. Keeping the old start would grant the same steps again next time.
      StorePeriodStart(now - (period - timeRemain_));
      StartCountdown();
    }
  }
  Refresh();
}

void ExpeditionEnergy::AddEnergy(int val) {
  EnergyState& state = State();
  // The sum is not capped, so adding 5 to 18 with a maximum of 20 stores and shows 23.
  state.curEnergy += val;
  if (state.curEnergy < maxEnergy_) {
    // A running period keeps its remaining time; a new one starts only when none runs, as when
    // Countdown has just finished.
    if (!timer_) {
      timeRemain_ = engine::TimeSpan::FromMinutes(cooldown_);
      StartCountdown();
      StorePeriodStart(Now());
    }
  } else {
    StopCountdown();
  }
  StoreEnergy(state.curEnergy);
  Refresh();
  core::GlobalEventManager::Get().GetEvent<OnAddExpeditionEnergyEvent>().Publish();
}

void ExpeditionEnergy::ReduceEnergy() {
  EnergyState& state = State();
  // Does not ask CanPlay itself: a balance of 3 with a cost of 5 simply ends at 0.
  state.curEnergy = std::max(0, state.curEnergy - reduceEnergy_);
  Refresh();
  PlayReduceAnimation();
  // A spend during a running period leaves the period as it was.
  if (!timer_ && state.curEnergy < maxEnergy_) {
    timeRemain_ = engine::TimeSpan::FromMinutes(cooldown_);
    StorePeriodStart(Now());
    StartCountdown();
  }
  StoreEnergy(state.curEnergy);
}

void ExpeditionEnergy::StartCountdown() { timer_ = StartCoroutine(Countdown()); }

// Clearing the handle matters as much as stopping, since AddEnergy and ReduceEnergy read an empty
// timer_ as no running period.
void ExpeditionEnergy::StopCountdown() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

engine::Routine ExpeditionEnergy::Countdown() {
  if (engine::Text* text = timerText_.get()) text->gameObject().SetActive(true);
  for (;;) {
    if (timeRemain_ <= engine::TimeSpan::Zero) {
      // Cleared before AddEnergy, so that it starts the next period and does not try to stop the
      // coroutine it is called from.
      timer_ = {};
      AddEnergy(addEnergy_);
      co_return;
    }
    // Taken off before the text is set, so a 10-minute period first shows 09:59. The final 00:00
    // stays for one wait before the energy arrives.
    timeRemain_ -= engine::TimeSpan::FromSeconds(1);
    if (engine::Text* text = timerText_.get()) {
      text->set_text(engine::Format("{0:00}:{1:00}", timeRemain_.Minutes(), timeRemain_.Seconds()));
    }
    co_await engine::WaitForSeconds{1.0f};
  }
}

void ExpeditionEnergy::Refresh() {
  const int cur = State().curEnergy;
  if (engine::Text* text = energyText_.get()) text->set_text(engine::Format("{0}/{1}", cur, maxEnergy_));
  // Only hides the timer; Countdown shows it again when a period starts.
  if (cur >= maxEnergy_) {
    if (engine::Text* text = timerText_.get()) text->gameObject().SetActive(false);
  }
}

void ExpeditionEnergy::PlayReduceAnimation() {
  engine::RectTransform* marker = reduceEnergyAnimation_.get();
  if (!marker) return;
  reduceEnergyAnimationValue_->set_text("-" + std::to_string(reduceEnergy_));
  marker->gameObject().SetActive(true);
  marker->set_localScale(engine::Vector3(0.0f));
  engine::UiTweens::AnchorPosY(*marker, kReduceAnimationY, 0.8f);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(*marker, 1.0f, 0.2f));
  sequence->AppendInterval(0.4f);
  // Growing, holding and shrinking take 0.2 + 0.4 + 0.2 seconds, the same 0.8 as the move. The
  // marker stays active but ends at scale 0, out of sight.
  sequence->Append(engine::Tweens::Scale(*marker, 0.0f, 0.2f));
}

}  // namespace modes
