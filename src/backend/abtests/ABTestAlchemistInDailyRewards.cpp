/*
 * Decides whether the test rewards apply and passes that to the daily and level rewards
 * controllers. SetTestParams comes first: with the test off it applies the stored variant or the
 * document's default itself, and with the test on it leaves the choice to CheckAndApplyTest. That
 * one uses the stored variant, or else asks the remote configuration now and again when
 * DevToDevManager reports a new one.
 */
#include "src/backend/abtests/ABTestAlchemistInDailyRewards.h"

#include <optional>

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEntry.h"
#include "src/backend/services/DevToDevManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/progression/LevelRewardsController.h"
#include "src/shop/DailyRewardsController.h"

namespace backend {
namespace {
struct AlchemistTestStatics {
  bool isTestActive = false;
  bool isConfigApplied = false;
};
AlchemistTestStatics& AlchemistStatics() { return engine::ClientStatic<AlchemistTestStatics>(); }
}  // namespace

bool ABTestAlchemistInDailyRewards::IsTestActive() { return AlchemistStatics().isTestActive; }

void ABTestAlchemistInDailyRewards::SetTestParams(const engine::Json& doc) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_object()) return;
  AlchemistStatics().isTestActive = ABTestEntry::IsOn(*it, "isActiveAndroid");
  if (IsTestActive()) return;
  const bool variant = NetworkPrefs::HasKey(key) ? NetworkPrefs::GetInt(key) == 1 : ABTestEntry::IsOn(*it, "defaultAndroid");
  if (variant) ApplyTestConfig();
}

void ABTestAlchemistInDailyRewards::CheckAndApplyTest() {
  if (!IsTestActive()) return;
  if (NetworkPrefs::HasKey(key)) {
    if (NetworkPrefs::GetInt(key) == 1) {
      ApplyTestConfig();
      NetworkPrefs::SetInt(key, 1);
    }
    return;
  }
  ReadRemoteVariant();
  // The callback holds a weak pointer, so a test object destroyed meanwhile is simply skipped.
  DevToDevManager::WaitForConfigApply([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->OnCofigChanges();
  });
}

void ABTestAlchemistInDailyRewards::OnCofigChanges() {
  // A variant stored in the meantime stands; a later configuration doesn't replace it.
  if (!NetworkPrefs::HasKey(key)) ReadRemoteVariant();
}

void ABTestAlchemistInDailyRewards::ReadRemoteVariant() {
  const std::optional<bool> variant = ABTestEntry::RemoteBool("isHeroTestVariant");
  // Nothing is stored without a remote answer, so a later configuration can still decide.
  if (!variant) return;
  if (*variant) ApplyTestConfig();
  NetworkPrefs::SetInt(key, *variant ? 1 : 0);
}

void ABTestAlchemistInDailyRewards::ApplyTestConfig() {
  AlchemistTestStatics& statics = AlchemistStatics();
  if (statics.isConfigApplied) return;
  statics.isConfigApplied = true;
  if (shop::DailyRewardsController* daily = engine::Singleton<shop::DailyRewardsController>::Get()) daily->SetTestConfig();
  if (progression::LevelRewardsController* levels = engine::Singleton<progression::LevelRewardsController>::Get()) levels->SetTestConfig();
}

}  // namespace backend
