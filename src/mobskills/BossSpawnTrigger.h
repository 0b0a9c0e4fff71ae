#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SphereCollider;
}
namespace hud {
class BossIcon;
}

namespace mobskills {

class BossSpawner;

// The arena's summon point. Each client reports only its own hero (the master also the bots) with
// one start or stop call; every client counts them and fills the ring for 2 s, and the client whose
// own hero stands inside when it is full asks for the boss.
class BossSpawnTrigger final : public engine::Component {
 public:
  static constexpr int kPlayerLayer = 9;
  // Ring filled per second: full in 2 s.
  static constexpr float kFillRate = 0.5f;

  void Setup(BossSpawner& spawner, hud::BossIcon* icon);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Watches its sphere for the local hero (and on the master the bots) coming and going.
  void Update() override;

  void StartSummoningBoss();
  void StopSummoningBoss();
  void SetPlayerInside(bool inside) { isPlayerInside_ = inside; }
  bool isPlayerInside() const { return isPlayerInside_; }
  int playersInside() const { return playersInside_; }
  bool isSummoning() const { return static_cast<bool>(progress_); }
  float progress() const { return value_; }

 private:
  static bool IsLocalHero(const engine::GameObject& go);
  void Enter(engine::GameObject& go);
  void Leave(engine::GameObject& go);
  void ShowProgress(bool coloured, float value);
  bool CountAllows() const;
  engine::Routine Progress();

  engine::Ref<BossSpawner> bossSpawner_;
  engine::Ref<engine::SphereCollider> sphereCollider_;
  engine::Ref<hud::BossIcon> bossIcon_;
  // Who stood inside at the last look.
  std::vector<engine::Ref<engine::GameObject>> inside_;
  std::vector<engine::GameObject*> found_;
  engine::Coroutine progress_;
  float value_ = 0;
  bool isBotInside_ = false;
  bool isPlayerInside_ = false;
  bool isActive_ = false;
  int playersInside_ = 0;
};

}  // namespace mobskills
