#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class Item;
}
namespace engine {
class RectTransform;
class ScrollRect;
class WidgetTable;
}  // namespace engine

namespace devtools {

// The item page's grid: one button per item of the catalogue, in catalogue order, made the first
// time the page shows.
class ItemsCheatsPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  // Makes the buttons once; a later call finds them made and does nothing.
  void Build();

  const std::optional<std::vector<const core::Item*>>& spawnedItems() const { return spawnedItems_; }
  engine::RectTransform* content() const { return content_.get(); }

 private:
  engine::Ref<engine::ScrollRect> scroll_;
  engine::Ref<engine::RectTransform> content_;
  std::optional<std::vector<const core::Item*>> spawnedItems_;
};

}  // namespace devtools
