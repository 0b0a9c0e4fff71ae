#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class GameEffectsMap;
}
namespace effects {
class GameEffect;
}
namespace engine {
class RectTransform;
class ScrollRect;
class WidgetTable;
}  // namespace engine

namespace devtools {

// The perk page's grid: one button per distinct effect of the level-up table, in table order, made
// the first time the page shows; entries sharing one effect share its button.
class PerksCheatsPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  // Before the page first shows; none takes the shipped level-up table.
  void set_effects(const core::GameEffectsMap* effects) { effects_ = effects; }
  // Makes the buttons once; a later call finds them made and does nothing.
  void Build();

  const std::optional<std::vector<const effects::GameEffect*>>& spawnedEffects() const { return spawnedEffects_; }
  engine::RectTransform* content() const { return content_.get(); }

 private:
  const core::GameEffectsMap* effects_ = nullptr;
  engine::Ref<engine::ScrollRect> scroll_;
  engine::Ref<engine::RectTransform> content_;
  std::optional<std::vector<const effects::GameEffect*>> spawnedEffects_;
};

}  // namespace devtools
