#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/Component.h"
#include "engine/Template.h"
#include "src/core/pools/PrefabsLists.h"

namespace core {

// Templates by name, so pooled and networked objects can be made from a name alone. Survives
// scene loads; a second copy destroys its own object.
class PrefabsManager : public engine::Component {
 public:
  // Set before Awake, as the template builder does.
  void set_prefabsLists(PrefabsLists lists) { prefabsLists_ = std::move(lists); }

  // The template of that exact name, or nullptr.
  engine::TemplateRef FindPrefab(std::string_view prefabName) const;

  void Awake() override;

 private:
  PrefabsLists prefabsLists_;
  std::unordered_map<std::string, engine::TemplateRef> prefabs_;
};

}  // namespace core
