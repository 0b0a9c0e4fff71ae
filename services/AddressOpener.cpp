/*
 * Logs each address before moving it into the list, which keeps repeats in call order.
 */
#include "services/AddressOpener.h"

#include "engine/Context.h"
#include "engine/Log.h"

namespace services {

AddressOpener& AddressOpener::Get() { return engine::ClientStatic<AddressOpener>(); }

void AddressOpener::Open(std::string address) {
  engine::Log::Info("Open address: " + address);
  opened_.push_back(std::move(address));
}

}  // namespace services
