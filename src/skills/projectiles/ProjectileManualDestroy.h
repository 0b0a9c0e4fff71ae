#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace skills {

class Projectile;

// On a mob: keeps the shots it fires that may be blown up on command, and blows them up all at once
// when its behaviour asks.
class ProjectileManualDestroy final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Master: sends the command to every client.
  void DestroyProjectiles();
  // Every client: the master explodes the kept shots still flying; everyone forgets them.
  void DestroyProjectilesRPC();
  std::size_t recorded() const { return projectiles_.size(); }

 private:
  engine::Ref<mobs::MobController> mobController_;
  std::uint64_t castListener_ = 0;
  std::vector<engine::Ref<Projectile>> projectiles_;
};

}  // namespace skills
