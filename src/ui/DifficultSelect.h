#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
class WidgetTable;
}

namespace ui {

class DifficultSlot;

// The difficulty row: the DifficultSlot buttons under "Frame/Levels", in order, each standing for
// the difficulty index of its place. It opens on the saved difficulty, or on the last slot when
// none was saved before the row was made (the scene's holder stores its own index when it wakes,
// so build the row first). The hub shows and hides its object (net::HubScreens).
class DifficultSelect final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Past the last slot to the first and before the first to the last; nothing without slots.
  void SelectNextDifficult();
  void SelectPrevDifficult();
  // An index outside the row is clamped to it (logged).
  void Select(int index);

  int difficultIndex() const { return difficultIndex_; }
  int slotCount() const { return static_cast<int>(slots_.size()); }

 private:
  void OnSlotSelect(int index);

  engine::Ref<engine::Transform> levels_;
  std::vector<engine::Ref<DifficultSlot>> slots_;
  int difficultIndex_ = 0;
  bool wasSaved_ = false;
};

}  // namespace ui
