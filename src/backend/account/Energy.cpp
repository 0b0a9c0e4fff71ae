/*
 * Computes, spends and refills the player's energy and draws it. The working value sits in a
 * shared EnergyState, so the static functions can use it without a widget, while NetworkPrefs
 * holds the stored value and the start of the current refill step. UpdateEnergy rebuilds the value
 * from those two once the store is ready and after each resume, and Countdown then carries the
 * running step to its end. A spend changes the working value first; SetCurrentEnergy writes it to
 * the store, and SetLastEnergy restores the earlier value.
 */
#include "src/backend/account/Energy.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/EnergyEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/progression/BattlePass.h"
#include "src/run/GameModeController.h"

namespace backend {

namespace {

// curEnergy can differ from the stored value between ReduceEnergy and its commit or rollback;
// lastEnergy is the value before the latest spend.
struct EnergyState {
  int curEnergy = 0;
  int lastEnergy = 0;
  bool isActive = false;
  // A tentative spend whose rollback is still due; a rollback without one would store a stale value.
  bool spendPending = false;
};
EnergyState& EnergyStateOf() { return engine::ClientStatic<EnergyState>(); }

constexpr int kDefaultMaxEnergy = 20;
constexpr int kBattlePassMaxEnergy = 30;
// The height the "-5" label moves to while it grows and shrinks.
constexpr float kReduceAnimationY = -115.0f;

engine::DateTime Now() { return core::TimeManager::GetUtcNow(); }

}  // namespace

void Energy::BindWidgets(engine::WidgetTable& t) {
  t.Widget("energyBar", &Energy::energyBar_);
  t.Widget("energyText", &Energy::energyText_);
  t.Widget("timerText", &Energy::timerText_);
  t.Widget("reduceEnergyAnimation", &Energy::reduceEnergyAnimation_);
  t.Widget("reduceEnergyAnimation/reduceEnergyAnimationValue", &Energy::reduceEnergyAnimationValue_);
  t.Widget("plusButton", &Energy::plusButton_);
  t.Click("plusButton", &Energy::OpenBuyEnergyPanel);
}

int Energy::GetEnergy() {
  if (NetworkPrefs::HasKey(energyKey)) return NetworkPrefs::GetInt(energyKey);
  const Energy* energy = engine::Singleton<Energy>::Get();
  return energy ? energy->maxEnergy_ : kDefaultMaxEnergy;
}

// Compares with the store, not with curEnergy. After a spend from 20 to 15 the store still says
// 20, so the commit is written; a repeated commit of 15 writes nothing.
void Energy::SetEnergy(int val) {
  if (val == GetEnergy()) return;
  engine::Log::Info("set energy: " + std::to_string(val));
  EnergyStateOf().curEnergy = val;
  NetworkPrefs::SetInt(energyKey, val);
}

// Survival asks its controller for the cost; other modes use the widget's own, or 0 when no widget
// is registered.
int Energy::Cost() {
  const Energy* energy = engine::Singleton<Energy>::Get();
  const int widgetCost = energy ? energy->reduceEnergy_ : 0;
  if (run::GameModeController::GetMode() != run::GameModeType::survival) return widgetCost;
  if (const modes::SurvivalModeController* survival = engine::Singleton<modes::SurvivalModeController>::Get()) {
    return survival->GetEnergyCost();
  }
  engine::Log::Error("Energy: survival mode without its controller; the run's own cost is used");
  return widgetCost;
}

bool Energy::CanPlay() {
  const EnergyState& state = EnergyStateOf();
  if (!state.isActive) return true;
  return state.curEnergy >= Cost();
}

// Awake reads the flag just once, so it must be set before the widget wakes; setting it later does
// not bring back a widget that has switched itself off.
void Energy::SetActive(bool val) { EnergyStateOf().isActive = val; }
bool Energy::IsActive() { return EnergyStateOf().isActive; }
int Energy::curEnergy() { return EnergyStateOf().curEnergy; }

void Energy::Awake() {
  EnergyState& state = EnergyStateOf();
  // A widget that is off neither registers as the singleton nor subscribes, and subscribed_ stays
  // false so that the later callbacks skip it.
  if (!state.isActive) {
    gameObject().SetActive(false);
    return;
  }
  engine::Singleton<Energy>::Remembered() = this;
  subs_.Add<OnEnergyChangesEvent>(this, &Energy::OnEnergyChanges);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &Energy::OnPrefsReady);
  subscribed_ = true;
  // The menu is built after the store's readiness was announced in the loading scene.
  if (NetworkPrefs::IsReady()) OnPrefsReady();
}

