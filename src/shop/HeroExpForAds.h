#pragma once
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
namespace player {
struct HeroData;
}

namespace shop {

// A cycle of rewarded advertisements for hero experience, from "heroes/HeroExpForAds.json".
struct HeroExpForAdsConfig {
  int experience = 50;
  int adsCount = 3;
  int cooldownDays = 0;
  int cooldownHours = 0;
  int cooldownMinutes = 0;
  int cooldownSeconds = 0;

  ui::TimeStampCooldown cooldown() const { return {cooldownDays, cooldownHours, cooldownMinutes, cooldownSeconds}; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("experience", &HeroExpForAdsConfig::experience),
        engine::Opt("adsCount", &HeroExpForAdsConfig::adsCount),
        engine::Opt("cooldownDays", &HeroExpForAdsConfig::cooldownDays),
        engine::Opt("cooldownHours", &HeroExpForAdsConfig::cooldownHours),
        engine::Opt("cooldownMinutes", &HeroExpForAdsConfig::cooldownMinutes),
        engine::Opt("cooldownSeconds", &HeroExpForAdsConfig::cooldownSeconds),
    };
  }
};

// The heroes screen's advertisement block: the views left in the cycle, or the cooldown's timer
// once the last view is used. A finished advertisement gives the selected hero the configured
// experience. The count ("HeroExpAdsCount") and the cooldown's start ("HeroGetExpTime", local game
// time) are stored, so they carry over between launches and devices.
class HeroExpForAds final : public engine::Component {
 public:
  static constexpr const char* HERO_EXP_ADS_COUNT = "HeroExpAdsCount";
  static constexpr const char* HERO_EXP_TIME = "HeroGetExpTime";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  // Paused, the countdown stops; resumed, it is worked out again from the stored start.
  void OnApplicationPause(bool paused) override;

  // The stored count, or a whole cycle when none (or an unreadable one) is stored.
  int GetAdsCount() const;
  void SetAdsCount(int value);
  void set_config(const HeroExpForAdsConfig& config) { config_ = config; }
  const HeroExpForAdsConfig& config() const { return config_; }

 private:
  void Load();
  void ContinueTimer();
  void UpdateUI();
  void UpdateTexts();
  void SetTimerText();
  void OnAdsButtonClick(player::HeroData* const& hero);
  void OnAdReady();
  void OnAdFinish(backend::ShowResult result);
  void StartTimer();
  engine::Routine TimerCoroutine();
  engine::DateTime CooldownStart() const;

  HeroExpForAdsConfig config_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> timerContent_;
  engine::Ref<engine::Text> counter_;
  engine::Ref<engine::Text> experienceText_;
  engine::Ref<engine::Text> timerText_;
  engine::Coroutine timer_;
  engine::TimeSpan timeRemain_;
  player::HeroData* heroData_ = nullptr;
  bool isAtive_ = false;
  std::string D_, H_, M_;
  core::Subscriptions subs_;
};

}  // namespace shop
