/*
 * Keeps a list that pairs each inventory item with the component doing its work, and routes game
 * events to those components. AddItem picks a class from a fixed table by name, adds it to the
 * hero's object and starts it. UseItem, FinishItem and the drop-off handler later find it again by
 * the item's address. Fight ends and pickups go out through two signals that the components
 * subscribe to in their own Run. Handlers run on each copy of the hero, so they check ownership,
 * master role or hero identity before acting.
 */
#include "src/items/usable/ItemController.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/core/data/ItemDescription.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/items/InventoryEvents.h"
#include "src/items/usable/DynamicItem.h"
#include "src/items/usable/MoneyBoxController.h"
#include "src/items/usable/StealFromTraderItemController.h"
#include "src/items/usable/VesselOfLifeController.h"

namespace items {
namespace {

// Each instantiation has the same signature whatever T is, which lets one constexpr table hold
// them all as plain function pointers. T must derive from DynamicItem, or the return does not
// compile.
template <class T>
DynamicItem* Make(engine::GameObject& go) {
  return &go.AddComponent<T>();
}

// The usable item classes by the names their descriptions give.
constexpr std::pair<std::string_view, DynamicItem* (*)(engine::GameObject&)> kClasses[] = {
    {"MoneyBoxController", &Make<MoneyBoxController>},
    {"VesselOfLifeController", &Make<VesselOfLifeController>},
    {"StealFromTraderItemController", &Make<StealFromTraderItemController>},
};

}  // namespace

void ItemController::BindMethods(engine::MethodTable& t) {
  t.Rpc("OnFightEndEventRPC", &ItemController::OnFightEndEventRPC, engine::Sender::Master());
  // OnDespawned empties the list without calling Stop or Delete, so a money box pays nothing out
  // on this path.
  t.Method("OnDespawned", &ItemController::OnDespawned);
}

// Ownership is known only once the view exists, so every copy listens and the handlers check.
void ItemController::Awake() {
  subs_.Add<dungeon::FightEndEvent>(this, &ItemController::OnFightEnd);
  subs_.Add<core::ItemDropOffEvent>(this, &ItemController::OnItemDropOff);
  subs_.Add<backend::PickUpEvent>(this, &ItemController::OnPickUp);
  subs_.Add<core::StealFromTraderActiveEvent>(this, &ItemController::OnStealFromTraderActive);
}

bool ItemController::IsOwned() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// Bindings whose component is gone are dropped first, so a hit has a live component. The iterator
// holds only until the list next changes. Items match by address, not by content.
std::vector<ItemController::Binding>::iterator ItemController::Find(const core::InventoryItem& inventoryItem) {
  std::erase_if(itemsOnPlayer_, [](const Binding& binding) { return !binding.second; });
  return std::find_if(itemsOnPlayer_.begin(), itemsOnPlayer_.end(),
                      [&](const Binding& binding) { return binding.first == &inventoryItem; });
}

// Add an item once: a second call would append a second binding, and lookups return the first. A
// null item ends in the same error branch as an unknown class name.
void ItemController::AddItem(const ItemDescription& itemDescription, std::shared_ptr<core::InventoryItem> inventoryItem) {
  const std::string_view className = itemDescription.GetItemScriptName();
  const auto found = std::find_if(std::begin(kClasses), std::end(kClasses), [&](const auto& entry) { return entry.first == className; });
  if (found == std::end(kClasses) || !inventoryItem) {
    engine::Log::Error("ItemController: item " + itemDescription.name + " names no usable item class \"" + std::string(className) + "\"");
    return;
  }
  DynamicItem* item = found->second(gameObject());
  // The address is taken before the pointer is moved away below. Description and item are both set
  // before Run, so Run may rely on them.
  itemsOnPlayer_.emplace_back(inventoryItem.get(), item);
  item->SetItemDescription(&itemDescription);
  item->SetInventoryItem(std::move(inventoryItem));
  item->Run();
}

DynamicItem* ItemController::GetDynamicItem(const core::InventoryItem& inventoryItem) const {
  for (const Binding& binding : itemsOnPlayer_) {
    if (binding.first == &inventoryItem) return binding.second.get();
  }
  return nullptr;
}

void ItemController::UseItem(const core::InventoryItem& inventoryItem) {
  if (DynamicItem* item = GetDynamicItem(inventoryItem)) item->Use();
}

void ItemController::FinishItem(const core::InventoryItem& inventoryItem) {
  const auto found = Find(inventoryItem);
  if (found == itemsOnPlayer_.end()) return;
  // The reference is copied because erase invalidates the iterator. Erasing before Stop means that
  // a nested call for the same item finds nothing and returns.
  const engine::Ref<DynamicItem> item = found->second;
  itemsOnPlayer_.erase(found);
  if (item) item->Stop();
}

void ItemController::OnFightEnd(dungeon::FightStatusEventArgs*) {
  // One sender is enough: the master's copy of each hero calls all copies of that hero, and
  // OnFightEndEventRPC lets just the owner's copy emit.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&ItemController::OnFightEndEventRPC>(realtime::RpcTarget::All);
}

void ItemController::OnFightEndEventRPC() {
  if (IsOwned()) onFightEnd_.Emit();
}

void ItemController::OnItemDropOff(core::ItemDropOffEventArgs* args) {
  if (!args || !args->inventoryItem) return;
  const auto found = Find(*args->inventoryItem);
  if (found == itemsOnPlayer_.end()) return;
  const engine::Ref<DynamicItem> item = found->second;
  itemsOnPlayer_.erase(found);
  if (item) item->Delete();
}

void ItemController::OnPickUp(backend::PickUpEventArgs* args) {
  if (!args || args->hero != &gameObject()) return;
  onPickUpForVesselOfLife_.Emit(args->gameEffect);
  // Lowered after the emit, so the next pickup starts fresh. With two vessels and one rune, the
  // first with room raises the flag and the second sees it and stays as it is.
  isVesselOfLifeApplied_ = false;
}

// The zone's event speaks of the local hero, so only the owner's copy keeps its trader.
void ItemController::OnStealFromTraderActive(core::StealFromTraderActiveEventArgs* args) {
  if (!args || !IsOwned()) return;
  traderController_ = args->canSteal ? args->traderController : nullptr;
}

}  // namespace items
