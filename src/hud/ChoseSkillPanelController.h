#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "src/core/data/SpellSlot.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}
namespace skills {
struct UISpellInfo;
}
namespace ui {
class ReplacementSkillSlot;
}

namespace hud {

// The action bar's replacement chooser: the own hero's learned spells of a slot's kind other than
// the one in the slot; a pick puts it into the slot through the hero's slot calls. A press
// anywhere off the chooser closes it; with nothing to offer it does not open.
class ChoseSkillPanelController final : public engine::Component,
                                        public engine::IPointerEnterHandler,
                                        public engine::IPointerExitHandler {
 public:
  static constexpr const char* kSlotLayout = "ReplacementSkillSlot";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Lists the choices for the slot of that kind; a kind without an action-bar slot shows nothing.
  void ShowPanel(skills::SpellSlot spellType);
  void HidePanel();
  bool isShown() const { return isPanelOpen_; }
  // The spells of the entries shown, in order.
  std::vector<const skills::UISpellInfo*> choices() const;
  // The entry at that place is pressed.
  void Choose(std::size_t choice);

  void OnPointerEnter(engine::PointerEventData&) override { isPointerUpPanel_ = true; }
  void OnPointerExit(engine::PointerEventData&) override { isPointerUpPanel_ = false; }

 private:
  engine::Routine CloseOnOutsidePress();

  bool isPanelOpen_ = false;
  bool isPointerUpPanel_ = false;
  engine::Coroutine outsideCheck_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> content_;
  std::vector<engine::Ref<ui::ReplacementSkillSlot>> curSpellSlots_;
};

}  // namespace hud