void Energy::OpenBuyEnergyPanel() { core::GlobalEventManager::Get().GetEvent<OpenBuyEnergyPanelEvent>().Publish(); }

void Energy::OnDestroy() {
  if (!subscribed_) return;
  StopCountdown();
}

// The countdown is not relied on for time spent in the background; the steps are worked out again
// from the stored start.
void Energy::OnApplicationPause(bool paused) {
  if (!paused && subscribed_) UpdateEnergy();
}

void Energy::OnPrefsReady() {
  canUpdate_ = true;
  UpdateEnergy();
}

void Energy::OnEnergyChanges() { RefreshWidget(); }

// Also called by Countdown for each finished step. A running countdown keeps its progress when
// energy is added below the maximum: 5 more at 8 gives 13 and the same time left.
void Energy::AddEnergy(int val) {
  EnergyState& state = EnergyStateOf();
  state.curEnergy += val;
  // Starts a fresh step only if none runs. Countdown clears timer_ before calling, so going from
  // 10 to 15 of 20 begins the next 15 minutes here.
  if (state.curEnergy < maxEnergy_ && !timer_) {
    timeRemain_ = engine::TimeSpan::FromMinutes(cooldown_);
    StartCountdown();
    StoreStepStart(Now());
  }
  if (state.curEnergy >= maxEnergy_) StopCountdown();
  SetEnergy(state.curEnergy);
  RefreshWidget();
}

void Energy::ReduceEnergy() {
  EnergyState& state = EnergyStateOf();
  const int cost = Cost();
  // The old value is kept, not the cost, because the floor at 0 loses the difference: 3 minus a
  // cost of 5 gives 0, and a rollback must return to 3.
  state.lastEnergy = state.curEnergy;
  state.spendPending = true;
  state.curEnergy = std::max(state.curEnergy - cost, 0);
  RefreshWidget();
  PlayReduceAnimation(cost);
}

void Energy::SetCurrentEnergy() {
  EnergyState& state = EnergyStateOf();
  // A spend from a full bar starts the first step. If one is already running, it keeps its stored
  // start, so spending does not set the wait back.
  if (!timer_ && state.curEnergy < maxEnergy_) {
    timeRemain_ = engine::TimeSpan::FromMinutes(cooldown_);
    StoreStepStart(Now());
    StartCountdown();
  }
  SetEnergy(state.curEnergy);
}

void Energy::SetLastEnergy() {
  EnergyState& state = EnergyStateOf();
  // Makes a second rollback, or one without a spend, do nothing.
  if (!state.spendPending) return;
  state.spendPending = false;
  state.curEnergy = state.lastEnergy;
  // A spend already committed to the store is given back there too.
  SetEnergy(state.curEnergy);
  // Back at the maximum there is nothing to refill, so a step begun by the commit is dropped.
  if (state.curEnergy >= maxEnergy_) StopCountdown();
  RefreshWidget();
}

void Energy::SetmaxEnergy() { AddEnergy(maxEnergy_); }

