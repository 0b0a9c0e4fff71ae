#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class BossCard;
struct StarsPerDamage;
}  // namespace core
namespace dungeon {
struct FightStatusEventArgs;
}
namespace engine {
class CanvasGroup;
class GameObject;
class MethodTable;
class WidgetTable;
}  // namespace engine
namespace realtime {
class NetworkView;
}

namespace hud {

class BossStatisticStarController;

// The party's grade after the level's end-room fight: the fewer hit points the heroes lost, the
// more stars. The master grades and sends it to everyone; every client plays the panel from the call.
class BossStatisticController final : public engine::Component {
 public:
  // The panel's view, the same on every client.
  static constexpr std::int32_t kSceneViewId = 958;
  static constexpr float kAppearDelay = 2.0f;
  static constexpr float kStarsDelay = 1.5f;
  static constexpr float kStarInterval = 0.3f;
  static constexpr float kDisappearDelay = 2.0f;
  static constexpr float kHideDelay = 0.2f;

  static void BindWidgets(engine::WidgetTable& t);
  static void BindMethods(engine::MethodTable& t);
  static BossStatisticController* Get();
  // Thresholds in decreasing damage: one star for each threshold the damage does not exceed.
  static int GetStarsCount(const std::vector<int>& thresholds, int totalDamage);

  void Awake() override;
  void OnDestroy() override;

  // Another threshold table than the shipped one.
  void set_starPerDamage(const core::StarsPerDamage& table) { starPerDamage_ = &table; }
  const core::BossCard* BossCard() const { return bossCard_; }
  void SetBossCard(const core::BossCard* card) { bossCard_ = card; }

  // The tournament's boss: its start on every client, its end graded on the master, any number of times.
  void OnBossFightModeStart();
  void OnBossFightModeEnd();
  // The master's grade, on every client.
  void ShowScoreRPC(std::int32_t curScore, std::int32_t bossId);
  int GetStarsCount() const;
  void ResetPanel();
  void ShowScorePanel();
  void HideScorePanel();

  bool isShown() const;
  int litStars() const;

 private:
  void OnFightStart(dungeon::FightStatusEventArgs* const& args);
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  static bool IsEndRoom(const dungeon::FightStatusEventArgs& args);
  static int TotalDamageTaken();
  void SendScore();
  engine::Routine ShowScore(int stars, int bossId);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> starsList_;
  std::vector<BossStatisticStarController*> stars_;
  engine::Ref<realtime::NetworkView> view_;
  const core::StarsPerDamage* starPerDamage_ = nullptr;
  const core::BossCard* bossCard_ = nullptr;
  engine::Coroutine scoreRoutine_;
  int startTotalDmg_ = 0;
  int endTotalDmg_ = 0;
  int totalDamage_ = 0;
  bool isShown_ = false;
  core::Subscriptions subs_;
};

}  // namespace hud
