#include "engine/Transform.h"
#include "src/scenes/TimeModeScene.h"

namespace scenes {

void BuildTimeModePanels(engine::Transform*) {}

}  // namespace scenes
