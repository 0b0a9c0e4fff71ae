/*
 * Fills a container with one entry per account picture in Start, and shows or hides the content
 * widget on events and on the close button. Choosing a picture reaches the panel only as an event,
 * so the entries need no link back to it.
 */
#include "src/backend/account/SelectIconPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconElement.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/account/AccountIconsData.h"

namespace backend {

void SelectIconPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &SelectIconPanel::content_);
  t.Widget("content/Frame/iconsContent", &SelectIconPanel::iconsContent_);
  t.Click("content/Frame/closeButton", &SelectIconPanel::Hide);
}

void SelectIconPanel::Awake() {
  subs_.Add<OnOpenIconsPanelClickEvent>(this, &SelectIconPanel::Show);
  subs_.Add<OnNewIconSelectEvent>(this, &SelectIconPanel::Hide);
}

void SelectIconPanel::Start() {
  const AccountIconsData& pictures = AccountIconsData::Get();
  for (std::size_t i = 0; i < pictures.icons.size(); ++i) {
    engine::GameObject* entry = engine::Layouts::Instantiate("AccountIconEntry", iconsContent_.get());
    AccountIconElement* element = entry ? entry->GetComponent<AccountIconElement>() : nullptr;
    if (!element) {
      engine::Log::Error("SelectIconPanel: no AccountIconEntry layout with its AccountIconElement");
      // The same layout serves every picture, so one failure ends the loop with a single log line.
      return;
    }
    // IDs count from 1: the picture at index 0 gets ID 1, so reordering the list changes which
    // picture an ID means.
    element->set_ID(static_cast<int>(i) + 1);
    element->image()->set_sprite(pictures.icons[i].sprite);
  }
}

void SelectIconPanel::Show() { content_->SetActive(true); }

void SelectIconPanel::Hide() { content_->SetActive(false); }

}  // namespace backend
