/*
 * Keeps talent levels as integers in a device store and a synced store, and works out totals,
 * blocking and perk effects from them. Level reads use the device copy, while writes go to both.
 * Awake settles the map and fills in the device keys before it subscribes, because the merge in
 * OnStoreReady walks that map and reads those keys. The merge keeps the higher level of the two,
 * so a lowered level lasts only if both stores receive it.
 */
#include "src/heroes/TalantController.h"

#include <algorithm>
#include <string>

#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantMap.h"
#include "src/perks/AddBaseParamValueStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/SaveGoldStartPerk.h"

namespace heroes {

namespace {
std::string TalantItemKey(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + std::string(name);
}

// "__talants__" + name in place for the usual name lengths: the menu's talents arrow reads every
// level each frame, and such a read allocates nothing.
class LevelKey {
 public:
  explicit LevelKey(std::string_view name) {
    const std::string_view prefix = TalantController::TALANTS_PREFIX;
    // The prefix has 11 characters, so names up to 85 fit the 96 bytes; a longer name goes to
    // long_. Either way view_ points into this object, which has to stay in place while the view
    // is read.
    if (prefix.size() + name.size() > sizeof(buffer_)) {
      long_ = TalantItemKey(prefix, name);
      view_ = long_;
      return;
    }
    std::copy(prefix.begin(), prefix.end(), buffer_);
    std::copy(name.begin(), name.end(), buffer_ + prefix.size());
    view_ = std::string_view(buffer_, prefix.size() + name.size());
  }
  std::string_view view() const { return view_; }

 private:
  char buffer_[96];
  std::string long_;
  std::string_view view_;
};

// A stored level outside 0..maxCount is logged and brought within.
int ClampedLevel(const core::TalantDefinition& talant, int level, std::string_view where) {
  const int clamped = std::clamp(level, 0, talant.maxCount);
  if (clamped != level) {
    engine::Log::Error("Talent " + talant.name + ": " + std::string(where) + " level " + std::to_string(level) + " is outside 0.." +
                       std::to_string(talant.maxCount) + "; kept at " + std::to_string(clamped));
  }
  return clamped;
}

template <class Perk>
const Perk* TalantPerkAs(const core::TalantDefinition& talant) {
  // A cast of nullptr gives nullptr, so callers see the same result for a perk missing from the
  // map and for one of another type.
  return dynamic_cast<const Perk*>(perks::HeroStartPerksMap::Get().Find(talant.perk));
}

bool IsStoredOpen(std::string_view prefix, std::string_view name) {
  const std::string key = TalantItemKey(prefix, name);
  return backend::NetworkPrefs::HasKey(key) && backend::NetworkPrefs::GetInt(key) > 0;
}
}  // namespace

TalantController* TalantController::Get() { return engine::Singleton<TalantController>::Get(); }

void TalantController::Awake() {
  // An instance that is not kept leaves without a map or a subscription, which is why Start checks
  // talantMap_.
  if (!engine::Singleton<TalantController>::KeepFirst(*this)) return;
  if (!talantMap_) talantMap_ = &core::TalantMap::Get();
  CreateMissingLevels();
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &TalantController::OnStoreReady);
}

void TalantController::Start() {
  // The store may have become ready before Awake subscribed, and that event would be missed. If
  // the event arrives as well, a second merge finds equal levels and writes nothing.
  if (talantMap_ && backend::NetworkPrefs::IsReady()) OnStoreReady();
}

void TalantController::set_talantMap(const core::TalantMap& map) {
  talantMap_ = &map;
  CreateMissingLevels();
}

void TalantController::CreateMissingLevels() const {
  for (const core::TalantDefinition& talant : talantMap_->talants) {
    const std::string key = TalantItemKey(TALANTS_PREFIX, talant.name);
    if (!engine::DeviceSettings::HasKey(key)) {
      engine::DeviceSettings::SetInt(key, 0);
      continue;
    }
    const int stored = engine::DeviceSettings::GetInt(key);
    const int level = ClampedLevel(talant, stored, "device");
    if (level != stored) engine::DeviceSettings::SetInt(key, level);
  }
}

void TalantController::OnStoreReady() {
  freePoints_ = backend::NetworkPrefs::GetInt(kPointsKey);
  for (const core::TalantDefinition& talant : talantMap_->talants) {
    const std::string key = TalantItemKey(TALANTS_PREFIX, talant.name);
    const int device = engine::DeviceSettings::GetInt(key);
    const int server = backend::NetworkPrefs::GetInt(key);
    // Device 2 and server 4 with maxCount 3 give 3, and both stores are rewritten; with maxCount 5
    // they give 4 and only the device is. Clamping comes after the maximum, so an excess in either
    // store is corrected too.
    const int level = ClampedLevel(talant, std::max(device, server), "stored");
    if (level != device) engine::DeviceSettings::SetInt(key, level);
    if (level != server) backend::NetworkPrefs::SetInt(key, level);
  }
}

