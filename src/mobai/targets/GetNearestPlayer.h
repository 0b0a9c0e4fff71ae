#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
class PlayersInAgroRange;
}

namespace mobai {

// Targets the nearest visible hero or bot that may be chased: alive (with isNotDeadPlayer), not on
// a jinn, and for an ordinary mob off the boss arenas and within its sensor's doubled reach. On a
// boss or a boss arena only a boss room's living heroes count, and no boss room registers yet.
// Always succeeds; the target is cleared when none qualifies.
class GetNearestPlayer : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<mobs::PlayersInAgroRange> sensor_;
  std::vector<engine::GameObject*> heroes_;  // reused by every search
  engine::bt::SharedObject target_;
  engine::bt::SharedBool isBoss_;
  bool isNotDeadPlayer_{true};
};

}  // namespace mobai
