/*
 * Builds the pop-up's entries from a template each time it opens and destroys them when it closes.
 * ShowContextMenu gives each entry the caller's action and a listener that closes the menu, and
 * records both entry and listener id in shown_ for Hide to undo. The active state of the items
 * root is what counts as shown.
 */
#include "src/ui/widgets/ContextMenu.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/widgets/ContextMenuItem.h"

namespace ui {

void ContextMenu::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ContextMenu::canvasGroup_);
  t.Widget("", &ContextMenu::img_);
  t.Widget("Items", &ContextMenu::itemsRoot_);
}

ContextMenu* ContextMenu::Get() { return engine::Singleton<ContextMenu>::Get(); }

void ContextMenu::Awake() {
  canvasGroup_->set_alpha(0);
  // While the menu is hidden its catcher must not take presses meant for the screen beneath.
  img_->set_raycastTarget(false);
  itemsRoot_->SetActive(false);
}

void ContextMenu::ShowContextMenu(const std::vector<ContectMenuItemDescription>& items, const engine::Transform& at) {
  if (items.empty()) return;
  // Opening over an open menu first clears the old entries, so the two lists do not mix.
  if (isShown()) Hide();
  engine::GameObject& root = *itemsRoot_;
  root.SetActive(true);
  for (const ContectMenuItemDescription& description : items) {
    engine::GameObject* entry = engine::Layouts::Instantiate(kItemTemplate, &root.transform());
    ContextMenuItem* item = entry ? entry->GetComponent<ContextMenuItem>() : nullptr;
    // A template that cannot be created or has no item component costs only its own entry; the
    // rest are still added.
    if (!item) continue;
    item->SetText(description.itemText);
    if (description.action) item->action().AddListener(description.action);
    // The listener holds a Ref, not a bare pointer, so it does nothing if the menu is gone by the
    // time of the press.
    const std::uint64_t close = item->action().AddListener([self = engine::Ref<ContextMenu>(this)] {
      if (ContextMenu* menu = self.get()) menu->OnItemClick();
    });
    entry->transform().set_localScale(engine::Vector3(1, 1, 1));
    shown_.push_back({engine::Ref<ContextMenuItem>(item), close});
  }
  img_->set_raycastTarget(true);
  canvasGroup_->set_alpha(1);
  root.transform().set_position(at.position());
}

void ContextMenu::Hide() {
  itemsRoot_->SetActive(false);
  for (const Shown& entry : shown_) {
    ContextMenuItem* item = entry.item.get();
    if (!item) continue;
    // Without its close listener an old entry can no longer close a menu that was opened after it.
    item->action().RemoveListener(entry.closeListener);
    engine::Destroy(item->gameObject());
  }
  shown_.clear();
  img_->set_raycastTarget(false);
  canvasGroup_->set_alpha(0);
}

void ContextMenu::OnPointerDown(engine::PointerEventData&) { Hide(); }

bool ContextMenu::isShown() const { return itemsRoot_ && itemsRoot_->activeSelf(); }

std::vector<ContextMenuItem*> ContextMenu::items() const {
  std::vector<ContextMenuItem*> items;
  for (const Shown& entry : shown_) {
    if (ContextMenuItem* item = entry.item.get()) items.push_back(item);
  }
  return items;
}

}  // namespace ui
