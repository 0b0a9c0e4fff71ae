#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/widgets/TimeStampCooldown.h"

namespace engine {
class Button;
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// Gold for a watched advertisement, three times per cool-down: every watch restarts the whole
// cool-down, and the three come back only when one passes without a watch. The count and the last
// watch's local time are in the account's store.
class GoldShopSlotAds final : public engine::Component {
 public:
  static constexpr int kMaxAds = 3;
  static constexpr const char* kCountKey = "GoldADSCount";
  static constexpr const char* kStartTimeKey = "GoldADStartTimerTime";
  static constexpr const char* kMarkKey = "ShowGoldADMark";
  // The text form the start time is stored in.
  static constexpr const char* kTimeFormat = "M/d/yyyy h:mm:ss tt";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void OnBuyClick();
  void OnAdFinished(backend::ShowResult result);

  int adsCount() const { return adsCount_; }
  engine::TimeSpan timeRemain() const { return timeRemain_; }
  engine::TimeSpan cooldown() const { return cooldown_.GetDuration(); }
  bool isCountdownRunning() const { return static_cast<bool>(timer_); }
  const engine::Text* counter() const { return counter_.get(); }
  const engine::Text* timerText() const { return timerText_.get(); }
  const engine::GameObject* adsObj() const { return adsObj_.get(); }

 private:
  void OnPrefsReady();
  void OnLanguageChange();
  void SetAdsCount(int count);
  void ContinueTimer();
  void StartCountdown();
  void StopCountdown();
  engine::Routine Countdown();
  void ShowTimeRemain();
  void UpdateUI();

  engine::Ref<engine::Button> buyButton_;
  engine::Ref<engine::GameObject> adsObj_;
  engine::Ref<engine::Text> counter_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> goldText_;
  int gold_ = 0;
  int adsCount_ = kMaxAds;
  ui::TimeStampCooldown cooldown_;
  engine::TimeSpan timeRemain_;
  std::string h_;
  std::string m_;
  bool loaded_ = false;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace shop
