/*
 * Binds one progress bar and shows it when the left bar is asked for; nothing here hides it again.
 */
#include "src/progression/progresspass/ProgressPassLastSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"

namespace progression {

void ProgressPassLastSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("progressBar", &ProgressPassLastSlot::progressBar_);
}

void ProgressPassLastSlot::ShowLeftProgressBar() { SetShown(progressBar_, true); }

}  // namespace progression
