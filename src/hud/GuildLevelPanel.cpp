/*
 * Writes the guild level from the stored preferences into a label. In a room the value is read at
 * once on Start; elsewhere the text waits for the cards-loaded event.
 */
#include "src/hud/GuildLevelPanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/heroes/AtlasEvents.h"

namespace hud {

void GuildLevelPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("LevelText", &GuildLevelPanel::levelText_); }

void GuildLevelPanel::Start() {
  if (realtime::RealtimeClient::Get().inRoom()) {
    ShowLevel();
    return;
  }
  // Stays subscribed, so each later load refreshes the label.
  subs_.Add<core::CardsEndLoadEvent>(this, &GuildLevelPanel::OnCardsLoad);
}

void GuildLevelPanel::OnCardsLoad(core::CardsEndLoadEventArgs* const&) { ShowLevel(); }

void GuildLevelPanel::ShowLevel() {
  // A guild with no stored level shows as 1.
  if (engine::Text* text = levelText_.get()) text->set_text(std::to_string(backend::NetworkPrefs::GetInt("GuildLevel", 1)));
}

}  // namespace hud
