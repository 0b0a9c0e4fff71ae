#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace hud {

class BuffsPanelSlotController;

// The screen's list of the own hero's buffs with their names, stacks and count-downs; entries are
// known by the id InstanceBuffSlot gives (the first is 1).
class BuffsPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;

  std::int32_t InstanceBuffSlot(const std::string& icon, float duration, std::int32_t stacks, const std::string& nameTerm,
                                const std::string& descriptionTerm);
  // An id that is not filed: nothing.
  void UpdateStacks(std::int32_t id, std::int32_t stacks);
  void RemoveBuffSlot(std::int32_t id);
  void ClearBuffs();

  BuffsPanelSlotController* Entry(std::int32_t id) const;
  std::size_t EntryCount() const { return buffs_.size(); }

 private:
  engine::Ref<engine::GameObject> content_;
  std::map<std::int32_t, engine::Ref<BuffsPanelSlotController>> buffs_;
  std::int32_t buffId_ = 0;
};

}  // namespace hud
