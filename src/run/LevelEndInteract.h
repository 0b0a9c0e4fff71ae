#pragma once
#include "src/run/LevelEndPointInteract.h"

namespace run {

// The hold-together point whose finish also plays the teleport effect of every hero.
class LevelEndInteract final : public LevelEndPointInteract {
 protected:
  void OnFinish() override;
};

}  // namespace run
