#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/FieldTable.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/widgets/TimeStampCooldown.h"

namespace engine {
class DataReader;
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class Timer;
}

namespace progression {

// The pool's numbers, from "menu/FreeTokens.json": its size, the tokens one refill period adds,
// the period and the counter's colour for the count.
struct FreeTokensConfig {
  int maxTokens = 200;
  int addTokens = 1;
  std::string tokenTextColor = "#FFD36B";
  int cooldownDays = 0;
  int cooldownHours = 0;
  int cooldownMinutes = 5;
  int cooldownSeconds = 0;

  ui::TimeStampCooldown cooldown() const { return {cooldownDays, cooldownHours, cooldownMinutes, cooldownSeconds}; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("maxTokens", &FreeTokensConfig::maxTokens),
        engine::Opt("addTokens", &FreeTokensConfig::addTokens),
        engine::Opt("tokenTextColor", &FreeTokensConfig::tokenTextColor),
        engine::Opt("cooldownDays", &FreeTokensConfig::cooldownDays),
        engine::Opt("cooldownHours", &FreeTokensConfig::cooldownHours),
        engine::Opt("cooldownMinutes", &FreeTokensConfig::cooldownMinutes),
        engine::Opt("cooldownSeconds", &FreeTokensConfig::cooldownSeconds),
    };
  }
  // Fails the file on a pool or refill the counter cannot run on.
  void AfterRead(const engine::DataReader& reader) const;
};

// The menu's free tokens counter and the keeper of the pool. While free tokens are on, adventure
// runs drop pass tokens only while the run's picked-up tokens stay under the pool, and the pool
// loses a run's tokens when the pass banks them. The pool ("FreeTokens") refills by addTokens per
// period on a timer; the current period's start ("FreeTokensTime", Unix seconds UTC) moves on by
// whole periods, so refills keep their rhythm while the game is closed. No timer runs while full.
class FreeTokens final : public engine::Component {
 public:
  static constexpr const char* kFreeTokensKey = "FreeTokens";
  static constexpr const char* kFreeTokensTimeKey = "FreeTokensTime";
  static constexpr const char* kConfigPath = "menu/FreeTokens.json";

  static void BindWidgets(engine::WidgetTable& t);

  // False until the free tokens A/B test sets it.
  static bool isActive();
  static void SetActive(bool isActive);
  // The pool's size before a counter exists: 200, then the live counter's.
  static int maxFreeTokens();
  // The stored pool, full while the key is missing; a negative stored pool reads as empty.
  static int GetFreeTokens();
  static void SaveFreeTokens(int val);
  // Lowers the stored pool by val, never below 0.
  static void ReduceFreeTokens(int val);
  // Whether a pass token may drop: always with free tokens off or outside adventure mode, else
  // while the run's picked-up tokens stay under the pool.
  static bool CanSpawnTokens();

  // Raises the pool by val, never above maxTokens, and stores it.
  void AddTokens(int val);
  void UpdateUI();

  int freeTokens() const { return freeTokens_; }
  int newTokens() const { return newTokens_; }
  const FreeTokensConfig& config() const { return config_; }
  ui::Timer* timer() const { return timer_.get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPrefsReady();
  void OnBattlePassDataUpdated();
  void OnTimerEnd();
  void RefillForTimePassed();
  void StartNewPeriod();
  void ContinuePeriod();
  engine::TimeSpan Period() const;
  // Whole periods in elapsed, counted in single precision as the stored rhythm was.
  int PeriodsIn(engine::TimeSpan elapsed) const;
  // The stored period start; none while it is missing. One that is unreadable or later than now
  // is logged and restarted at now.
  std::optional<engine::DateTime> ReadPeriodStart(engine::DateTime now);

  engine::Ref<engine::Text> tokensText_;
  engine::Ref<engine::Text> tokenWithTimerText_;
  engine::Ref<engine::GameObject> tokenWithTimerPanel_;
  engine::Ref<ui::Timer> timer_;
  FreeTokensConfig config_;
  int freeTokens_ = 0;
  // The last run's tokens as the store became ready; taken from the pool once, at the next bank.
  int newTokens_ = 0;
  bool loaded_ = false;
  std::uint64_t timerEndId_ = 0;
  core::Subscriptions subs_;
};

}  // namespace progression
