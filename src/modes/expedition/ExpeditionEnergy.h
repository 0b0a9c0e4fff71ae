#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace modes {

// The expedition mode's own energy and its widget on the expedition panel: a run costs
// reduceEnergy, and addEnergy comes back every cooldown minutes up to maxEnergy, also while the
// game is closed (the stored period start, Unix seconds UTC, carries the time away).
class ExpeditionEnergy final : public engine::Component {
 public:
  static constexpr const char* energyKey = "ExpeditionEnergy";
  static constexpr const char* energyTimeKey = "ExpeditionEnergyTime";

  static void BindWidgets(engine::WidgetTable& t);

  // The live widget, or none.
  static ExpeditionEnergy* Get();
  // Whether the current energy covers a run.
  static bool CanPlay();
  static int curEnergy();

  void ReduceEnergy();
  // No upper clamp: an addition past the maximum keeps the whole sum.
  void AddEnergy(int val);
  int GetCost() const { return reduceEnergy_; }
  int maxEnergy() const { return maxEnergy_; }
  // Counts the periods passed since the stored start; nothing until the store is ready.
  void UpdateEnergy();

  engine::TimeSpan timeRemain() const { return timeRemain_; }
  bool isCountdownRunning() const { return static_cast<bool>(timer_); }
  engine::Text* energyText() const { return energyText_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnPrefsReady();
  void StoreEnergy(int energy);
  void StorePeriodStart(engine::DateTime start);
  void StartCountdown();
  void StopCountdown();
  void Refresh();
  void PlayReduceAnimation();
  engine::Routine Countdown();

  engine::Ref<engine::Text> energyText_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::RectTransform> reduceEnergyAnimation_;
  engine::Ref<engine::Text> reduceEnergyAnimationValue_;
  int maxEnergy_ = 20;
  int addEnergy_ = 5;
  int reduceEnergy_ = 5;
  int cooldown_ = 15;  // minutes
  engine::TimeSpan timeRemain_;
  engine::Coroutine timer_;
  bool canUpdate_ = false;
  core::Subscriptions subs_;
};

}  // namespace modes
