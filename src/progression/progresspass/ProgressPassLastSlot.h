#pragma once
#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassSlot.h"

namespace engine {
class WidgetTable;
}

namespace progression {

// The end of the track, standing for the last world's new-world reward: only the bar reaching it.
class ProgressPassLastSlot final : public ProgressPassSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void ShowLeftProgressBar() override;

 private:
  engine::Ref<engine::GameObject> progressBar_;
};

}  // namespace progression
