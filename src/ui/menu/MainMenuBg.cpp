#include "src/ui/menu/MainMenuBg.h"

#include <algorithm>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/events/GameEventsSystem.h"
#include "src/ui/menu/MenuFrameData.h"

namespace ui {
namespace {
constexpr float kSamePoint = 0.00001f;
}  // namespace

void MainMenuBg::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Background", &MainMenuBg::bg_);
  t.Widget("AnimatedPart", &MainMenuBg::animatedBg_);
  t.Widget("AnimatedPart", &MainMenuBg::animatedPart_);
}

void MainMenuBg::Start() {
  if (const events::GameEventsSystem* system = events::GameEventsSystem::Get()) {
    for (const std::shared_ptr<events::GameEvent>& event : system->GetActiveEvents()) {
      const auto* chest = dynamic_cast<const events::GameEventChestData*>(event.get());
      if (chest && chest->IsAvailable()) {
        // There are no textures: the event's backdrop takes the shape of the one it stands in for.
        engine::Image::RegisterSpriteSize(chest->mainMenuBg, engine::Image::SpriteSize(bg_->sprite()));
        bg_->set_sprite(chest->mainMenuBg);
        animatedBg_->set_sprite(chest->animatedBg);
        break;
      }
    }
  }
  StartPan();
}

void MainMenuBg::StartPan() {
  const MenuFrameData::BackgroundData& data = MenuFrameData::Get().background;
  startCoords_ = data.startCoords;
  animatedPart_->set_anchoredPosition(startCoords_);
  const engine::Vector2 way = data.endCoords - data.startCoords;
  remaining_ = glm::length(way);
  movement_ = remaining_ < kSamePoint ? engine::Vector2(0, 0) : way / remaining_ * data.speed;
}

// The last step is applied whole; the part then jumps back to the start.
void MainMenuBg::FixedUpdate() {
  animatedPart_->set_anchoredPosition(animatedPart_->anchoredPosition() + movement_);
  remaining_ -= std::min(glm::length(movement_), remaining_);
  if (remaining_ <= 0) StartPan();
}

}  // namespace ui
