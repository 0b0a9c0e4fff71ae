/*
 * Appends each opened address to a list held per client and logs it; repeated addresses are kept,
 * in call order.
 */
#include "src/backend/services/StorePage.h"

#include "engine/Context.h"
#include "engine/Log.h"

namespace backend {

namespace {
struct StorePageRecord {
  std::vector<std::string> opened;
};
}  // namespace

void StorePage::Open(const std::string& url) {
  engine::Log::Info("Open store page: " + url);
  engine::ClientStatic<StorePageRecord>().opened.push_back(url);
}

const std::vector<std::string>& StorePage::opened() { return engine::ClientStatic<StorePageRecord>().opened; }

}  // namespace backend
