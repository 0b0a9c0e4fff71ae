#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Transform;
class WidgetTable;
}

namespace ui {

// The hub's difficulty selector: a button per row of the room's difficulty table, the chosen one
// lit. The hub shows and hides its object (net::HubScreens). Build it active so that it registers
// itself: the hub hides it on entry.
class DifficultSelect final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnEnable() override;

  // Chooses the table's row index for the room.
  void Choose(int index);

 private:
  void BuildButtons();
  void ShowChoice();

  engine::Ref<engine::Transform> buttons_;
  std::vector<engine::Ref<engine::Image>> buttonImages_;
};

}  // namespace ui
