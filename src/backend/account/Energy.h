#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class Image;
class Text;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace backend {

// The menu's play-energy widget and the keeper of the energy value. Energy comes back in steps
// of addEnergy every cooldown minutes up to the maximum; the stored step start ("EnergyAddTime",
// Unix seconds UTC) lets it continue while the game is closed. A run's cost is taken
// tentatively (ReduceEnergy), committed in the room (SetCurrentEnergy) or given back (SetLastEnergy).
class Energy final : public engine::Component {
 public:
  static constexpr const char* energyKey = "Energy";
  static constexpr const char* energyAddTimeKey = "EnergyAddTime";

  static void BindWidgets(engine::WidgetTable& t);

  // The stored energy, or the live widget's maximum while the store lacks it.
  static int GetEnergy();
  static void SetEnergy(int val);
  // True while energy is off; otherwise whether curEnergy covers the run's cost.
  static bool CanPlay();
  // Energy is in force; off until the free-tokens test decides.
  static void SetActive(bool val);
  static bool IsActive();
  // The energy as the game uses it; may exceed the maximum.
  static int curEnergy();

  // No upper clamp: the shop may fill above the maximum.
  void AddEnergy(int val);
  void ReduceEnergy();
  void SetCurrentEnergy();
  void SetLastEnergy();
  // Adds a whole bar on top of the current value.
  void SetmaxEnergy();
  int GetMaxEnergy() const { return maxEnergy_; }
  int GetEnergyCost() const { return reduceEnergy_; }
  // Recomputes the steps passed since the stored step start; nothing until the store is ready.
  void UpdateEnergy();

  engine::TimeSpan timeRemain() const { return timeRemain_; }
  bool isCountdownRunning() const { return static_cast<bool>(timer_); }
  engine::Image* energyBar() const { return energyBar_.get(); }
  engine::Text* energyText() const { return energyText_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* reduceEnergyAnimationValue() const { return reduceEnergyAnimationValue_.get(); }
  engine::Button* plusButton() const { return plusButton_.get(); }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  static int Cost();
  void OpenBuyEnergyPanel();
  void OnPrefsReady();
  void OnEnergyChanges();
  void StartCountdown();
  void StopCountdown();
  void StoreStepStart(engine::DateTime start);
  void RefreshWidget();
  void PlayReduceAnimation(int cost);
  engine::Routine Countdown();

  engine::Ref<engine::Image> energyBar_;
  engine::Ref<engine::Text> energyText_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::RectTransform> reduceEnergyAnimation_;
  engine::Ref<engine::Text> reduceEnergyAnimationValue_;
  engine::Ref<engine::Button> plusButton_;
  int maxEnergy_ = 20;
  int addEnergy_ = 5;     // per regeneration step; positive
  int reduceEnergy_ = 5;  // cost of a run
  int cooldown_ = 15;     // minutes per step, below 60
  engine::Coroutine timer_;
  engine::TimeSpan timeRemain_;
  bool canUpdate_ = false;
  bool subscribed_ = false;
  core::Subscriptions subs_;
};

}  // namespace backend
