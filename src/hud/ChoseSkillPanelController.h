#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/SpellSlot.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}
namespace skills {
struct UISpellInfo;
}

namespace hud {

// The action bar's replacement chooser: the own hero's learned spells of a slot's kind other than
// the one in the slot; a pick puts it into the slot as a drop on the slot would.
class ChoseSkillPanelController final : public engine::Component {
 public:
  static constexpr const char* kRowLayout = "ChoseSkillRow";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Lists the choices for the slot of that kind; a kind without an action-bar slot shows nothing.
  void ShowPanel(skills::SpellSlot spellType);
  void Hide();
  bool isShown() const;
  const std::vector<const skills::UISpellInfo*>& choices() const { return choices_; }
  // The listed choice at that place goes into the slot.
  void Choose(std::size_t choice);

 private:
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::GameObject> content_;
  std::vector<const skills::UISpellInfo*> choices_;
  std::int32_t slotIndex_ = -1;
};

}  // namespace hud
