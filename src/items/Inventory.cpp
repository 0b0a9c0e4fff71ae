/*
 * Turns the owned items into tiles under the scroll content and keeps itemSlots_ in step with
 * them. Store events lead either to a full rebuild, spread over two frames, or to a single tile
 * being added or removed. The tiles report back over the event bus, where the equipment places
 * pick up the equipped ones. While a ring place is being chosen the list is faded out, not
 * destroyed.
 */
#include "src/items/Inventory.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/items/CharacterWindowEvents.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemSlotEvents.h"
#include "src/items/Items.h"

namespace items {
namespace {

constexpr float kFadeSeconds = 0.2f;

// Kept outside the component because nextSlot() and emptySlots() are static; Start overwrites the
// values.
struct InventorySlots {
  engine::Ref<engine::Transform> nextSlot;
  std::vector<engine::Ref<engine::Transform>> emptySlots;
};

}  // namespace

void Inventory::BindWidgets(engine::WidgetTable& t) {
  t.Widget("title", &Inventory::titleCanvasGroup_);
  t.Widget("Scroll", &Inventory::contentCanvasGroup_);
  t.Widget("Scroll/content", &Inventory::content_);
}

Inventory* Inventory::Get() { return engine::Singleton<Inventory>::Get(); }

const engine::Ref<engine::Transform>& Inventory::nextSlot() { return engine::ClientStatic<InventorySlots>().nextSlot; }

const std::vector<engine::Ref<engine::Transform>>& Inventory::emptySlots() {
  return engine::ClientStatic<InventorySlots>().emptySlots;
}

void Inventory::Awake() {
  subs_.Add<AddItemEvent>(this, &Inventory::OnAddItem);
  subs_.Add<DeleteItemEvent>(this, &Inventory::OnDeleteItem);
  subs_.Add<OnItemsListChangeEvent>(this, &Inventory::Rebuild);
  // The owned items load after the store is ready; either may come last.
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &Inventory::Rebuild);
  subs_.Add<OnItemsLoadedEvent>(this, &Inventory::Rebuild);
  subs_.Add<CharacterPanelCloseEvent>(this, &Inventory::OnCharacterPanelClose);
  subs_.Add<ChooseRingSlotEvent>(this, &Inventory::OnChooseRingSlot);
  subs_.Add<items::OnRingSlotChose>(this, &Inventory::OnRingSlotChose);
  subs_.Add<items::OnCancelChooseSlot>(this, &Inventory::OnCancelChoose);
}

// The children are recorded before LoadItems runs, since the tiles it makes become children of the
// same content and would be counted too.
void Inventory::Start() {
  auto& slots = engine::ClientStatic<InventorySlots>();
  slots.nextSlot = {};
  slots.emptySlots.clear();
  if (content_) {
    const int count = content_->childCount();
    if (count > 0) slots.nextSlot = &content_->GetChild(0);
    // Takes children 1 to 3 at most: six children give three entries here, two give one, and a
    // single child leaves the list empty.
    for (int i = 1; i < std::min(count, 4); ++i) slots.emptySlots.emplace_back(&content_->GetChild(i));
  }
  // Back in the menu from a run the store is loaded already and announces nothing.
  LoadItems();
}

// Appends a tile per item without clearing the list, which is why Rebuild empties it first.
void Inventory::LoadItems() {
  for (const auto& [item, level, equipedSlot, id] : Items::GetAllItems()) {
    if (item) InstantiateSlot(*item, level, equipedSlot, id, true);
  }
}

