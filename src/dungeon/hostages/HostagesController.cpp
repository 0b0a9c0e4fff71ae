/*
 * Keeps the table of hostage states and answers the level build's questions from it. On the
 * master, SendStates reads the stored states and guild level, fills its own table and sends the
 * same values to the others. UpdateStatesRPC unpacks them and ends in the same
 * UpdateHostagesStates, so both sides work out the guild flags alike. Awake must have filled
 * hostagesMap_ before that, since names and states are matched by position. A later release
 * changes one entry, then goes to the store and to listeners.
 */
#include "src/dungeon/hostages/HostagesController.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/HostagesMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/hostages/HostageEvents.h"
#include "src/dungeon/hostages/HostageItem.h"

namespace dungeon {

namespace {
// Shared by the controllers of one client through ClientStatic, so a new instance finds the flags
// and table as the last one left them. The vector of pairs keeps the entries in the order the
// names were sent.
struct HostagesStatics {
  bool isSpawned = false;
  bool isFirstSpawnDone = false;
  std::vector<std::pair<std::string, HostageState>> states;
};
HostagesStatics& HostageStatics() { return engine::ClientStatic<HostagesStatics>(); }
const char* HostageBool(bool value) { return value ? "True" : "False"; }
}  // namespace

void HostagesController::BindMethods(engine::MethodTable& t) {
  t.Rpc("UpdateStatesRPC", &HostagesController::UpdateStatesRPC, engine::Sender::Owner());
  t.Method("UpdateStateRPC", &HostagesController::UpdateStateRPC);
}

bool& HostagesController::isSpawned() { return HostageStatics().isSpawned; }
bool& HostagesController::isFirstSpawnDone() { return HostageStatics().isFirstSpawnDone; }
std::vector<std::pair<std::string, HostageState>>& HostagesController::hostagesStates() { return HostageStatics().states; }

std::int32_t HostagesController::GetCurHostageLocalState(const std::string& key) {
  const std::int32_t value = backend::NetworkPrefs::GetInt(key);
  engine::Log::Info("[HostagesController] hostage: " + key + " local state: " + std::to_string(value));
  return value;
}

void HostagesController::StoreRelease(Hostage& hostage, const std::string& key) {
  // Stored before the event goes out, so a listener that reads the store already finds 1. The key
  // is used as given; GetLocalStates reads back prefix_ plus the hostage name.
  backend::NetworkPrefs::SetInt(key, 1);
  core::GlobalEventManager::Get().GetEvent<OnHostageReleaseEvent>().Publish(&hostage);
}

void HostagesController::Awake() {
  // A list that is already filled is kept; the shared map is only the fallback.
  if (hostagesMap_.empty()) hostagesMap_ = core::HostagesMap::Get().hostages;
}

void HostagesController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Other clients do nothing here and get their table from the master's buffered RPC.
  if (realtime::RealtimeClient::Get().isMasterClient()) SendStates();
}

std::vector<std::int32_t> HostagesController::GetLocalStates() const {
  std::vector<std::int32_t> states;
  for (const std::string& name : hostagesMap_) states.push_back(GetCurHostageLocalState(prefix_ + name));
  return states;
}

std::vector<std::int32_t> HostagesController::GetStates(const std::vector<std::string>& hostageNames) const {
  // The result is as long as hostagesMap_, not as the list asked for, and unfilled places stay 0.
  // With three mapped hostages, a full table and two names asked, the third value is 0. An unknown
  // name gives 0 as well.
  std::vector<std::int32_t> result(hostagesMap_.size(), 0);
  const auto& table = hostagesStates();
  for (std::size_t i = 0; i < table.size() && i < result.size() && i < hostageNames.size(); ++i) {
    if (const HostageState* s = FindState(hostageNames[i])) result[i] = s->state;
  }
  return result;
}

bool HostagesController::CanSpawnVendor(const std::string& vendor) const {
  const bool hostage = std::find(hostagesMap_.begin(), hostagesMap_.end(), vendor) != hostagesMap_.end();
  return !hostage || IsHostageReleased(vendor);
}

bool HostagesController::CanSpawnVendorRoom(const std::vector<std::string>& vendors) const {
  // One vendor that may come is enough for the room; an empty list gives false.
  for (const std::string& vendor : vendors) {
    const bool free = CanSpawnVendor(vendor);
    engine::Log::Info(logTag_ + "CanSpawnVendorRoom of: " + vendor + ": " + HostageBool(free));
    if (free) return true;
  }
  engine::Log::Info(logTag_ + "CanSpawnVendorRoom " + "False");
  return false;
}

bool HostagesController::IsHostageReleased(const std::string& name) const {
  const HostageState* s = FindState(name);
  return s && s->state == 1;
}

bool HostagesController::CanSpawnCageRoom() const {
  // Until the first cage room has been recorded, none of the checks below apply, not even the
  // guild level. After SetIsSpawned both flags are set, so a second room is refused until
  // ResetHostages clears isSpawned.
  if (!isFirstSpawnDone()) return true;
  return !IsCageRoomAlreadySpawn() && !IsAllHostagesReleased() && IsNextHostageGuildLevelOk();
}

bool HostagesController::IsCageRoomAlreadySpawn() const {
  engine::Log::Info(std::string("[HOSTAGES] cage room is cage room not spawned: ") + HostageBool(!isSpawned()));
  return isSpawned();
}

