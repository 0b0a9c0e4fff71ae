#include "engine/Transform.h"
#include "engine/ui/Layouts.h"
#include "src/scenes/TimeModeScene.h"

namespace scenes {

void BuildTimeModePanels(engine::Transform* hudSafeArea) {
  // Over the HUD's widgets; the end of the run over the time-over panel.
  engine::Layouts::Instantiate("TimeModeRewardsPanel", hudSafeArea);
  engine::Layouts::Instantiate("TimeModeTimeOverPanel", hudSafeArea);
  engine::Layouts::Instantiate("GameEventEndGamePanel", hudSafeArea);
}

}  // namespace scenes
