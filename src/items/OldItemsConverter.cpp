/*
 * Works out what an account's legacy items are worth and records the result once. The battle pass
 * ready event starts it: a stored result is read back, otherwise each legacy record is priced and
 * its item queued in the per-client state, and TryToSaveData then writes owned items and amount
 * together. The static getters read that same state, so other code can follow the progress without
 * holding the component. Both flags stay false while no catalogue can be found.
 */
#include "src/items/OldItemsConverter.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/data/ItemsMap.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"
#include "src/progression/BattlePassEvents.h"

namespace items {
namespace {

constexpr const char* kOldItemsResource = "OldItemsResource";
// Copies the legacy level-ups consumed: entry i for level i to i + 1; later levels cost the last.
constexpr std::array<int, 9> kOldItemsProgress = {4, 10, 20, 40, 80, 140, 220, 320, 440};

// One per client, reached through State(). The item pointers are borrowed from the legacy records
// and wait here until TryToSaveData hands them to the owned items.
struct ConversionState {
  int resource = 0;
  bool isDataSaved = false;
  bool isTryToSave = false;
  std::vector<const core::Item*> items;
};

ConversionState& State() { return engine::ClientStatic<ConversionState>(); }

// A price of 0 marks a quality that is not converted, and the caller skips the record on it.
int Price(core::ItemQuality quality) {
  switch (quality) {
    case core::ItemQuality::common: return OldItemsConverter::kCommonPrice;
    case core::ItemQuality::rare: return OldItemsConverter::kRarePrice;
    case core::ItemQuality::epic: return OldItemsConverter::kEpicPrice;
    default: return 0;
  }
}

}  // namespace

void OldItemsConverter::Awake() {
  subs_.Add<progression::OnBattlePassDataReadyEvent>(this, &OldItemsConverter::OnBattlePassDataReady);
}

// Count 3 at level 2 gives 3 + 4 + 10 = 17. From the tenth level on the index stays at the last
// entry, so each further level adds 440.
int OldItemsConverter::GetCopies(int count, int level) {
  int copies = count;
  for (int i = 0; i < level; ++i) copies += kOldItemsProgress[std::min<std::size_t>(i, kOldItemsProgress.size() - 1)];
  return copies;
}

int OldItemsConverter::GetResource() { return State().resource; }
void OldItemsConverter::ResetResource() { State().resource = 0; }
bool OldItemsConverter::IsDataSaved() { return State().isDataSaved; }
bool OldItemsConverter::IsTryToSave() { return State().isTryToSave; }

void OldItemsConverter::OnBattlePassDataReady() {
  ConversionState& state = State();
  // The key is present even when the stored amount is 0, so its presence, not its value, tells
  // that the conversion was done.
  if (backend::NetworkPrefs::HasKey(kOldItemsResource)) {
    state.resource = backend::NetworkPrefs::GetInt(kOldItemsResource);
    state.isDataSaved = true;
    return;
  }
  const ItemsController* owned = ItemsController::Get();
  const core::ItemsMap* itemsMap = itemsMap_ ? itemsMap_ : owned ? &owned->GetCatalogue() : nullptr;
  if (!itemsMap) return;
  // The event may come again before a write is confirmed; starting from empty keeps the amount and
  // the queued items from doubling.
  state.items.clear();
  state.resource = 0;
  // Nothing writes the legacy list any more: an account without one has nothing to convert, now
  // or later, and needs no write.
  if (backend::NetworkPrefs::GetString("ItemsList").empty()) {
    state.isDataSaved = true;
    state.isTryToSave = true;
    return;
  }
  std::string report = "Start to convert old items!!!!!";
  for (const auto& [item, count, level, equiped] : Items::GetOldItems(*itemsMap)) {
    report += "\nitem: " + item->name + ", quality: " + std::to_string(static_cast<int>(item->oldQuality)) +
              ", level: " + std::to_string(level) + ", count: " + std::to_string(count);
    const int price = Price(item->oldQuality);
    if (price == 0) {
      report += ", kept in ItemsList";
      continue;
    }
    // Two rare copies at level 1 give (2 + 4) * 32 = 192.
    const int resource = GetCopies(count, level) * price;
    state.resource += resource;
    state.items.push_back(item);
    report += ", totalResource: " + std::to_string(resource);
  }
  engine::Log::Info(report);
  TryToSaveData();
}

void OldItemsConverter::TryToSaveData(std::function<void()> onSuccess, std::function<void()> onFailure) {
  ConversionState& state = State();
  ItemsController* owned = ItemsController::Get();
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  // A stored list this build could not read is never overwritten.
  if (!owned || !prefs || owned->isSaveBlocked()) {
    engine::Log::Error("OldItemsConverter: the conversion is not written: no owned items to write it with");
    state.isTryToSave = true;
    if (onFailure) onFailure();
    return;
  }
  // The queue is emptied once its items are in the owned list, so a repeated call writes them
  // again from there without adding them twice. The early return above leaves the queue filled for
  // a later call.
  for (const core::Item* item : state.items) owned->AddItem(*item);
  state.items.clear();
  // Values pair with keys by position.
  prefs->SetPrefs(
      {"Items", kOldItemsResource}, {engine::Json(owned->GetJsonForSave()), engine::Json(state.resource)},
      [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
        State().isDataSaved = true;
        State().isTryToSave = true;
        engine::Log::Info("OnDataSetSuccess");
      },
      [onFailure = std::move(onFailure)] {
        engine::Log::Error("OldItemsConverter: the conversion was not stored on the device");
        State().isTryToSave = true;
        if (onFailure) onFailure();
      });
}

}  // namespace items
