/*
 * Mounts turrets and a shield generator on a tank and takes them down with it. On the master,
 * OnPhotonInstantiate makes each rider, sends the call that seats it and then wakes it. The
 * seating calls parent the rider to its slot and subscribe to its death, keeping each subscription
 * as a Hook. Turret deaths shrink spawndedTurrets_, from which the dead are counted. The tank's
 * own death runs OnTankDie, where the master kills the remaining riders and has all clients detach
 * them.
 */
#include "src/mobskills/TankBossTurretsController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/ShieldGeneratorController.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/player/health/MobHealth.h"

namespace mobskills {

void TankBossTurretsController::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetTurretParentRPC", &TankBossTurretsController::SetTurretParentRPC, engine::Sender::Master());
  t.Rpc("SpawnShieldModulRPC", &TankBossTurretsController::SpawnShieldModulRPC, engine::Sender::Master());
  t.Rpc("ClearTankSlotsRPC", &TankBossTurretsController::ClearTankSlotsRPC, engine::Sender::Master());
}

// Has to run before OnPhotonInstantiate, which reads the slots. A slot's position in the list is
// the index sent in SetTurretParentRPC, so clients need the same slots in the same order.
void TankBossTurretsController::Set(std::vector<TurretSlot> turretSlots, engine::GameObject* shieldSlot, std::string shieldModul) {
  turretSlots_.clear();
  for (TurretSlot& slot : turretSlots) turretSlots_.push_back({std::move(slot.turret), engine::Ref<engine::GameObject>(slot.place)});
  shieldSlot_ = shieldSlot;
  shieldModul_ = std::move(shieldModul);
}

void TankBossTurretsController::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* own = mobHealth_.get()) {
    tankListener_ = own->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnTankDie(); });
  }
}

// The death handlers capture this component's bare pointer, so each one still subscribed is
// removed here.
void TankBossTurretsController::OnDestroy() {
  if (player::MobHealth* own = mobHealth_.get(); own && tankListener_ != 0) own->onDie.Unsubscribe(tankListener_);
  tankListener_ = 0;
  for (Hook& hook : turretHooks_) Unhook(hook);
  turretHooks_.clear();
  Unhook(shieldHook_);
}

void TankBossTurretsController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  allTurretsAndShield_.clear();
  // Every client's trees know their tank, so that a new master's act on it too.
  if (auto* tree = GetComponent<engine::bt::BehaviourTree>()) tree->SetVariableValue("owner", engine::Ref<engine::GameObject>(&gameObject()));
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  for (std::size_t i = 0; i < turretSlots_.size(); ++i) {
    engine::GameObject* turret = MakeRider(turretSlots_[i].turret, turretSlots_[i].place.get());
    // A slot whose turret could not be made is skipped without shifting the others: i stays the
    // slot's index, not a count of turrets. GetDeadTurretsCount counts such a slot as dead.
    if (!turret) continue;
    // The view is used unchecked because MakeRider returns null for a rider without one.
    view->RPC<&TankBossTurretsController::SetTurretParentRPC>(realtime::RpcTarget::All,
                                                              turret->GetComponent<realtime::NetworkView>()->viewID(),
                                                              static_cast<std::int32_t>(i));
    WakeRider(*turret, true);
  }
  if (shieldModul_.empty()) return;
  if (engine::GameObject* generator = MakeRider(shieldModul_, shieldSlot_.get())) {
    view->RPC<&TankBossTurretsController::SpawnShieldModulRPC>(realtime::RpcTarget::All,
                                                               generator->GetComponent<realtime::NetworkView>()->viewID());
    WakeRider(*generator, false);
  }
}

// Makes the rider at its slot's position, or at the tank's own when there is no place. The seating
// calls name a rider by its view id, so one without a network view cannot be seated and is
// reported as null.
engine::GameObject* TankBossTurretsController::MakeRider(const std::string& templateName, const engine::GameObject* place) const {
  const engine::Transform& at = place ? place->transform() : transform();
  engine::GameObject* rider = realtime::RealtimeClient::Get().InstantiateSceneObject(templateName, at.position(), at.rotation());
  if (rider && !rider->GetComponent<realtime::NetworkView>()) {
    engine::Log::Error("TankBossTurretsController: \"" + templateName + "\" has no network view; it does not ride");
    return nullptr;
  }
  return rider;
}

// Runs on the master alone, as both calls come after OnPhotonInstantiate's master check. Turrets
// also get the "Agro" event, the generator does not. The level is taken from the current portal
// number and set before ApplyRates is called.
void TankBossTurretsController::WakeRider(engine::GameObject& rider, bool asTurret) {
  if (auto* tree = rider.GetComponent<engine::bt::BehaviourTree>()) {
    tree->EnableTree();
    if (asTurret) tree->SendEvent("Agro");
  }
  if (mobs::MobController* controller = mobs::MobController::GetMobController(&rider)) {
    const int portal = net::CitadelPortals::GetCurrentPortalNumber();
    controller->UpdateLevel(portal);
    controller->SetLevelNoMaster(portal);
    controller->ApplyRates();
  }
}