bool HostagesController::IsAllHostagesReleased() const {
  // An empty table counts as all released, which makes CanSpawnCageRoom refuse once the first
  // spawn is done.
  for (const auto& [name, entry] : hostagesStates()) {
    if (entry.state == 0) {
      engine::Log::Info(logTag_ + "[HOSTAGES] IsAllHostagesReleased " + "False");
      return false;
    }
  }
  engine::Log::Info(logTag_ + "[HOSTAGES] IsAllHostagesReleased " + "True");
  return true;
}

std::string HostagesController::GetGuildLevelOkHostage() const {
  for (const std::string& name : hostagesMap_) {
    // A captive whose level is not reached is passed over, not waited for: if the first is free,
    // the second needs more levels and the third is ready, the third is returned. A name missing
    // from the table passes CanSpawnHostage but fails IsGuildStateOk.
    if (CanSpawnHostage(name) && IsGuildStateOk(name)) return name;
  }
  return {};
}

bool HostagesController::IsNextHostageGuildLevelOk() const {
  const std::string next = GetGuildLevelOkHostage();
  engine::Log::Info(next.empty() ? std::string("[HOSTAGES] no next hostage with guild lvl ok")
                                 : "[HOSTAGES] next hostage with guild lvl ok: " + next);
  return !next.empty();
}

bool HostagesController::IsGuildStateOk(const std::string& hostage) const {
  const HostageState* s = FindState(hostage);
  return s && s->isGuildLvlOk;
}

void HostagesController::SetIsSpawned() {
  isSpawned() = true;
  // The first spawn is also written to the store, while isSpawned lives only in the client
  // statics.
  backend::NetworkPrefs::SetString("IsCageFirstSpawn", "true");
  isFirstSpawnDone() = true;
}

bool HostagesController::CanUseItem(const engine::GameObject& itemGo) const {
  for (const engine::Ref<HostageItem>& item : hostagesItems_) {
    // Items are matched by object name and the first match decides; an item that is not listed is
    // free to use.
    if (item && item->name() == itemGo.name()) return item->CanUse();
  }
  return true;
}

void HostagesController::SendStates() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  // The master's own guild level is sent along, so clients judge the hostages by it and not by
  // theirs.
  const std::int32_t guildLevel = backend::NetworkPrefs::GetInt("GuildLevel");
  const std::vector<std::int32_t> states = GetLocalStates();
  // OthersBuffered leaves out the sender, so the master has to fill its own table directly.
  // Buffering lets clients that join later receive the call too.
  UpdateHostagesStates(hostagesMap_, states, isFirstSpawnDone(), guildLevel);
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    engine::ValueArray names(hostagesMap_.begin(), hostagesMap_.end());
    view->RPC<&HostagesController::UpdateStatesRPC>(realtime::RpcTarget::OthersBuffered, std::move(names), states,
                                                    isFirstSpawnDone(), guildLevel);
  }
}

void HostagesController::UpdateStatesRPC(const engine::ValueArray& names, const std::vector<std::int32_t>& states,
                                         bool firstSpawnDone, std::int32_t guildLvl) {
  // Names are unpacked into a separate list first, so one bad element leaves the current table
  // untouched.
  std::vector<std::string> list;
  for (const engine::Value& name : names) {
    const std::string* text = name.as<std::string>();
    if (!text) {
      engine::Log::Error(logTag_ + "UpdateStatesRPC: a hostage name is not a string; states ignored");
      return;
    }
    list.push_back(*text);
  }
  UpdateHostagesStates(list, states, firstSpawnDone, guildLvl);
}

void HostagesController::UpdateHostagesStates(const std::vector<std::string>& names,
                                              const std::vector<std::int32_t>& states, bool firstSpawnDone,
                                              std::int32_t guildLevel) {
  // Checked before the clear, so a mismatch keeps the old table and leaves hasStates_ as it was.
  if (names.size() != states.size()) {
    engine::Log::Error(logTag_ + "UpdateHostagesStates: " + std::to_string(names.size()) + " names for " +
                       std::to_string(states.size()) + " states; states ignored");
    return;
  }
  auto& table = hostagesStates();
  table.clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A fresh entry starts with isGuildLvlOk false, so the flag does not carry over from the
    // previous table: a need of 5 met at level 5 reads false after a refill with level 4.
    HostageState entry;
    entry.SetState(states[i]);
    entry.UpdateGuildLevelStatus(Hostage::GuildLevelNeed(names[i]), guildLevel);
    table.emplace_back(names[i], entry);
  }
  isFirstSpawnDone() = firstSpawnDone;
  hasStates_ = true;
}

void HostagesController::UpdateStateRPC(const std::string& hostageName, std::int32_t state) {
  engine::Log::Info(prefix_ + "Set released to: " + hostageName);
  // A name that is not in the table is logged but adds no entry.
  if (HostageState* s = FindState(hostageName)) s->SetState(state);
}

void HostagesController::SetCurHostageLocalState(Hostage& hostage, const std::string& key) {
  // The table changes before StoreRelease publishes, so listeners that ask IsHostageReleased
  // already get true. The table is searched by the hostage's name, the store by the key.
  UpdateStateRPC(hostage.GetName(), 1);
  StoreRelease(hostage, key);
}

// The pointer leads into the shared vector and is invalid once UpdateHostagesStates clears it, so
// do not keep it.
HostageState* HostagesController::FindState(const std::string& name) {
  for (auto& [n, entry] : hostagesStates()) {
    if (n == name) return &entry;
  }
  return nullptr;
}

const HostageState* HostagesController::FindState(const std::string& name) const {
  for (const auto& [n, entry] : hostagesStates()) {
    if (n == name) return &entry;
  }
  return nullptr;
}

}  // namespace dungeon
