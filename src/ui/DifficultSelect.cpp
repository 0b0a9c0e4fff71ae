#include "src/ui/DifficultSelect.h"

#include "engine/Singleton.h"
#include "src/ui/SceneScreensForHub.h"

namespace ui {

void DifficultSelect::Awake() {
  // remembered while hidden: the hub shows it again
  engine::Singleton<DifficultSelect>::Remembered() = this;
  SceneScreensForHub::Install();
}

}  // namespace ui
