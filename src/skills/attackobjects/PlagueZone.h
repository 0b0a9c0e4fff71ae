#pragma once
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/mobskills/MobVoidData.h"

namespace engine {
class MethodTable;
}
namespace player {
class PlayerHealth;
}

namespace skills {

// A pooled floor zone every client runs alike: it hurts its own hero every damageDelay seconds
// while inside (at once on entry), and on the master the bot heroes; bots steer around it.
class PlagueZone final : public engine::Component {
 public:
  // The radius its visual is made for.
  static constexpr float kModelRadius = 2.8f;

  static void BindMethods(engine::MethodTable& t);

  struct Values {
    int damage = 0;
    float duration = 0;
    float damageDelay = 1;
    float radius = kModelRadius;
  };
  // Before Run; owner is the damager.
  void Set(const Values& values, engine::GameObject* owner);
  void Run();
  float radius() const { return values_.radius; }

  void Update() override;
  void OnDestroy() override;
  void OnDespawned();

 private:
  void HitHero();
  void HitBots();
  void Unlist();

  Values values_;
  engine::Ref<engine::GameObject> owner_;
  float currentCd_ = 0;
  // When each bot may be hit next.
  std::unordered_map<const player::PlayerHealth*, float> botsCd_;
  mobskills::MobVoidData voidData_;
  bool running_ = false;
};

}  // namespace skills