void Energy::UpdateEnergy() {
  if (!canUpdate_) return;
  // Kept for the widget's life once the pass is seen.
  if (progression::BattlePass::IsBattlePassActive()) maxEnergy_ = kBattlePassMaxEnergy;
  EnergyState& state = EnergyStateOf();
  const engine::TimeSpan step = engine::TimeSpan::FromMinutes(cooldown_);
  timeRemain_ = step;
  state.curEnergy = GetEnergy();
  if (state.curEnergy < maxEnergy_) {
    // One reading of the clock serves both the elapsed time and the new step start, so the two
    // agree.
    const engine::DateTime now = Now();
    engine::DateTime start = now;
    // A missing or zero start means a step starting now; the stored seconds are UTC.
    if (const std::int64_t stored = NetworkPrefs::GetLong(energyAddTimeKey); stored != 0) {
      try {
        start = engine::DateTime::FromUnixSeconds(stored);
      } catch (const std::out_of_range&) {
        engine::Log::Error("Energy: " + std::string(energyAddTimeKey) + " " + std::to_string(stored) +
                           " is no time; the step starts now");
      }
    }
    engine::TimeSpan elapsed = now - start;
    // Replays whole steps. With 7 energy and a start 40 minutes ago, two steps give 12 and then
    // 17, and the third overshoots by 5 minutes, which is the time left. A start in the future
    // gives a negative span, skips the loop and leaves a full step.
    while (elapsed > engine::TimeSpan::Zero) {
      elapsed -= timeRemain_;
      if (elapsed < engine::TimeSpan::Zero) {
        timeRemain_ = -elapsed;
        break;
      }
      // A step fills up to the maximum, never past it.
      state.curEnergy += std::min(addEnergy_, maxEnergy_ - state.curEnergy);
      if (state.curEnergy >= maxEnergy_) {
        // A countdown still running sees zero at its next tick, adds 0 and ends itself.
        timeRemain_ = engine::TimeSpan::Zero;
        break;
      }
      timeRemain_ = step;
    }
    SetEnergy(state.curEnergy);
    if (state.curEnergy < maxEnergy_) {
      StopCountdown();
      // Moves the start to that of the unfinished step: with 5 of 15 minutes left it is stored as
      // 10 minutes ago. Keeping the old start would count the same steps again at the next update.
      StoreStepStart(now - (step - timeRemain_));
      StartCountdown();
    }
  }
  RefreshWidget();
}

void Energy::StartCountdown() { timer_ = StartCoroutine(Countdown()); }

void Energy::StopCountdown() {
  if (timer_) StopCoroutine(timer_);
  // AddEnergy and SetCurrentEnergy take an empty timer_ to mean that no step is running.
  timer_ = {};
}

void Energy::StoreStepStart(engine::DateTime start) { NetworkPrefs::SetLong(energyAddTimeKey, start.ToUnixSeconds()); }

engine::Routine Energy::Countdown() {
  if (engine::Text* text = timerText_.get()) text->gameObject().SetActive(true);
  for (;;) {
    if (timeRemain_ <= engine::TimeSpan::Zero) {
      // Cleared first, so that AddEnergy can start the next step and does not stop the coroutine
      // it is being called from.
      timer_ = {};
      // Fills to the maximum only: 18 of 20 gains 2, not 5. Above the maximum, as after a
      // purchase, the difference is negative and becomes 0.
      AddEnergy(std::max(0, std::min(addEnergy_, maxEnergy_ - EnergyStateOf().curEnergy)));
      co_return;
    }
    // Takes off one second by rebuilding the span, so 15:00 turns into 14:59. Hours are not
    // carried over, which is why the cooldown has to stay below 60 minutes.
    timeRemain_ = engine::TimeSpan(0, timeRemain_.Minutes(), timeRemain_.Seconds() - 1);
    if (engine::Text* text = timerText_.get()) {
      text->set_text(engine::Format("{0:00}:{1:00}", timeRemain_.Minutes(), timeRemain_.Seconds()));
    }
    co_await engine::WaitForSeconds{1.0f};
  }
}

void Energy::RefreshWidget() {
  const int cur = EnergyStateOf().curEnergy;
  if (engine::Image* bar = energyBar_.get()) {
    // The casts avoid integer division, so 15 of 20 gives 0.75; the floor of 1 keeps the divisor
    // from being zero.
    bar->set_fillAmount(static_cast<float>(cur) / static_cast<float>(std::max(maxEnergy_, 1)));
  }
  if (engine::Text* text = energyText_.get()) text->set_text(engine::Format("{0}/{1}", cur, maxEnergy_));
  // Hidden at a full bar; the next Countdown shows it again.
  if (cur >= maxEnergy_) {
    if (engine::Text* text = timerText_.get()) text->gameObject().SetActive(false);
  }
}

void Energy::PlayReduceAnimation(int cost) {
  engine::RectTransform* animation = reduceEnergyAnimation_.get();
  if (!animation) return;
  reduceEnergyAnimationValue_->set_text("-" + std::to_string(cost));
  animation->gameObject().SetActive(true);
  animation->set_localScale(engine::Vector3(0.0f));
  engine::UiTweens::AnchorPosY(*animation, kReduceAnimationY, 0.8f);
  // Growing for 0.2, holding for 0.4 and shrinking for 0.2 adds up to the 0.8 of the move, so both
  // end together.
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(*animation, 1.0f, 0.2f));
  sequence->AppendInterval(0.4f);
  sequence->Append(engine::Tweens::Scale(*animation, 0.0f, 0.2f));
}

}  // namespace backend
