/*
 * Writes the stored token count into a text widget, at start and again on each tokens change
 * event.
 */
#include "src/ui/TokensViewer.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/heroes/TalantEvents.h"

namespace ui {

void TokensViewer::BindWidgets(engine::WidgetTable& t) { t.Widget("tokensCountText", &TokensViewer::tokensCountText_); }

void TokensViewer::Start() {
  // Drawn once by hand, since the event only reports changes that come after the subscription.
  OnTokensCountChange();
  subs_.Add<core::TokensChangeEvent>(this, &TokensViewer::OnTokensCountChange);
}

void TokensViewer::OnDestroy() { subs_.Clear(); }

void TokensViewer::OnTokensCountChange() {
  if (engine::Text* text = tokensCountText_.get()) text->set_text(std::to_string(backend::NetworkPrefs::GetInt("tokensCount")));
}

}  // namespace ui
