#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
struct LevelUpEffect;
}
namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class PopupAnimation;
}

namespace progression {

// One level-up perk a new world opens, under the world's track slot; its info button pops the
// perk's description up at the slot's tooltip point.
class ProgressPassNewPerkSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The description waits for the info button.
  void Awake() override;
  void SetPerk(const core::LevelUpEffect& perk);
  void OnInfoClik();

  const std::string& description() const { return description_; }

 private:
  engine::Ref<engine::Image> perkImage_;
  engine::Ref<engine::Text> perkName_;
  engine::Ref<engine::GameObject> tooltipPoint_;
  engine::Ref<engine::Text> perkDescription_;
  engine::Ref<ui::PopupAnimation> popupAnimation_;
  std::string description_;
};

}  // namespace progression
