/*
 * Fills a scrolling grid from the item catalogue. Awake prepares the scroll through the shared
 * grid helper, then Start runs Build, which clones the button layout under the content and hands
 * each clone its item.
 */
#include "src/devtools/cheats/ItemsCheatsPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/devtools/cheats/CheatGrid.h"
#include "src/devtools/cheats/ItemCheat.h"

namespace devtools {

void ItemsCheatsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Grid/Viewport", &ItemsCheatsPanel::scroll_);
  t.Widget("Grid/Viewport/Content", &ItemsCheatsPanel::content_);
}

void ItemsCheatsPanel::Awake() { SetUpCheatGridScroll(scroll_.get(), content_.get()); }

void ItemsCheatsPanel::Start() { Build(); }

void ItemsCheatsPanel::Build() {
  if (spawnedItems_ || !content_) return;
  // Set before the loop, so an empty catalogue also counts as built.
  spawnedItems_.emplace();
  for (const core::Item& item : core::ItemsMap::Get().GetAllItems()) {
    engine::GameObject* made = engine::Layouts::Instantiate(ItemCheat::kLayout, content_.get());
    auto* button = made ? made->GetComponent<ItemCheat>() : nullptr;
    if (!button) continue;
    button->SetItem(item);
    // Keeps a pointer, not a copy, so the item must outlive this list.
    spawnedItems_->push_back(&item);
  }
}

}  // namespace devtools
