/*
 * Keeps a counter in step with the points stored in NetworkPrefs. Both event handlers ignore their
 * arguments and go to Refresh, which reads the store anew, so no count is kept here that could go
 * stale.
 */
#include "src/heroes/talents/FreeTalantsViewer.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/heroes/AtlasEvents.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantEvents.h"

namespace heroes {

void FreeTalantsViewer::BindWidgets(engine::WidgetTable& t) {
  t.Widget("counter", &FreeTalantsViewer::counterCanvasGr_);
  t.Widget("counter/text", &FreeTalantsViewer::counterText_);
}

// Hidden until the store says otherwise.
void FreeTalantsViewer::Awake() {
  if (counterCanvasGr_) counterCanvasGr_->SetShown(false);
}

// If the store is ready already, the count is read at once; otherwise the counter stays hidden
// until one of the two events arrives.
void FreeTalantsViewer::Start() {
  subs_.Add<core::TalantHasBoughtEvent>(this, &FreeTalantsViewer::OnTalantBought);
  subs_.Add<core::CardsEndLoadEvent>(this, &FreeTalantsViewer::OnCardsLoad);
  if (backend::NetworkPrefs::IsReady()) Refresh();
}

void FreeTalantsViewer::OnCardsLoad(core::CardsEndLoadEventArgs* const&) { Refresh(); }
void FreeTalantsViewer::OnTalantBought(const core::TalantDefinition* const&) { Refresh(); }

void FreeTalantsViewer::Refresh() {
  const int points = backend::NetworkPrefs::GetInt(TalantController::kPointsKey);
  if (counterCanvasGr_) counterCanvasGr_->SetShown(points >= 1);
  // Below 1 the old number stays in the text, unseen because the group was hidden just before.
  if (points >= 1 && counterText_) counterText_->set_text(std::to_string(points));
}

bool FreeTalantsViewer::shown() const { return counterCanvasGr_ && counterCanvasGr_->shown(); }

}  // namespace heroes
