#include "src/hud/StartLvlTooltipController.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hud {

void StartLvlTooltipController::Awake() {
  auto& label = engine::GameObject::Create<engine::RectTransform>("levelName", &transform());
  levelName_ = &label.AddComponent<engine::Text>();
}

}  // namespace hud
