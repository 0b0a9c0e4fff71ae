/*
 * Passes a boolean variant to the derived class through ApplyVariant, first from the document,
 * then from the remote configuration while the test is active. SetTestParams comes first, as it
 * sets the active state.
 */
#include "src/backend/abtests/ABTestRemoteSwitch.h"

#include <optional>

#include "src/backend/abtests/ABTestEntry.h"
#include "src/backend/services/DevToDevManager.h"

namespace backend {

ABTestRemoteSwitch::ABTestRemoteSwitch(const char* entry, const char* remoteKey) : entry_(entry), remoteKey_(remoteKey) {}

void ABTestRemoteSwitch::SetTestParams(const engine::Json& doc) {
  const auto it = doc.find(entry_);
  if (it == doc.end() || !it->is_object()) {
    if (AppliesWithoutEntry()) ApplyVariant(false);
    return;
  }
  SetTestActive(ABTestEntry::IsOn(*it, "isActiveAndroid"));
  ApplyVariant(ABTestEntry::IsOn(*it, "defaultAndroid"));
}

void ABTestRemoteSwitch::CheckAndApplyTest() {
  if (!IsTestActiveNow()) return;
  ReadRemote();
  // Registered even after a successful read, so a configuration applied later can still change the
  // variant.
  DevToDevManager::WaitForConfigApply([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->OnCofigChanges();
  });
}

void ABTestRemoteSwitch::OnCofigChanges() { ReadRemote(); }

void ABTestRemoteSwitch::ReadRemote() {
  // No remote value leaves the last variant in place.
  if (const std::optional<bool> remote = ABTestEntry::RemoteBool(remoteKey_)) ApplyVariant(*remote);
}

}  // namespace backend