int TalantController::GetTalantValue(std::string_view name) { return engine::DeviceSettings::GetInt(LevelKey(name).view()); }

void TalantController::SetTalantValue(std::string_view name, int level) {
  const std::string key = TalantItemKey(TALANTS_PREFIX, name);
  engine::DeviceSettings::SetInt(key, level);
  backend::NetworkPrefs::SetInt(key, level);
}

void TalantController::UpdateNewSchemesCount() {
  const std::string key(kNewSchemesCountKey);
  engine::DeviceSettings::SetInt(key, engine::DeviceSettings::GetInt(key) + 1);
}

void TalantController::OpenScheme(std::string_view name) {
  // The count rises on each call, even for a name that is already open, while the stored flag
  // stays 1.
  UpdateNewSchemesCount();
  backend::NetworkPrefs::SetInt(TalantItemKey(openedSchemesPrefix, name), 1);
}

void TalantController::OpenTome(std::string_view name) {
  UpdateNewSchemesCount();
  backend::NetworkPrefs::SetInt(TalantItemKey(openedTomesPrefix, name), 1);
}

bool TalantController::IsItemOpen(std::string_view name, bool isSchemes) {
  return isSchemes ? IsSchemeOpen(name) : IsTomeOpen(name);
}

bool TalantController::IsSchemeOpen(std::string_view name) { return IsStoredOpen(openedSchemesPrefix, name); }
bool TalantController::IsTomeOpen(std::string_view name) { return IsStoredOpen(openedTomesPrefix, name); }

void TalantController::ReduceTalantPoints() {
  // This starts from the count in memory, so a value given to set_FreePoints is what gets lowered
  // and stored.
  freePoints_ = std::max(0, freePoints_ - 1);
  backend::NetworkPrefs::SetInt(kPointsKey, freePoints_);
}

void TalantController::IncreaseTalantPoints() {
  const int points = backend::NetworkPrefs::GetInt(kPointsKey) + 1;
  freePoints_ = points;
  backend::NetworkPrefs::SetInt(kPointsKey, points);
}

bool TalantController::IsTalantBlocked(const core::TalantDefinition& talant) const {
  // One unlearned blocker is enough. An empty list blocks nothing, and null entries are passed
  // over.
  return std::any_of(talant.blockedBy.begin(), talant.blockedBy.end(),
                     [](const core::TalantDefinition* blocker) { return blocker && GetTalantValue(blocker->name) < 1; });
}

void TalantController::SaveGoldToTalent(int goldValue) const {
  for (const core::TalantDefinition& talant : talantMap_->talants) {
    if (const auto* perk = TalantPerkAs<perks::SaveGoldStartPerk>(talant)) {
      // The first matching talent in map order takes the whole amount, even at level 0, and the
      // search ends there.
      perk->SaveGold(goldValue, GetTalantValue(talant.name));
      return;
    }
  }
  engine::Log::Error("perk SaveGoldStartPerk is not found");
}

float TalantController::GetTalentsFullHealth() const {
  float sum = 0.0f;
  for (const core::TalantDefinition& talant : talantMap_->talants) {
    const auto* perk = TalantPerkAs<perks::AddBaseParamValueStartPerk>(talant);
    // The bonus counts once per level: 10 health at level 3 adds 30, and an unlearned talent adds
    // 0.
    if (perk && perk->maxHpAdd != 0.0f) sum += perk->maxHpAdd * static_cast<float>(GetTalantValue(talant.name));
  }
  return sum;
}

float TalantController::GetTalentsFullAttack() const {
  float sum = 0.0f;
  for (const core::TalantDefinition& talant : talantMap_->talants) {
    const auto* perk = TalantPerkAs<perks::AddBaseParamValueStartPerk>(talant);
    if (perk && perk->skillPowerAdd != 0.0f) sum += perk->skillPowerAdd * static_cast<float>(GetTalantValue(talant.name));
  }
  return sum;
}

int TalantController::GetAppliedTalentsCount() const {
  int sum = 0;
  // Levels are summed, not talents: one at 2 and another at 3 give 5.
  for (const core::TalantDefinition& talant : talantMap_->talants) sum += GetTalantValue(talant.name);
  return sum;
}

}  // namespace heroes
