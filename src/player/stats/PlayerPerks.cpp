/*
 * Keeps a combatant's perks in a map by id and answers whether a perk is held and with what value.
 * Each change to the player's own hero goes through Publish, which writes all perk types and
 * values to the local player's shared properties one frame later. For another player's hero,
 * lookups by type read those properties instead of the map, while lookups by id and of attached
 * data use the local map on every client. Bots are kept out of both paths and are answered from
 * the map.
 */
#include "src/player/stats/PlayerPerks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/data/InventoryItem.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/items/InventoryController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/perks/HeroPerksPanel.h"
#include "src/player/ObjectRegistry.h"
#include "src/player/health/PlayerHealth.h"

namespace player {

namespace {
// The perks that ignoreControlPerks holds off. IsInStun covers more: it also counts
// knockback_stun, freeze and feature_stun.
constexpr std::array<PerkType, 4> kControlPerks = {PerkType::stuned, PerkType::feared, PerkType::taunt, PerkType::horror};
}  // namespace

void PlayerPerks::BindMethods(engine::MethodTable& t) {
  t.Rpc("AddPerkToSlavesRPC", &PlayerPerks::AddPerkToSlavesRPC, engine::Sender::Owner());
  t.Rpc("RemoveFrozenKeyRPC", &PlayerPerks::RemoveFrozenKeyRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &PlayerPerks::OnDespawned);
}

PlayerPerks* PlayerPerks::GetPlayerPerks(const engine::GameObject* go) { return engine::Singleton<ObjectRegistry<PlayerPerks>>::Get().Find(go); }

void PlayerPerks::Awake() { engine::Singleton<ObjectRegistry<PlayerPerks>>::Get().Add(gameObject(), *this); }

void PlayerPerks::OnDestroy() { engine::Singleton<ObjectRegistry<PlayerPerks>>::Get().Remove(gameObject(), *this); }

// Lifts an immunity left over from the object's previous use.
void PlayerPerks::OnPhotonInstantiate(const realtime::MessageInfo&) { ignoreControlPerks = false; }

void PlayerPerks::OnDespawned() {
  // Cleared without publishing, so the shared properties keep the last published set until the
  // next Publish.
  perksData.clear();
  perksNames_.clear();
}

// The bot check matters because a bot's view can belong to this client too, and its perks must not
// replace the local player's published ones.
bool PlayerPerks::IsOwnHero() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return GetComponent<PlayerHealth>() && view && view->isMine() && !bots::BotsController::IsBot(&gameObject());
}

bool PlayerPerks::IsRemoteHero() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return GetComponent<PlayerHealth>() && view && !view->isMine() && !bots::BotsController::IsBot(&gameObject());
}

// Returns the new perk's id, or -1 when a control perk is refused. The control signal goes out
// before the perk is stored, so its handlers do not find it in the map yet.
int PlayerPerks::AddPerk(PerkType perk, float value, bool isSingle, std::any data) {
  if (IsControlPerk(perk)) {
    if (ignoreControlPerks) return -1;
    onControlPerkApply.Emit();
  }
  if (isSingle && HavePerk(perk)) RemovePerk(perk);
  // Ids only count up, so the map's order is also the order in which perks were added.
  const int id = perkIndex++;
  perksData.emplace(id, PerkContainer{perk, value, id, std::move(data)});
  Publish();
  return id;
}

void PlayerPerks::RemoveFrozenKey() {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    // The call reaches this client as well, so nothing is removed directly here; without a network
    // view the removal is local.
    view->RPC<&PlayerPerks::RemoveFrozenKeyRPC>(realtime::RpcTarget::All);
  } else {
    RemoveFrozenKeyRPC();
  }
}

std::shared_ptr<core::InventoryItem> PlayerPerks::FrozenKeyItem() const {
  const std::any* attached = GetPerkData(PerkType::open_frozen_chest);
  // The pointer form of any_cast gives null when the data holds another type, where the reference
  // form would throw.
  const auto* key = attached ? std::any_cast<std::shared_ptr<core::InventoryItem>>(attached) : nullptr;
  return key ? *key : nullptr;
}

