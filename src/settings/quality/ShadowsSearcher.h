#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Material;
}

namespace settings {

// The level's blob shadows, found by their materials' shader, shown exactly while the current
// settings have shadows on.
class ShadowsSearcher final : public engine::Component {
 public:
  void set_isSearchOnRuntime(bool search) { isSearchOnRuntime_ = search; }
  void set_materialsToSearch(std::vector<std::shared_ptr<engine::Material>> materials) {
    materialsToSearch_ = std::move(materials);
  }

  void Awake() override;
  void Start() override;

  // Collects every active renderer whose material shares a shader with one searched for; the
  // found shadows follow the settings from the next apply on. The level generator calls it.
  void Search();
  const std::vector<engine::Ref<engine::GameObject>>& shadows() const { return shadows_; }

 private:
  void Apply(const core::Untyped& = {});
  engine::Routine SearchLater();

  bool isSearchOnRuntime_ = false;
  std::vector<std::shared_ptr<engine::Material>> materialsToSearch_;
  std::vector<engine::Ref<engine::GameObject>> shadows_;
  core::Subscriptions subs_;
};

}  // namespace settings