// Returns nullptr, with nothing added to the list, when there is no content or the layout yields
// no ItemSlot. The item, count and id are set before the load event goes out, so whoever takes the
// tile gets a filled one.
ItemSlot* Inventory::InstantiateSlot(const core::Item& item, int level, int equipedSlot, int id, bool isLoadItems) {
  if (!content_) return nullptr;
  // Has to be read before the new tile is pushed: an empty list means this is the first tile, the
  // only one to get the tutorial layout. After a rebuild the list starts empty again, so the new
  // first tile gets it.
  const bool tutor = !backend::TutorialManager::IsPassed() && itemSlots_.empty();
  engine::GameObject* object = engine::Layouts::Instantiate(tutor ? kItemSlotTutor : kItemSlot, content_.get());
  ItemSlot* slot = object ? object->GetComponent<ItemSlot>() : nullptr;
  if (!slot) return nullptr;
  itemSlots_.emplace_back(slot);
  const int count = Items::GetItemsCount(item);
  slot->SetItem(item, level, content_.get());
  if (isLoadItems) {
    slot->SetItemsCountOnLoad(count);
  } else {
    slot->SetItemsCount(count);
  }
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<UpgradeItemsChangeEvent>().Publish();
  slot->SetID(id);
  slot->UpdateNewItems();
  // A negative equipedSlot marks an item that is not worn; its tile just stays in the list.
  if (equipedSlot >= 0) bus.GetEvent<OnInventoryItemLoadEvent>().Publish(slot);
  return slot;
}

engine::Transform* Inventory::GetFirstItemTransform() const {
  for (const auto& tile : itemSlots_) {
    if (tile) return &tile->transform();
  }
  return nullptr;
}

// Searches from the back and skips dead entries, so the result belongs to the last tile still
// alive.
int Inventory::GetLastItemSibling() const {
  for (auto it = itemSlots_.rbegin(); it != itemSlots_.rend(); ++it) {
    if (*it) return (*it)->transform().GetSiblingIndex();
  }
  return -1;
}

void Inventory::OnAddItem(const AddItemEventArgs& args) {
  if (args.item) InstantiateSlot(*args.item, args.level, args.equipedSlot, args.id, false);
}

// The tile leaves itemSlots_ at once, so the getters stop seeing it, while the change is announced
// a frame later, after the destroyed object has had time to go. An unknown id changes and
// announces nothing.
void Inventory::OnDeleteItem(int id) {
  const auto it = std::find_if(itemSlots_.begin(), itemSlots_.end(), [id](const auto& tile) { return tile && tile->GetID() == id; });
  if (it == itemSlots_.end()) return;
  engine::Destroy((*it)->gameObject());
  itemSlots_.erase(it);
  StartCoroutine(ChangedNextFrame());
}

engine::Routine Inventory::ChangedNextFrame() {
  co_await engine::NextFrame{};
  core::GlobalEventManager::Get().GetEvent<ItemsChangeEvent>().Publish(ItemsChangeEventArgs{nullptr, -1});
}

void Inventory::DestroyTiles() {
  for (const auto& tile : itemSlots_) {
    if (tile) engine::Destroy(tile->gameObject());
  }
  itemSlots_.clear();
}

// Several store events may arrive close together. Each cancels the load still waiting and starts a
// new one, so the items are not loaded once per event.
void Inventory::Rebuild() {
  DestroyTiles();
  // The destroyed tiles leave the layout first.
  if (loading_) StopCoroutine(loading_);
  loading_ = StartCoroutine(LoadNextFrame());
}

engine::Routine Inventory::LoadNextFrame() {
  co_await engine::NextFrame{};
  // The handle is cleared as soon as the wait is over, so a later Rebuild does not try to stop a
  // load that is no longer pending.
  loading_ = {};
  LoadItems();
}

void Inventory::OnCharacterPanelClose() {
  for (const auto& tile : itemSlots_) {
    if (tile) tile->UpdateNewItems();
  }
}

void Inventory::OnChooseRingSlot(ItemSlot*) { ShowList(false); }

void Inventory::OnRingSlotChose(const OnRingSlotChoseArgs&) { ShowList(true); }

void Inventory::OnCancelChoose() { ShowList(true); }

// Only the look is faded; input is switched at once, so a list still fading out takes no clicks.
// Either group may be unset, as in a list given only its content by set_content.
void Inventory::ShowList(bool shown) {
  for (engine::CanvasGroup* group : {titleCanvasGroup_.get(), contentCanvasGroup_.get()}) {
    if (!group) continue;
    engine::UiTweens::Fade(*group, shown ? 1.0f : 0.0f, kFadeSeconds);
    group->set_interactable(shown);
    group->set_blocksRaycasts(shown);
  }
}

}  // namespace items
