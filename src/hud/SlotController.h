#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/SpellSlot.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}
namespace skills {
struct UISpellInfo;
}
namespace ui {
class HeroInfoTooltip;
}

namespace hud {

class CooldownFill;
class HotKeyController;
class SkillViewController;

// One skill slot of the action bar: the spell it shows, the kind of spell it takes, the marks a
// dragged spell brings up (the border where it may go, the block where it may not) and the
// tooltip of its spell.
class SlotController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  skills::SpellSlot spellType() const { return spellType_; }
  void SetSpellType(skills::SpellSlot type) { spellType_ = type; }
  // The slot shows the spell's icon and tooltip; null empties it.
  void Assign(const skills::UISpellInfo* info);
  const skills::UISpellInfo* spellInfo() const { return spellInfo_; }
  // The slot's own button: the chooser of the spells that may replace this one.
  void ShowPanel();
  void ShowSkillBorder();
  void ShowBlockImage();
  void HideMarks();

  engine::Image* icon() const { return icon_.get(); }
  engine::GameObject* blockImage() const { return blockImage_.get(); }
  engine::GameObject* skillBorder() const { return skillBorder_.get(); }
  HotKeyController* hotKey() const { return hotKey_.get(); }
  CooldownFill* cooldown() const { return cooldown_.get(); }
  SkillViewController* cdLabel() const { return cdLabel_.get(); }
  ui::HeroInfoTooltip* tooltip() const { return tooltip_.get(); }

 private:
  skills::SpellSlot spellType_ = skills::SpellSlot::main;
  // A record of the own hero's spell book, which outlives the HUD.
  const skills::UISpellInfo* spellInfo_ = nullptr;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::GameObject> blockImage_;
  engine::Ref<engine::GameObject> skillBorder_;
  engine::Ref<HotKeyController> hotKey_;
  engine::Ref<CooldownFill> cooldown_;
  engine::Ref<SkillViewController> cdLabel_;
  engine::Ref<ui::HeroInfoTooltip> tooltip_;
};

}  // namespace hud
