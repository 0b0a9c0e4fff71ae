/*
 * Decides from the guild level and the stored release state whether a hostage is seen, and records
 * its release. InitHostage shows one that is still to be freed, while OnPhotonInstantiate leaves
 * active only one already freed. The needed level is cached in Awake, so the name must be set by
 * then.
 */
#include "src/dungeon/hostages/Hostage.h"

#include <map>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/dungeon/hostages/HostagesController.h"

namespace dungeon {

namespace {
struct HostageGuildLevels {
  std::map<std::string, std::int32_t, std::less<>> levels;
  static HostageGuildLevels FromData(const engine::DataReader& reader) {
    HostageGuildLevels table;
    // Each key is a hostage's name, and its value must be an integer.
    for (const auto& [name, value] : reader.json().items()) table.levels[name] = reader.Required<std::int32_t>(name);
    return table;
  }
};
}  // namespace

std::int32_t Hostage::GuildLevelNeed(const std::string& hostageName) {
  const auto& table = engine::DataAssets::Load<HostageGuildLevels>("dungeon/HostageGuildLevels.json");
  const auto found = table.levels.find(hostageName);
  return found == table.levels.end() ? 0 : found->second;
}

bool Hostage::IsReleased(const std::string& hostageName) {
  return HostagesController::GetCurHostageLocalState("hostage_" + hostageName) == 1;
}

void Hostage::Awake() { guildLvlNeed_ = GuildLevelNeed(GetName()); }

void Hostage::OnEnable() { isReleasing_ = false; }

std::string Hostage::GetName() const { return hostage_ ? hostage_->name() : name(); }

bool Hostage::IsGuildLevelOk() const { return IsGuildLevelOk(backend::NetworkPrefs::GetInt("GuildLevel")); }

bool Hostage::IsReleased() const { return HostagesController::GetCurHostageLocalState(prefix_ + GetName()) == 1; }

void Hostage::InitHostage() {
  if (IsReleased() || !IsGuildLevelOk()) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  // Emitted after activation, so listeners find the object active.
  onHostageInit.Emit();
}

void Hostage::Release(float delay) {
  // Every client of the party plays the release once; a second call would announce it again.
  if (!IsGuildLevelOk() || IsReleased() || isReleasing_) return;
  // During the delay the store does not yet hold the release, so only this flag turns away a
  // second call.
  isReleasing_ = true;
  StartCoroutine(ReleaseRoutine(delay));
}

engine::Routine Hostage::ReleaseRoutine(float delay) {
  co_await engine::WaitForSeconds{delay};
  if (HostagesController* controller = engine::Singleton<HostagesController>::Get()) {
    controller->SetCurHostageLocalState(*this, prefix_ + GetName());
  } else {
    // Without a controller the same key goes through the static path, so the release is still
    // handed on.
    HostagesController::StoreRelease(*this, prefix_ + GetName());
  }
}

void Hostage::OnPhotonInstantiate(const realtime::MessageInfo&) {
  gameObject().SetActive(IsGuildLevelOk() && IsReleased());
}

}  // namespace dungeon
