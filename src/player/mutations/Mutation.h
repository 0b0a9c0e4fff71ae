#pragma once
#include "engine/Component.h"

namespace player {

class MutationDescription;

// A run mutation carried out on the hero's object: added by the hero's mutation list, which calls
// Init once with its asset; it reacts to events and lives as long as the object.
class Mutation : public engine::Component {
 public:
  virtual void Init(const MutationDescription& description);
};

}  // namespace player
