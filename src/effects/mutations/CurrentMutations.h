#pragma once
#include <vector>

#include "engine/Component.h"

namespace player {
class MutationDescription;
}

namespace effects {

// The mutations a hero gained in this run, in the order they came; none is taken away.
class CurrentMutations final : public engine::Component {
 public:
  bool IsMutationOnPlayer(const player::MutationDescription& description) const;
  // Records it, attaches the component its class name names, initialised with it, and lists it
  // among the hero's perks. Granting one twice attaches two; the mutation effects test first. A
  // class name no component has is logged and nothing is granted.
  void AddMutationToPlayer(const player::MutationDescription& description);
  const std::vector<const player::MutationDescription*>& mutations() const { return mutations_; }

 private:
  std::vector<const player::MutationDescription*> mutations_;
};

}  // namespace effects
