#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}
namespace skills {
class FlyingBomb;
class Mine;
}

namespace mobskills {

// A boss lobs harmless bombs around its arena's middle; each lays a mine where it lands. Every
// client numbers the mines alike from the master's next id, so a mine one client sees set off is
// blown by that id on all of them.
class MobSkillDropMine final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  // Forgets the mines; a boss takes its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Returned to its pool, it blows every mine it laid.
  void OnDespawned();

  // Master only: a boss with fewer than count mines lying.
  void CastMines();
  // Receivers; the points are packed.
  void DropMines(const std::vector<std::int32_t>& xPos, const std::vector<std::int32_t>& zPos, std::int32_t id);
  void ExplodeMine(std::int32_t id);

  std::size_t liveMines() const;

 private:
  void Lay(skills::FlyingBomb& bomb);

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  int fullDamage_ = 0;
  std::vector<engine::Ref<skills::Mine>> mines_;
  // Ids blown before this client laid them: those mines are never laid.
  std::vector<std::int32_t> blownEarly_;
};

}  // namespace mobskills
