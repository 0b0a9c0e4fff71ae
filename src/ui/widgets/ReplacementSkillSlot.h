#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}
namespace hud {
class ChoseSkillPanelController;
}
namespace skills {
class SkillController;
struct UISpellInfo;
}

namespace ui {

// One entry of a skill slot's replacement chooser: the spell's icon, name and what it does, in a
// rare frame for a rare spell. Pressed, the spell takes the slot and the chooser closes.
class ReplacementSkillSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The spell is a record of the own hero's book, which outlives the chooser.
  void SetSlot(const skills::UISpellInfo* spell, std::int32_t slot, hud::ChoseSkillPanelController* panel,
               skills::SkillController* skillController);
  void ActivateSkill();
  const skills::UISpellInfo* spell() const { return spell_; }

 private:
  const skills::UISpellInfo* spell_ = nullptr;
  std::int32_t slot_ = -1;
  engine::Ref<hud::ChoseSkillPanelController> panel_;
  engine::Ref<skills::SkillController> skillController_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::GameObject> rareFrame_;
};

}  // namespace ui
