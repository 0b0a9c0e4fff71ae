#include "src/hud/BuffsPanelController.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/BuffsPanelSlotController.h"

namespace hud {

void BuffsPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Content", &BuffsPanelController::content_);
}

void BuffsPanelController::Start() {
  buffId_ = 0;
  ClearBuffs();
}

std::int32_t BuffsPanelController::InstanceBuffSlot(const std::string& icon, float duration, std::int32_t stacks,
                                                    const std::string& nameTerm, const std::string& descriptionTerm) {
  engine::GameObject* content = content_.get();
  if (!content) return 0;
  const std::int32_t id = ++buffId_;
  auto& entry = engine::UiBuilder("BuffEntry", &content->transform()).object().AddComponent<BuffsPanelSlotController>();
  entry.transform().set_localScale(engine::Vector3(1));
  entry.Build();
  buffs_[id] = &entry;
  entry.SetBuffsUi(icon, duration, stacks, *this, id, nameTerm, descriptionTerm);
  return id;
}

void BuffsPanelController::UpdateStacks(std::int32_t id, std::int32_t stacks) {
  if (BuffsPanelSlotController* entry = Entry(id)) entry->UpdateStacks(stacks);
}

void BuffsPanelController::RemoveBuffSlot(std::int32_t id) {
  const auto filed = buffs_.find(id);
  if (filed == buffs_.end()) return;
  BuffsPanelSlotController* entry = filed->second.get();
  buffs_.erase(filed);
  if (entry) engine::Destroy(entry->gameObject());
}

void BuffsPanelController::ClearBuffs() {
  buffs_.clear();
  if (engine::GameObject* content = content_.get()) engine::UiBuilder::Clear(content->transform());
}

BuffsPanelSlotController* BuffsPanelController::Entry(std::int32_t id) const {
  const auto filed = buffs_.find(id);
  return filed == buffs_.end() ? nullptr : filed->second.get();
}

}  // namespace hud
