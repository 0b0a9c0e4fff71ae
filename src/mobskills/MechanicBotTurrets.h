#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace player {
class Health;
class MobHealth;
}  // namespace player

namespace mobskills {

// On a mechanic bot: the living turrets it built, which its tree counts before building another.
// A turret's death takes it off the list; the bot's death empties the list and leaves the turrets
// fighting.
class MechanicBotTurrets final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // A turret already on the list is logged and left as it is.
  void AddTurret(player::Health& turret);
  int GetTuretsCount() const { return static_cast<int>(turretsHealths_.size()); }

 private:
  struct Turret {
    engine::Ref<player::Health> health;
    std::uint64_t listener = 0;
  };
  void OnTurretDie(player::Health* turret);
  void OnMechanicDie();
  void Forget(Turret& turret);

  std::vector<Turret> turretsHealths_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t mechanicListener_ = 0;
};

}  // namespace mobskills
