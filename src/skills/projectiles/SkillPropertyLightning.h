#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace player {
class MobHealth;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class Projectile;

// Added to a hero's shot at launch by the lightning amplifier: while the shot flies, every living
// mob within distance of it carries one networked lightning point that hurts it; the point goes
// when the mob leaves the reach or the flight ends. Only the client deciding the shot's hits makes
// and removes points. It removes itself when the flight ends.
class SkillPropertyLightning final : public engine::Component {
 public:
  static constexpr const char* kPointTemplate = "ProjectilePropertyLightningPoint";

  void SetOwnerViewID(std::int32_t viewId) { ownerViewID_ = viewId; }
  void SetDamage(int damage) { damage_ = damage; }
  int damage() const { return damage_; }
  float distance() const { return distance_; }
  std::size_t pointsCount() const { return damagingMobs_.size(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void End();
  bool Owns() const;
  bool HasPoint(const engine::GameObject& mob) const;

  std::string lightningPointTemplateName_ = kPointTemplate;
  int damage_ = 10;
  float distance_ = 5;
  std::int32_t ownerViewID_ = -1;
  engine::Ref<Projectile> projectile_;
  std::uint64_t endListener_ = 0;
  bool isRun_ = false;
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<realtime::NetworkView>>> damagingMobs_;
  // Kept between frames, so the per-frame reach test allocates nothing once warm.
  std::vector<player::MobHealth*> mobs_;
};

}  // namespace skills
