#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace hud {

// The buff icons over a mob, one per stack, by buff name in the order the buffs came. The local
// player's buffs fill it: an icon at every new stack, all of a name gone at that buff's end.
class MobBuffPanel final : public engine::Component {
 public:
  // No sprite: nothing.
  void InstanceBuffSlot(const std::string& sprite, std::string_view buffName);
  // Destroys every icon of the name; an unknown name: nothing.
  void ResetBufs(std::string_view buffName);

  std::size_t IconCount(std::string_view buffName) const;
  // Destroys every icon.
  void Clear();

 private:
  std::vector<std::pair<std::string, std::vector<engine::Ref<engine::Image>>>> slots_;
};

}  // namespace hud
