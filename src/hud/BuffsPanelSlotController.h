#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace ui {
class HeroInfoTooltip;
}

namespace hud {

class BuffsPanelController;

// One entry of the screen's buff list: icon, stack count and the count-down of its time; at the
// end of the count-down it leaves the list.
class BuffsPanelSlotController final : public engine::Component {
 public:
  // Makes the entry's widgets on this object.
  void Build();

  // Stacks below 1 show no number; a duration of 0 shows no time and never ends the entry.
  void SetBuffsUi(const std::string& icon, float duration, std::int32_t stacks, BuffsPanelController& list,
                  std::int32_t id, const std::string& nameTerm, const std::string& descriptionTerm);
  void UpdateStacks(std::int32_t stacks);

  engine::Image* icon() const { return icon_.get(); }
  engine::Text* timeUi() const { return timeUi_.get(); }
  engine::Text* stacksUi() const { return stacksUi_.get(); }

 private:
  static engine::Routine CountDown(engine::Ref<BuffsPanelSlotController> self);

  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> timeUi_;
  engine::Ref<engine::Text> stacksUi_;
  engine::Ref<ui::HeroInfoTooltip> heroInfoTooltip_;
  engine::Ref<BuffsPanelController> buffPanelController_;
  float duration_ = 0;
  std::int32_t stacks_ = 0;
  std::int32_t buffId_ = 0;
  engine::Coroutine countDown_;
};

}  // namespace hud
