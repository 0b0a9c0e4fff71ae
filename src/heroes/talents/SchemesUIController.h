#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/heroes/talents/FreePointsUIController.h"

namespace engine {
class Transform;
class WidgetTable;
}  // namespace engine

namespace heroes {

class SchemeUIController;

// The schemes panel of the talents window: a cell for every scheme and tome of the map. Showing it
// marks the newly opened ones as seen, which clears the menu's badge of new schemes.
class SchemesUIController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  // The menu's badge of schemes opened since the panel last showed.
  void set_newSchemesBadge(FreePointsUIController* badge) { newSchemesBadge_ = badge; }
  // The panel shows: every cell refreshes and the new schemes count goes back to 0.
  void OnShow();

  const std::vector<SchemeUIController*>& schemes() const { return schemes_; }

 private:
  engine::Ref<engine::Transform> content_;
  engine::Ref<FreePointsUIController> newSchemesBadge_;
  std::vector<SchemeUIController*> schemes_;
};

}  // namespace heroes
