#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

// One member slot of the party panel (the layout GroupSlot): a member's name, or the free-slot
// label, and the wait mark of a pending invitation.
class GroupSlotView final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // An empty name shows the slot as free.
  void Show(const std::string& playerName, bool waiting);
  engine::Text* nameText() const { return nameText_.get(); }
  engine::GameObject* freeLabel() const { return freeLabel_.get(); }
  engine::GameObject* waitMark() const { return waitMark_.get(); }

 private:
  engine::Ref<engine::Text> nameText_;
  engine::Ref<engine::GameObject> freeLabel_;
  engine::Ref<engine::GameObject> waitMark_;
};

}  // namespace social
