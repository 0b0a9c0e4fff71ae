#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/FieldTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/widgets/TimeStampCooldown.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// A cycle of rewarded advertisements for pass tokens, from "rewards/GetTokensButton.json".
struct GetTokensButtonConfig {
  int tokens = 20;
  int adsCount = 3;
  int cooldownDays = 0;
  int cooldownHours = 4;
  int cooldownMinutes = 0;
  int cooldownSeconds = 0;

  ui::TimeStampCooldown cooldown() const { return {cooldownDays, cooldownHours, cooldownMinutes, cooldownSeconds}; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("tokens", &GetTokensButtonConfig::tokens),
        engine::Opt("adsCount", &GetTokensButtonConfig::adsCount),
        engine::Opt("cooldownDays", &GetTokensButtonConfig::cooldownDays),
        engine::Opt("cooldownHours", &GetTokensButtonConfig::cooldownHours),
        engine::Opt("cooldownMinutes", &GetTokensButtonConfig::cooldownMinutes),
        engine::Opt("cooldownSeconds", &GetTokensButtonConfig::cooldownSeconds),
    };
  }
};

// The pass window's offer of tokens for advertisements: each one watched to its end banks the
// configured tokens, which fly into the window's top bar; the last of a cycle starts a cooldown
// whose hours and minutes the button shows until the cycle comes back. The count left
// ("TokensADSCount") and the cooldown's start ("TokensADStartTime", local game time) are stored.
class GetTokensButton final : public engine::Component {
 public:
  static constexpr const char* kAdsCountKey = "TokensADSCount";
  static constexpr const char* kStartTimeKey = "TokensADStartTime";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  // Paused, the countdown stops; resumed, it is worked out again from the stored start.
  void OnApplicationPause(bool paused) override;

  void OnButtonClick();
  void OnShowFinish(backend::ShowResult result);
  // The stored count, or a whole cycle when none (or an unreadable one) is stored.
  int GetAdsCount() const;
  void SetAdsCount(int value);

  void set_config(const GetTokensButtonConfig& config) { config_ = config; }
  const GetTokensButtonConfig& config() const { return config_; }
  engine::TimeSpan timeRemain() const { return timeRemain_; }

 private:
  void OnPrefsReady();
  void ContinueTimer();
  void StartTimer();
  void UpdateUI();
  void UpdateTexts();
  void WriteTimeText();
  void OnAdsReady();
  // None when no cooldown was started.
  std::optional<engine::DateTime> GetStartTimerTime();
  void SaveStartTimerTime();
  engine::Routine Countdown();

  GetTokensButtonConfig config_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> timerContent_;
  engine::Ref<engine::Text> counter_;
  engine::Ref<engine::Text> tokensCount_;
  engine::Ref<engine::Text> timerText_;
  engine::Coroutine timer_;
  engine::TimeSpan timeRemain_;
  bool isAtive_ = false;
  std::string H_, M_;
  core::Subscriptions subs_;
};

}  // namespace progression
