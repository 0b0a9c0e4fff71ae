#include "src/backend/account/Energy.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/time/TimeManager.h"

namespace backend {

namespace {
struct EnergyWidget {
  engine::Ref<Energy> instance;
};
}  // namespace

Energy* Energy::Get() { return engine::ClientStatic<EnergyWidget>().instance.get(); }

bool Energy::CanPlay() {
  const Energy* energy = Get();
  return !energy || energy->currentEnergy_ >= energy->cost;
}

void Energy::OnEnable() {
  currentEnergy_ = NetworkPrefs::GetInt(energyKey);
  lastEnergy_ = currentEnergy_;
  engine::ClientStatic<EnergyWidget>().instance = this;
}

void Energy::OnDisable() {
  auto& widget = engine::ClientStatic<EnergyWidget>();
  if (widget.instance.get() == this) widget.instance = nullptr;
}

void Energy::ReduceEnergy() {
  lastEnergy_ = currentEnergy_;
  currentEnergy_ = std::max(0, currentEnergy_ - cost);
}

void Energy::SetCurrentEnergy() {
  if (!NetworkPrefs::HasKey(energyAddTimeKey) && currentEnergy_ < maxEnergy) {
    const engine::TimeSpan sinceEpoch = core::TimeManager::GetUtcNow() - engine::DateTime::UnixEpoch;
    NetworkPrefs::SetLong(energyAddTimeKey, static_cast<std::int64_t>(sinceEpoch.TotalSeconds()));
  }
  if (NetworkPrefs::GetInt(energyKey) != currentEnergy_) NetworkPrefs::SetInt(energyKey, currentEnergy_);
}

void Energy::SetLastEnergy() { currentEnergy_ = lastEnergy_; }

}  // namespace backend
