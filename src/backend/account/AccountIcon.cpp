/*
 * Keeps a displayed account picture in step with the stored picture number. Awake subscribes to
 * the selection event and draws a stored choice once; after that each event makes the icon read
 * the store again, because the event carries no number. A click only publishes a request for the
 * panel.
 */
#include "src/backend/account/AccountIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/account/AccountIconsData.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"

namespace backend {

void AccountIcon::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &AccountIcon::image_);
  t.Widget("", &AccountIcon::button_);
  t.Click("", &AccountIcon::OpenIconsPanel);
}

void AccountIcon::Awake() {
  subs_.Add<OnNewIconSelectEvent>(this, &AccountIcon::OnNewIconSelect);
  // 0 or below keeps the picture the layout sets.
  if (NetworkPrefs::GetInt(AccountIconsData::iconIDKey) > 0) OnNewIconSelect();
}

void AccountIcon::OpenIconsPanel() { core::GlobalEventManager::Get().GetEvent<OnOpenIconsPanelClickEvent>().Publish(); }

void AccountIcon::OnNewIconSelect() { image_->set_sprite(AccountIconsData::Get().GetMyIcon()); }

}  // namespace backend
