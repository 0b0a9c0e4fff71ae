/*
 * Records a purchase and posts its outcome to the main thread.
 */
#include "services/PurchaseStore.h"

#include "engine/Context.h"
#include "engine/Log.h"

namespace services {

PurchaseStore& PurchaseStore::Get() { return engine::ClientStatic<PurchaseStore>(); }

void PurchaseStore::Purchase(const std::string& productId, std::function<void(Result)> done) {
  purchases_.push_back(productId);
  engine::Log::Info("PurchaseStore: purchase of " + productId);
  // The outcome is captured at the time of the call; a later set_result affects later purchases
  // only.
  engine::Current().PostToMainThread([done = std::move(done), result = result_] { done(result); });
}

}  // namespace services
