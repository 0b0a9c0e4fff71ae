#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}

namespace shop {

// The main menu's energy refill: a few energy for each rewarded advertisement, a limited number
// of times per period ("EnergyADSCount", and the period's start "EnergyADSTime" in Unix seconds),
// or a whole bar for crystals. Opens on OpenBuyEnergyPanelEvent.
class BuyEnergyPanel final : public engine::Component {
 public:
  static constexpr const char* countKey = "EnergyADSCount";
  static constexpr const char* timeKey = "EnergyADSTime";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void Open();
  void Hide();
  void GetEnergyForAD();
  void GetEnergyForCrystalls();
  // Reads the count and the period again; nothing before the store is ready.
  void UpdateAdCount();

  int maxADCount() const { return maxADCount_; }
  int curADCount() const { return curADCount_; }
  int crystalsCost() const { return crystalsCost_; }
  engine::TimeSpan timeRemain() const { return timeRemain_; }
  bool isCountdownRunning() const { return static_cast<bool>(timer_); }
  engine::Text* aDCount() const { return aDCount_.get(); }
  engine::Button* getForADButton() const { return getForADButton_.get(); }
  bool isOpen() const { return open_; }

 private:
  engine::TimeSpan Period() const;
  void OnPrefsReady();
  void OnAdFinished(backend::ShowResult result);
  void WriteCount();
  void Refresh();
  void StartCountdown();
  void StopCountdown();
  engine::Routine Countdown();

  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::GameObject> adsPanel_;
  engine::Ref<engine::RectTransform> crystalsPanel_;
  engine::Ref<engine::Button> getForADButton_;
  engine::Ref<engine::Text> aDCount_;
  engine::Ref<engine::Text> priceText_;
  int maxADCount_ = 5;
  int cdDays_ = 1;
  int cdHours_ = 1;
  int cdMinutes_ = 1;
  int energyCount_ = 5;
  int crystalsCost_ = 800;
  int curADCount_ = 5;
  engine::TimeSpan timeRemain_;
  bool canUpdate_ = false;
  bool open_ = false;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace shop
