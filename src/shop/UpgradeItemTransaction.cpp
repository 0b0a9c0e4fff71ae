/*
 * Writes the lowered gold and the item's upgrade record to the prefs store in one SetPrefs call,
 * then runs the callback.
 */
#include "src/shop/UpgradeItemTransaction.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/items/Items.h"
#include "src/shop/Gold.h"

namespace shop {

// The item is kept by reference, so it must outlive the transaction.
UpgradeItemTransaction::UpgradeItemTransaction(int goldSpent, const core::Item& item, std::function<void()> onFinish)
    : goldSpent_(goldSpent), item_(item), onFinish_(std::move(onFinish)) {}

void UpgradeItemTransaction::StartTransaction() {
  // Moved to a local, so the callback stays alive even if it destroys this transaction.
  const std::function<void()> finish = std::move(onFinish_);
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  if (goldSpent_ < 0 || prefs == nullptr) {
    engine::Log::Error("UpgradeItemTransaction: " +
                       (prefs ? "a negative price " + std::to_string(goldSpent_) : std::string("no store")) +
                       "; nothing written");
  } else {
    // Keys and values pair up by position: with 100 gold and a price of 30, "Gold" gets 70 and the
    // item's nameID gets its record. The difference is not checked for going below zero here.
    prefs->SetPrefs({"Gold", item_.nameID}, {engine::Json(Gold::GetCurrentGold() - goldSpent_),
                                             engine::Json(items::Items::GetUpgradeItemData(item_))});
  }
  if (finish) finish();
}

}  // namespace shop
