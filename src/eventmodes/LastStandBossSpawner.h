#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/BossConfig.h"
#include "src/core/data/BossList.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class MethodTable;
class Transform;
}  // namespace engine
namespace mobskills {
class BossSpawner;
}
namespace realtime {
class NetworkView;
}

namespace eventmodes {

// The last stand's boss arena, beside its BossSpawner: it fights the event's bosses with their
// configured health and damage, comes to the master's hero once the waves are over and the master
// has closed the jinn's panel, and closes a ring of spears when the boss is summoned.
class LastStandBossSpawner final : public engine::Component {
 public:
  static constexpr int kDefaultStep = 5;
  static constexpr float kDefaultDistance = 26.0f;
  static constexpr float kArenaHeight = 0.25f;
  static constexpr float kSpearHeight = 3.5f;
  static constexpr float kSpearRiseSeconds = 0.15f;
  static constexpr float kSpearGapSeconds = 0.05f;
  static constexpr float kSpearStartHeight = -1.0f;  // local to its post

  static void BindMethods(engine::MethodTable& t);

  // wallPrefab: the template of one post whose first child is its spear.
  void Setup(mobskills::BossSpawner& bossSpawner, std::string wallPrefab, engine::Transform& wallsTransform);
  void set_step(int degrees) { step_ = degrees; }
  void set_distance(float distance) { distance_ = distance; }

  // The survival mode's current bosses, each with the configuration built for it; the
  // configurations live as long as this component, and a new list replaces the last one's.
  core::BossList CreateBossList();
  // The configuration type the boss's template name calls for, its stats set from health and damage.
  static std::unique_ptr<core::BossConfig> CreateBossConfig(const std::string& bossPrefab, int health, int damage);
  // Build step: a post every `step` degrees at `distance` around the arena, their spears in `walls`.
  void ChangeRewards();
  const std::vector<engine::Ref<engine::GameObject>>& walls() const { return walls_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Receivers, on every client.
  void ShowBossSpawnerInLastStand(float x, float z);
  void ShowSpearsInLastStand();

 private:
  void OnJihnInteractEnd(const int& jinnId);
  void OnBossSummoned();
  engine::Routine RaiseSpears();

  engine::Ref<mobskills::BossSpawner> bossSpawner_;
  std::string wallPrefab_;
  engine::Ref<engine::Transform> wallsTransform_;
  int step_ = kDefaultStep;
  float distance_ = kDefaultDistance;
  std::vector<engine::Ref<engine::GameObject>> walls_;
  std::vector<std::unique_ptr<core::BossConfig>> configs_;
  engine::Ref<realtime::NetworkView> view_;
  engine::Coroutine raising_;
  core::Subscriptions subs_;
};

}  // namespace eventmodes
