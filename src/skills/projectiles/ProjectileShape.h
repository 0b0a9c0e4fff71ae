#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobskills/MobProjectileData.h"

namespace engine {
class MethodTable;
}

namespace skills {

// A pooled formation of projectile bodies a mob throws as one piece: the bodies (children of its
// first child, the content) appear one by one, then the whole flies forward at a fixed height,
// turns and widens for its lifetime. A body that touches a hero or a wall is spent; each client
// hurts its own hero, the master the bots too.
class ProjectileShape final : public engine::Component {
 public:
  static constexpr float kHeight = 1.5f;
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  struct Flight {
    float lifetTime = 3;
    float velocity = 5;
    float rotateSpeed = 0;
    float apperDelay = 0.1f;
    float radius = 1;
    float expansionSpeed = 0;
  };
  void SetExplodeFx(std::string fx) { explodeFx_ = std::move(fx); }
  // Before Run.
  void SetFlight(const Flight& flight) { flight_ = flight; }
  void SetDamage(int damage) { damage_ = damage; }
  void SetDamager(engine::GameObject* damager) { damager_ = damager; }
  void Run();

  bool isActive() const { return isActive_; }
  // The bodies still flying.
  std::vector<engine::GameObject*> ShownBodies() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnDespawned();

 private:
  engine::Routine Appear();
  void Strike(engine::GameObject& body);
  void Unregister();

  std::string explodeFx_;
  Flight flight_;
  int damage_ = 0;
  engine::Ref<engine::GameObject> damager_;
  std::uint32_t layerMask_ = 0;
  float yRotation_ = 0;
  engine::Vector3 position_{0};
  bool isActive_ = false;
  bool registered_ = false;
  std::vector<engine::Ref<engine::GameObject>> projectiles_;
  std::vector<engine::Vector3> startPositions_;
  // Sized once at creation: the registry holds their addresses.
  std::vector<mobskills::MobProjectileData> projectilesData_;
};

}  // namespace skills
