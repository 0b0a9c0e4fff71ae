#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}

namespace hud {

// The whole seconds left of a skill slot's cooldown over the slot, in network time; nothing for a
// cooldown of a second or less, and nothing out of a room.
class SkillViewController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void FixedUpdate() override;

  // A cooldown of that many seconds starts now.
  void setCD(float seconds);
  // Ends the cooldown at once.
  void ResetCd();
  const std::string& label() const;

 private:
  void SetLabel(std::string text);

  float cd_ = 0;
  double cdStartTime_ = 0;
  engine::Ref<engine::Text> skillCDLabel_;
};

}  // namespace hud
