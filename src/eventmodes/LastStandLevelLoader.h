#pragma once
#include "engine/Component.h"

namespace eventmodes {

// Brings in the arena of the last stand being played and opens its room to the party.
class LastStandLevelLoader : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace eventmodes
