/*
 * Holds whether the try button is active: a default from the document, which a remote value may
 * replace. SetTestParams comes first, because CheckAndApplyTest does nothing while the instance's
 * active flag is off. The answer itself is per-client state, so the static getter needs no
 * instance.
 */
#include "src/backend/abtests/ABTestTryButton.h"

#include <optional>

#include "engine/Context.h"
#include "src/backend/abtests/ABTestEntry.h"
#include "src/backend/services/DevToDevManager.h"

namespace backend {
namespace {

struct TryButtonStatics {
  bool isTryButtonActive = false;
};

}  // namespace

void ABTestTryButton::SetTestParams(const engine::Json& doc) {
  const auto it = doc.find("abTestTryButton");
  if (it == doc.end() || !it->is_object()) return;
  engine::ClientStatic<TryButtonStatics>().isTryButtonActive = ABTestEntry::IsOn(*it, "defaultAndroid");
  isActive_ = ABTestEntry::IsOn(*it, "isActiveAndroid");
}

void ABTestTryButton::CheckAndApplyTest() {
  if (!isActive_) return;
  if (!DevToDevManager::IsABTestConfigApplied()) {
    // The callback keeps only a weak pointer, so waiting does not prolong this object's life; if
    // it is still there, the whole check runs again.
    DevToDevManager::WaitForConfigApply([weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->CheckAndApplyTest();
    });
    return;
  }
  // Without a remote value the document's default stays.
  if (const std::optional<bool> remote = ABTestEntry::RemoteBool("isTryButtonActive")) {
    engine::ClientStatic<TryButtonStatics>().isTryButtonActive = *remote;
  }
}

bool ABTestTryButton::IsTryButtonActive() { return engine::ClientStatic<TryButtonStatics>().isTryButtonActive; }

}  // namespace backend
