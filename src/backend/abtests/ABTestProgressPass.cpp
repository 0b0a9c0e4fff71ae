/*
 * Takes a rewards configuration number from the document and, while the test is active, replaces
 * it with the remote one. The number is not stored, so it is settled anew for each object.
 */
#include "src/backend/abtests/ABTestProgressPass.h"

#include <string>

#include "engine/Log.h"
#include "src/backend/abtests/ABTestEntry.h"
#include "src/backend/services/DevToDevManager.h"

namespace backend {

void ABTestProgressPass::SetTestParams(const engine::Json& doc) {
  const auto it = doc.find("progressPassRewards");
  if (it == doc.end() || !it->is_object()) return;
  configNumber_ = ABTestEntry::Int(*it, "default", configNumber_);
  isActive_ = ABTestEntry::IsOn(*it, "isActive");
  const auto config = it->find("progressPassConfig");
  // Anything but an array clears the test configuration, so callers must handle an empty optional.
  testConfig_ = config != it->end() && config->is_array() ? std::optional<engine::Json>(*config) : std::nullopt;
}

void ABTestProgressPass::CheckAndApplyTest() {
  if (!isActive_) return;
  if (!DevToDevManager::IsABTestConfigApplied()) {
    // Runs the check again once the configuration is applied, unless the object is gone by then.
    DevToDevManager::WaitForConfigApply([weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->CheckAndApplyTest();
    });
    return;
  }
  // Without a remote number the document's default stays.
  if (const std::optional<int> remote = ABTestEntry::RemoteInt("progressPassConfigNumber")) {
    configNumber_ = *remote;
    engine::Log::Info("progress pass config number: " + std::to_string(configNumber_));
  }
}

bool ABTestProgressPass::IsTestConfig() const { return configNumber_ != 0; }

const std::optional<engine::Json>& ABTestProgressPass::GetTestConfig() const { return testConfig_; }

}  // namespace backend
