#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace perks {

// This client's record of the Angels' justice zones its own hero stands in, kept apart for the
// players' Angels and the bots' ones, and the one effect each group shows on the hero meanwhile.
// Reached through engine::Singleton<JusticeZones>::Get().
class JusticeZones {
 public:
  void Enter(bool botAngels, const void* angel);
  void Leave(bool botAngels, const void* angel);
  bool IsInside(bool botAngels) const { return !groups_[botAngels].angels.empty(); }
  // Shows the group's effect on the hero while it stands in a zone of the group, removes it after.
  void Refresh(bool botAngels, const std::string& heroFx, const engine::GameObject* hero);

 private:
  struct Group {
    std::vector<const void*> angels;
    engine::Ref<engine::GameObject> heroFx;
  };
  std::array<Group, 2> groups_;
};

}  // namespace perks
