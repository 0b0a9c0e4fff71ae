#pragma once
#include "engine/Component.h"

namespace eventmodes {

// Brings in the survival scene for a last-stand run and opens its room.
class LastStandLevelLoader : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace eventmodes