void PlayerPerks::RemoveFrozenKeyRPC() {
  // Fetched first, since the attached data is destroyed together with the perk. The shared pointer
  // keeps the item alive until the inventory has deleted it.
  const std::shared_ptr<core::InventoryItem> item = FrozenKeyItem();
  RemovePerk(PerkType::open_frozen_chest);
  items::InventoryController* inventory = items::InventoryController::Get();
  if (item && inventory) inventory->DeleteInventoryItem(*item);
}

// A key sold, thrown away or used from its slot has an empty item and opens nothing.
bool PlayerPerks::HoldsFrozenKey() const {
  const std::shared_ptr<core::InventoryItem> key = FrozenKeyItem();
  return HavePerk(PerkType::open_frozen_chest) && key && key->gameEffect;
}

void PlayerPerks::AddPerkToOthers(PerkType perk, float value, bool isSingle) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    // The attached data is not sent, so the receivers hold the perk with empty data.
    view->RPC<&PlayerPerks::AddPerkToSlavesRPC>(realtime::RpcTarget::Others, static_cast<std::uint8_t>(perk), value, isSingle);
  }
}

void PlayerPerks::AddPerkToSlavesRPC(std::uint8_t perk, float value, bool isSingle) {
  AddPerk(static_cast<PerkType>(perk), value, isSingle);
}

// Removals republish too, so the other clients stop seeing a perk the owner no longer holds.
void PlayerPerks::RemovePerk(PerkType perk) {
  // Removes one perk only, the oldest of that type; further ones stay held. Returning right after
  // the erase also avoids stepping an iterator that is no longer valid.
  for (auto it = perksData.begin(); it != perksData.end(); ++it) {
    if (it->second.perk == perk) {
      perksData.erase(it);
      Publish();
      return;
    }
  }
}

void PlayerPerks::RemovePerk(int id) {
  // The -1 of a refused AddPerk can be passed straight in and does nothing. An unknown id does not
  // publish either.
  if (id >= 0 && perksData.erase(id) > 0) Publish();
}

void PlayerPerks::RemoveAllPerks() {
  perksData.clear();
  perksNames_.clear();
  Publish();
}

namespace {
perks::HeroPerksPanel* StatsWindowPerks() {
  hud::HeroStatsWindowController* window = hud::HeroStatsWindowController::Get();
  return window ? window->gameObject().GetComponentInChildren<perks::HeroPerksPanel>(true) : nullptr;
}
}  // namespace

void PlayerPerks::AddPerkUIInfo(const perks::HeroPerkUIInfo& info) {
  if (!IsOwnHero()) return;
  // Recorded even when there is no stats window, so UpdatePerksUI can fill the panel later.
  perksUIInfo_.push_back(info);
  if (perks::HeroPerksPanel* panel = StatsWindowPerks()) panel->InstPerk(info);
}

void PlayerPerks::RemovePerkUIInfo(const std::string& name) {
  // Takes out the first entry of that name and leaves a panel already on screen unchanged.
  const auto it = std::ranges::find(perksUIInfo_, name, &perks::HeroPerkUIInfo::name);
  if (it != perksUIInfo_.end()) perksUIInfo_.erase(it);
}

void PlayerPerks::UpdatePerksUI() const {
  if (!IsOwnHero()) return;
  perks::HeroPerksPanel* panel = StatsWindowPerks();
  if (!panel) return;
  for (const perks::HeroPerkUIInfo& info : perksUIInfo_) panel->InstPerk(info);
}

void PlayerPerks::Publish() {
  // An inactive object cannot run the coroutine, so its changes are not published until a later
  // change finds it active.
  if (!IsOwnHero() || !gameObject().activeInHierarchy()) return;
  // Restarting the wait merges changes: three perks added in one frame lead to a single write of
  // the properties.
  if (synchPerksRoutine) StopCoroutine(synchPerksRoutine);
  synchPerksRoutine = StartCoroutine(SynchPerks());
}

engine::Routine PlayerPerks::SynchPerks() {
  co_await engine::NextFrame{};
  std::vector<std::uint8_t> perks;
  std::vector<float> values;
  // The two lists run in parallel: the value at position i belongs to the perk at position i,
  // which is how GetPerkValue pairs them again on other clients.
  for (const auto& [id, c] : perksData) {
    perks.push_back(static_cast<std::uint8_t>(c.perk));
    values.push_back(c.value);
  }
  if (realtime::RealtimeClient::Get().localPlayer()) {
    realtime::RealtimeClient::Get().SetLocalPlayerProperties(engine::ValueDict{
        {net::PlayerPropertyKey(net::PlayerProperty::Perks), engine::Value(std::move(perks))},
        {net::PlayerPropertyKey(net::PlayerProperty::PerksValues), engine::Value(std::move(values))}});
  }
  synchPerksRoutine = {};
}

