/*
 * Turns a click on a selection entry into a stored picture number and an announcement of it.
 */
#include "src/backend/account/AccountIconElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/account/AccountIconsData.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"

namespace backend {

void AccountIconElement::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &AccountIconElement::image_);
  t.Widget("", &AccountIconElement::button_);
  t.Click("", &AccountIconElement::OnClick);
}

void AccountIconElement::OnClick() {
  // Store first, then publish: the event has no payload, so a listener such as AccountIcon reads
  // the number back from NetworkPrefs.
  NetworkPrefs::SetInt(AccountIconsData::iconIDKey, ID_);
  core::GlobalEventManager::Get().GetEvent<OnNewIconSelectEvent>().Publish();
}

}  // namespace backend
