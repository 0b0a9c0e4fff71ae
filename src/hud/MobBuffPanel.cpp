/*
 * Keeps an ordered list of buff names, each with the icon objects made for its stacks. Adding
 * finds or appends the name's entry; resetting destroys its icons and removes the entry, so a buff
 * that returns later goes to the end.
 */
#include "src/hud/MobBuffPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace hud {

namespace {
constexpr engine::Vector2 kIconSize{20, 20};
}  // namespace

void MobBuffPanel::InstanceBuffSlot(const std::string& sprite, std::string_view buffName) {
  if (sprite.empty()) return;
  auto named = std::find_if(slots_.begin(), slots_.end(), [buffName](const auto& entry) { return entry.first == buffName; });
  if (named == slots_.end()) named = slots_.insert(slots_.end(), {std::string(buffName), {}});
  engine::UiBuilder icon("BuffSlot", &transform());
  icon.Size(kIconSize).Image(sprite, engine::Color::white);
  named->second.push_back(icon.object().GetComponent<engine::Image>());
}

void MobBuffPanel::ResetBufs(std::string_view buffName) {
  const auto named = std::find_if(slots_.begin(), slots_.end(), [buffName](const auto& entry) { return entry.first == buffName; });
  if (named == slots_.end()) return;
  for (const auto& icon : named->second) {
    if (engine::Image* image = icon.get()) engine::Destroy(image->gameObject());
  }
  slots_.erase(named);
}

std::size_t MobBuffPanel::IconCount(std::string_view buffName) const {
  for (const auto& [name, icons] : slots_) {
    if (name == buffName) return icons.size();
  }
  return 0;
}

void MobBuffPanel::Clear() {
  while (!slots_.empty()) {
    // A copy, because ResetBufs takes a view and erases the entry that owns this string. Each pass
    // removes the front entry, so the loop ends.
    const std::string name = slots_.front().first;
    ResetBufs(name);
  }
}

}  // namespace hud