// Among several perks of one type this finds the one with the lowest id, the oldest, so that one's
// value and data are reported.
const PerkContainer* PlayerPerks::FirstOf(PerkType perk) const {
  for (const auto& [id, c] : perksData) {
    if (c.perk == perk) return &c;
  }
  return nullptr;
}

namespace {
// The owner's published perks of a remote hero; empty when they have not arrived.
const realtime::RoomPlayer* OwnerOf(const engine::Component& c) {
  const auto* view = c.GetComponent<realtime::NetworkView>();
  return view ? realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr()) : nullptr;
}

template <class T>
const T* OwnerProperty(const realtime::RoomPlayer* owner, net::PlayerProperty prop) {
  if (!owner) return nullptr;
  const engine::Value* v = realtime::Properties::Find(owner->customProperties, net::PlayerPropertyKey(prop));
  return v ? v->as<T>() : nullptr;
}
}  // namespace

// For another player's hero the answer is only as fresh as the last properties received, and is
// false until they arrive.
bool PlayerPerks::HavePerk(PerkType perk) const {
  if (IsRemoteHero()) {
    const auto* perks = OwnerProperty<std::vector<std::uint8_t>>(OwnerOf(*this), net::PlayerProperty::Perks);
    if (!perks) return false;
    for (std::uint8_t b : *perks) {
      if (b == static_cast<std::uint8_t>(perk)) return true;
    }
    return false;
  }
  return FirstOf(perk) != nullptr;
}

// Ids are local to each client, so this looks in the map even for a remote hero.
bool PlayerPerks::HavePerk(int id) const { return perksData.contains(id); }

float PlayerPerks::GetPerkValue(PerkType perk) const {
  if (IsRemoteHero()) {
    const realtime::RoomPlayer* owner = OwnerOf(*this);
    const auto* perks = OwnerProperty<std::vector<std::uint8_t>>(owner, net::PlayerProperty::Perks);
    const auto* values = OwnerProperty<std::vector<float>>(owner, net::PlayerProperty::PerksValues);
    if (!perks) return 0;
    for (std::size_t i = 0; i < perks->size(); ++i) {
      // Types and values are separate properties, so the value list may be absent or shorter. With
      // perks 5 and 9 but a single value, asking for 9 gives 0.
      if ((*perks)[i] == static_cast<std::uint8_t>(perk)) return values && i < values->size() ? (*values)[i] : 0.0f;
    }
    return 0;
  }
  if (const PerkContainer* c = FirstOf(perk)) return c->value;
  // A missing perk is logged here but not for a remote hero, so callers check HavePerk first.
  engine::Log::Error("perk is null");
  return 0;
}

float PlayerPerks::GetPerkValue(int id) const {
  auto it = perksData.find(id);
  if (it == perksData.end()) {
    engine::Log::Error("perk container is null");
    return 0;
  }
  return it->second.value;
}

// The pointer leads into the map entry and is valid only until that perk is removed.
const std::any* PlayerPerks::GetPerkData(PerkType perk) const {
  const PerkContainer* c = FirstOf(perk);
  return c ? &c->data : nullptr;
}

bool PlayerPerks::IsControlPerk(PerkType perk) {
  for (PerkType p : kControlPerks) {
    if (p == perk) return true;
  }
  return false;
}

bool PlayerPerks::HaveControlPerk() const {
  for (PerkType p : kControlPerks) {
    if (HavePerk(p)) return true;
  }
  return false;
}

bool PlayerPerks::IsInStun() const {
  return HavePerk(PerkType::stuned) || HavePerk(PerkType::feared) || HavePerk(PerkType::horror) ||
         HavePerk(PerkType::taunt) || HavePerk(PerkType::knockback_stun) || HavePerk(PerkType::freeze) ||
         HavePerk(PerkType::feature_stun);
}

// Horror counts as fear here, although it is a perk of its own.
bool PlayerPerks::IsFeared() const { return HavePerk(PerkType::feared) || HavePerk(PerkType::horror); }

}  // namespace player