// Shared by both seating calls; the call argument serves the log alone. An unknown view id or a
// lost place is logged and seats nothing, and the callers then stop before hooking anything.
engine::GameObject* TankBossTurretsController::Seat(std::int32_t viewId, engine::GameObject* place, const char* call) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  if (!view || !place) {
    engine::Log::Error(std::string(call) + ": no rider " + std::to_string(viewId) + " or no slot for it; ignored");
    return nullptr;
  }
  engine::GameObject& rider = view->gameObject();
  rider.transform().SetParent(&place->transform());
  // Set after the parent, so that zero means the slot's own origin.
  rider.transform().set_localPosition(engine::Vector3(0));
  allTurretsAndShield_.emplace_back(&rider);
  return &rider;
}

void TankBossTurretsController::SetTurretParentRPC(std::int32_t turretViewId, std::int32_t slotIndex) {
  // The index arrives over the network, so it is checked before use: with four slots, -1 or 4
  // gives a null place, which Seat refuses. The sign is tested before the cast, which would turn
  // -1 into a huge number.
  engine::GameObject* place = slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < turretSlots_.size()
                                  ? turretSlots_[static_cast<std::size_t>(slotIndex)].place.get()
                                  : nullptr;
  engine::GameObject* turret = Seat(turretViewId, place, "SetTurretParentRPC");
  if (!turret) return;
  spawndedTurrets_.emplace_back(turret);
  if (auto* tree = turret->GetComponent<engine::bt::BehaviourTree>()) tree->SetVariableValue("owner", engine::Ref<engine::GameObject>(&gameObject()));
  if (auto* health = turret->GetComponent<player::MobHealth>()) {
    const std::uint64_t listener = health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnTurretDie(dead); });
    turretHooks_.push_back({engine::Ref<player::Health>(health), listener});
  }
}

void TankBossTurretsController::SpawnShieldModulRPC(std::int32_t shieldModulViewId) {
  engine::GameObject* generator = Seat(shieldModulViewId, shieldSlot_.get(), "SpawnShieldModulRPC");
  if (!generator) return;
  shieldGenerator_ = generator;
  if (auto* shield = generator->GetComponent<ShieldGeneratorController>()) shield->set_owner(&gameObject());
  if (auto* health = generator->GetComponent<player::MobHealth>()) {
    // Drops an earlier subscription first, since overwriting the hook would lose the id needed to
    // remove it.
    Unhook(shieldHook_);
    shieldHook_ = {engine::Ref<player::Health>(health), health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnShieldDie(); })};
  }
}

// Detaches the riders that still exist, leaving them in the world. The list itself is kept until
// the next instantiation.
void TankBossTurretsController::ClearTankSlotsRPC() {
  for (const engine::Ref<engine::GameObject>& rider : allTurretsAndShield_) {
    if (rider) rider->transform().SetParent(nullptr);
  }
}

// With four slots and three living turrets this gives 1. It relies on the seating calls having
// arrived: before them, every slot counts as dead.
int TankBossTurretsController::GetDeadTurretsCount() const {
  return static_cast<int>(turretSlots_.size()) - static_cast<int>(spawndedTurrets_.size());
}

// Removes the dead turret's hook and its entry among the living, along with entries whose object
// is already gone. It unsubscribes from inside the very event that called it.
void TankBossTurretsController::OnTurretDie(player::Health* turret) {
  const auto hook = std::find_if(turretHooks_.begin(), turretHooks_.end(), [turret](const Hook& h) { return h.health.get() == turret; });
  if (hook != turretHooks_.end()) {
    Unhook(*hook);
    turretHooks_.erase(hook);
  }
  std::erase_if(spawndedTurrets_, [turret](const engine::Ref<engine::GameObject>& t) { return !t || t.get() == &turret->gameObject(); });
}

// shieldGenerator_ is left set, so the getter can still return a dead generator until its object
// goes or the tank dies.
void TankBossTurretsController::OnShieldDie() { Unhook(shieldHook_); }

void TankBossTurretsController::OnTankDie() {
  // Whoever is master now: the hooks stand on every client since the riders were seated.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  for (Hook& hook : turretHooks_) {
    auto* turret = static_cast<player::MobHealth*>(hook.health.get());
    // Unhooked before KillMob, because a death reported back to OnTurretDie would erase from
    // turretHooks_ while this loop walks it. The cast above holds since SetTurretParentRPC fills
    // these hooks from MobHealth components only.
    Unhook(hook);
    if (turret && !turret->isDead()) turret->KillMob(engine::Vector3(0));
  }
  turretHooks_.clear();
  if (engine::GameObject* generator = shieldGenerator_.get()) {
    Unhook(shieldHook_);
    if (auto* health = generator->GetComponent<player::MobHealth>(); health && !health->isDead()) health->KillMob(engine::Vector3(0));
    shieldGenerator_.reset();
  }
  spawndedTurrets_.clear();
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&TankBossTurretsController::ClearTankSlotsRPC>(realtime::RpcTarget::All);
}

// Zero stands for no subscription, so unhooking twice, or a hook never filled, does nothing. If
// the health is already gone, only the id is reset.
void TankBossTurretsController::Unhook(Hook& hook) {
  if (player::Health* health = hook.health.get(); health && hook.listener != 0) health->onDie.Unsubscribe(hook.listener);
  hook.listener = 0;
}

}  // namespace mobskills
