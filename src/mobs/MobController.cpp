/*
 * Runs a mob's life on each client: pooled start, scaling, navigation, behaviour tree and the
 * calls that keep clients in step. OnPhotonInstantiate rebuilds stats from the view's creation
 * data, and ResetForPool undoes that life, so a new per-life field needs a place in one of them.
 * Most public actions only send an RPC, and the method ending in RPC does the work on each
 * receiver. Level and health rate also travel in the serialized state, so both paths meet in
 * UpdateLevel and ApplyHpRate, which ignore what is already applied. Only the master's client
 * steers the navigation agent.
 */
#include "src/mobs/MobController.h"

#include <cmath>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobScaling.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobs/StairDismount.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/ObjectRegistry.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameModeController.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"
#include "src/social/GroupController.h"

namespace mobs {

namespace {
// Shared by every mob of the client and never reset: each new agent yields to the older ones.
struct AvoidancePriority {
  int next = 50;
};

// Gives null both for an index past the end and for a value of another type, so callers have one
// case to handle.
const std::int32_t* IntAt(const engine::ValueArray& data, std::size_t i) {
  return i < data.size() ? data[i].as<std::int32_t>() : nullptr;
}
}  // namespace

void MobController::BindMethods(engine::MethodTable& t) {
  // A mob is a room object: its tree, casts and spawners run on the master, which owns it.
  constexpr engine::Sender owner = engine::Sender::Owner();
  t.Rpc("AttackRPC", &MobController::AttackRPC, owner);
  t.Rpc("MeeleStrikeSlashRPC", &MobController::MeeleStrikeSlashRPC, owner);
  t.Rpc("SetLevelNoMasterRPC", &MobController::SetLevelNoMasterRPC, owner);
  t.Rpc("ApplyRatesRPC", &MobController::ApplyRatesRPC, owner);
  t.Rpc("SetBossVisibilityRPC", &MobController::SetBossVisibilityRPC, owner);
  t.Rpc("DespawnIfNoNearPlayersRPC", &MobController::DespawnIfNoNearPlayersRPC, owner);
  t.Rpc("BossAppearRPC", &MobController::BossAppearRPC, owner);
  t.Rpc("BossLandedRPC", &MobController::BossLandedRPC, owner);
  // The explosion effects take the master as sender rather than the owner, unlike the boss calls
  // around them.
  t.Rpc("BossExplosionFxOnRPC", &MobController::BossExplosionFxOnRPC, engine::Sender::Master());
  t.Rpc("BossExplosionFxOffRPC", &MobController::BossExplosionFxOffRPC, engine::Sender::Master());
  t.Rpc("SetBossIconRPC", &MobController::SetBossIconRPC, owner);
  t.Rpc("PlaySoundRPC", &MobController::PlaySoundRPC, owner);
  t.Rpc("EnableColliderRPC", &MobController::EnableColliderRPC, owner);
  t.Rpc("AddMaxHpMultValRPC", &MobController::AddMaxHpMultValRPC, owner);
  t.Rpc("StartRotation", &MobController::StartRotation, owner);
  // Its looks follow the master's tree alone.
  t.Rpc("ActivateTrailsRPC", &MobController::ActivateTrailsRPC, engine::Sender::Master());
  t.Rpc("DeactivateTrailsRPC", &MobController::DeactivateTrailsRPC, engine::Sender::Master());
  t.Rpc("SetInvisMaterialRPC", &MobController::SetInvisMaterialRPC, engine::Sender::Master());
  t.Rpc("SetDefaultMaterialRPC", &MobController::SetDefaultMaterialRPC, engine::Sender::Master());
  t.Rpc("MobCastProjectile", &MobController::MobCastProjectile, owner);
  t.Rpc("MobCastProjectiles", &MobController::MobCastProjectiles, owner);
  t.Rpc("MobCastProjectilesFromPoint", &MobController::MobCastProjectilesFromPoint, owner);
  t.Rpc("ApplyEffectRPC", &MobController::ApplyEffectRPC, owner);
  t.Rpc("MakeSelfShildRPC", &MobController::MakeSelfShildRPC, owner);
  t.Rpc("SetParentSelfShildRPC", &MobController::SetParentSelfShildRPC, owner);
  t.Rpc("TTMakeOthersShildRPC", &MobController::TTMakeOthersShildRPC, owner);
  t.Rpc("SetParentOthersShildRPC", &MobController::SetParentOthersShildRPC, owner);
  t.Method("OnDespawned", &MobController::OnDespawned);
}

// Gives a new mob 0.85 s before its tree acts. The mob may be destroyed or killed during the wait,
// so it and its components are looked up again afterwards instead of being kept from before.
engine::Routine MobController::WakeAfterSpawn(engine::Ref<engine::GameObject> mob) {
  if (auto* tree = mob ? mob->GetComponent<engine::bt::BehaviourTree>() : nullptr) {
    tree->SetVariableValue("haveMainTarget", false);
  }
  co_await engine::WaitForSeconds{0.85f};
  // Killed before it woke, it stays down: a dead mob's tree would cast on until the body goes.
  const auto* health = mob ? mob->GetComponent<player::MobHealth>() : nullptr;
  if (health && health->isDead()) co_return;
  // Awake, it counts as spawned: trees that wait for the spawn go on.
  if (MobController* controller = GetMobController(mob.get())) controller->SetSpawned();
  if (auto* tree = mob ? mob->GetComponent<engine::bt::BehaviourTree>() : nullptr) {
    // The tree is enabled before "Agro" is sent, so that a running tree receives the event.
    tree->EnableTree();
    tree->SendEvent("Agro");
  }
}

MobController* MobController::GetMobController(const engine::GameObject* go) {
  return engine::Singleton<player::ObjectRegistry<MobController>>::Get().Find(go);
}

void MobController::Awake() {
  // Registration is what lets GetMobController find the mob from its GameObject; OnDestroy takes
  // it out again.
  engine::Singleton<player::ObjectRegistry<MobController>>::Get().Add(gameObject(), *this);
  subs_.Add<net::MasterChangedEvent>(this, &MobController::OnMasterChanged);
  mobHealth_ = GetComponent<player::MobHealth>();
  playerParams_ = GetComponent<player::PlayerParams>();
  beh_ = GetComponent<engine::bt::BehaviourTree>();
  navMeshAgent_ = GetComponent<engine::NavMeshAgent>();
  if (beh_) beh_->EnableTree();
  if (player::MobHealth* health = mobHealth_.get()) {
    // The death handler is tied to the component, not to one life: it is added once here and
    // removed in OnDestroy, so pooling leaves it in place.
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      DropRays();
      DisableBehavior();
    });
  }
}

void MobController::OnDestroy() {
  engine::Singleton<player::ObjectRegistry<MobController>>::Get().Remove(gameObject(), *this);
  subs_.Clear();
  if (player::MobHealth* health = mobHealth_.get(); health && dieListener_ != 0) health->onDie.Unsubscribe(dieListener_);
  dieListener_ = 0;
  // A shield it gave may outlive it.
  for (GivenShield& given : addedShields_) Unwatch(given);
  addedShields_.clear();
  ResetForPool();
}

// A true result promises that elements 0 and 1 exist as an int and a byte; OnPhotonInstantiate
// dereferences them on that promise. No data at all is accepted quietly, while data of the wrong
// shape is logged.
bool MobController::HasCreationData() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || view->instantiationData().empty()) return false;
  const engine::ValueArray& data = view->instantiationData();
  if (data.size() >= 2 && data[0].as<std::int32_t>() && data[1].as<std::uint8_t>()) return true;
  engine::Log::Error("MobController: creation data of " + gameObject().name() +
                     " is not [int area, byte level, ...]; its template values stay");
  return false;
}

namespace {
// Appearance and cast effects are given back to their pools after this long.
constexpr float kFxSeconds = 3.0f;

// The despawn is scheduled at once with its delay, so no caller has to keep the effect. If the
// pool gives nothing, nothing is shown.
void ShowFx(const std::string& templateName, engine::Vector3 at, engine::Quaternion rotation) {
  if (engine::GameObject* fx = core::PoolsManager::Inst(templateName, at, rotation)) core::PoolsManager::Despawn(fx, kFxSeconds);
}
}  // namespace

engine::Vector3 MobController::firePoint() const { return transform().position() + engine::Vector3(0, 1.5f, 0); }

void MobController::SpawnCastFx(engine::Quaternion rotation) {
  if (!castEffect_.empty() && settings::GameQualityController::settings().isCastFxsOn) ShowFx(castEffect_, firePoint(), rotation);
}

// The order matters: stats are cleared, scaled by type, raised to the level, then multiplied for a
// group, each step building on the maximum health left by the one before.
void MobController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  createdAt_ = engine::Time::time();
  // Zero means no rate applied yet. Without this reset, ApplyHpRate would refuse the rate in a
  // reused mob's next life.
  hpRate_ = 0;
  SetModelShown(false);
  isAppearing_ = true;
  // The model stays hidden for kModelHideSeconds; isAppearing_ is true for that time.
  StartCoroutine(ShowModel());
  if (!spawnFx_.empty() && settings::GameQualityController::settings().isSpawnFxsOn) {
    ShowFx(spawnFx_, transform().position(), engine::Quat::Euler(-90.0f, 0.0f, 0.0f));
  }
  StartCoroutine(RecordStartPosition());
  // A pooled mob that fell as a ragdoll stands in its animated pose again.
  if (StairDismount* ragdoll = GetComponent<StairDismount>()) ragdoll->RestoreTransform();
  SetIsInCombat(false);
  cantSetInCombat_ = false;
  StartCoroutine(SetUpNavigation());
  for (GivenShield& given : addedShields_) Unwatch(given);
  addedShields_.clear();
  shieldsCount_ = 0;
  player::MobHealth* health = mobHealth_.get();
  player::PlayerParams* params = playerParams_.get();
  // The mob joins the room's list even when it has no PlayerParams and the method ends on the next
  // line; ResetForPool removes it again.
  if (health) RoomMobsManager::Get().AddMob(*health, type_ == MobType::elite);
  if (!health || !params) return;
  // The zero test keeps a second instantiation without a despawn between from subscribing twice.
  if (speedListener_ == 0) speedListener_ = params->speed.onValueChange.Subscribe([this] { OnSpeedChange(); });
  params->ClearAll();
  // UpdateLevel multiplies skill power by damageCoef_, so the coefficients must be set before it
  // is called below.
  std::tie(damageCoef_, addDamageCoef_) = MobScaling::DamageCoefs(IsBoss(), type_);
  const bool hasData = HasCreationData();
  if (IsBoss()) {
    // A count of 0 players stands for missing creation data as well as for data without a usable
    // count.
    MobScaling::ScaleBoss(*params, hasData ? GetPlayersOnBoss() : 0);
  } else {
    const std::vector<std::int32_t> config = hasData ? GetMobsConfig() : std::vector<std::int32_t>{};
    config_ = MobScaling::ScaleMob(*params, *health, type_, config, config_);
  }
  // Health is filled before the level is applied, because UpdateLevel keeps the ratio of health to
  // maximum and would carry over whatever the last life left.
  health->SetHealth(static_cast<int>(params->maxHp.GetValue()));
  if (hasData) {
    const engine::ValueArray& data = GetComponent<realtime::NetworkView>()->instantiationData();
    const int level = *data[1].as<std::uint8_t>();
    // Has to run while currlevel_ is still below the new level, or the growth is skipped. A pooled
    // mob comes here with 1, so level 1 adds nothing.
    UpdateLevel(level);
    health->SetLevelText(level);
    // UpdateLevel stores only a higher level, so a level of 0 in the data is recorded by this line
    // alone.
    currlevel_ = level;
    spawnArea_ = *data[0].as<std::int32_t>();
  }
  const run::GameModeType mode = run::GameModeController::gameMode();
  if ((mode == run::GameModeType::adventure || mode == run::GameModeType::hard) && social::GroupController::isInGroup()) {
    // Comes after the level, so the coefficient multiplies the level's growth too.
    ApplyGroupCoefs();
  }
  if (mode == run::GameModeType::hard) health->SetHealth(static_cast<int>(params->maxHp.GetValue()));
  engine::Log::Info(gameObject().name() + " health: " + std::to_string(health->health()));
}

void MobController::OnDespawned() {
  ResetForPool();
  DropRays();
  DropOwnShield();
}

// Runs on despawn and again on destruction, so each step has to bear being repeated: listener ids
// go back to 0 and lists are emptied once handled.
void MobController::ResetForPool() {
  isOnBoss_ = false;
  // A reused mob starts over as a fresh one, so a level-1 mob has one health on every client.
  currlevel_ = 1;
  despawnIfNoNearPlayers_ = false;
  isSpawned_ = false;
  isAppearing_ = false;
  entrance_ = Entrance::none;
  SetModelShown(false);
  StopRotation();
  // Back in the pool it wears its own look, trails off.
  RestoreMaterials();
  ShowTrails(false);
  if (player::MobHealth* health = mobHealth_.get()) {
    // The manager's existence is tested first, so that a mob torn down without one skips the
    // removal.
    if (engine::Singleton<RoomMobsManager>::Get()) RoomMobsManager::Get().RemoveMob(*health);
  }
  if (player::PlayerParams* params = playerParams_.get(); params && speedListener_ != 0) {
    params->speed.onValueChange.Unsubscribe(speedListener_);
  }
  speedListener_ = 0;
  for (const auto& fx : currentFxs_) {
    // An effect may already be gone, so each reference is tested before it is returned to its
    // pool.
    if (fx) core::PoolsManager::Despawn(fx.get());
  }
  currentFxs_.clear();
}

engine::Routine MobController::ShowModel() {
  co_await engine::WaitForSeconds{kModelHideSeconds};
  isAppearing_ = false;
  // A boss hidden meanwhile stays hidden until it is shown.
  if (isVisible_) SetModelShown(true);
}

void MobController::SetMobModel(engine::MeshShape* model, const std::vector<engine::MeshShape*>& parts) {
  mobModel_ = model;
  modelParts_.assign(parts.begin(), parts.end());
}

void MobController::SetModelShown(bool shown) {
  if (mobModel_) mobModel_->set_enabled(shown);
  for (const engine::Ref<engine::MeshShape>& part : modelParts_) {
    if (part) part->set_enabled(shown);
  }
}

// Waits one frame, so startPosition_ holds the last life's value until then.
engine::Routine MobController::RecordStartPosition() {
  co_await engine::NextFrame{};
  startPosition_ = transform().position();
}

// Never fails: it finds the agent or adds one. An added agent is switched off at once, so it
// doesn't steer before SetUpNavigation or a master change turns it on.
engine::NavMeshAgent& MobController::EnsureAgent() {
  if (!navMeshAgent_) {
    engine::NavMeshAgent* agent = GetComponent<engine::NavMeshAgent>();
    if (!agent) {
      agent = &gameObject().AddComponent<engine::NavMeshAgent>();
      agent->set_enabled(false);
    }
    navMeshAgent_ = agent;
  }
  return *navMeshAgent_;
}

engine::Routine MobController::SetUpNavigation() {
  while (engine::NavigationWorld::Get().Meshes().empty()) co_await engine::NextFrame{};
  engine::NavMeshAgent& agent = EnsureAgent();
  // The agent stays off while its values are set and is turned on last, on the master only.
  agent.set_enabled(false);
  agent.set_acceleration(acceleration_);
  agent.set_angularSpeed(180);
  agent.set_radius(0.8f);
  // Speed changes that came before the agent existed had no effect on it, so the current speed is
  // read here.
  OnSpeedChange();
  // The number is used and then raised: the client's first agent gets 50, the second 51.
  agent.set_avoidancePriority(engine::ClientStatic<AvoidancePriority>().next++);
  agent.set_enabled(realtime::RealtimeClient::Get().isMasterClient() && isNavMeshEneable_);
}

// Three outcomes: an inactive or dead mob is shut down so a new master can't revive it, a client
// that isn't master only stops steering, and the new master turns on agent and tree.
void MobController::OnMasterChanged(const realtime::RoomPlayer&) {
  engine::NavMeshAgent& agent = EnsureAgent();
  const player::MobHealth* health = mobHealth_.get();
  if (!gameObject().activeInHierarchy() || (health && health->isDead())) {
    agent.set_enabled(false);
    DisableBehavior();
    return;
  }
  if (!realtime::RealtimeClient::Get().isMasterClient()) {
    agent.set_enabled(false);
    return;
  }
  agent.set_enabled(isNavMeshEneable_);
  EnableBehavior();
}

// Called by the speed listener and by SetUpNavigation; until an agent exists it does nothing.
void MobController::OnSpeedChange() {
  const player::PlayerParams* params = playerParams_.get();
  if (params && navMeshAgent_) navMeshAgent_->set_speed(params->speed.GetValue());
}

bool MobController::IsNavMeshEnabled() const { return navMeshAgent_ && navMeshAgent_->enabled(); }

bool MobController::IsBoss() const {
  const player::MobHealth* health = mobHealth_.get();
  return health && health->isBoss();
}

int MobController::GetMobAreaViewID() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  const std::int32_t* area = view ? IntAt(view->instantiationData(), 0) : nullptr;
  return area ? *area : 0;
}

// The wire has no short: a boss room writes its number as an int, which no stat array is.
int MobController::GetBossNumber() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  const std::int32_t* number = view ? IntAt(view->instantiationData(), 2) : nullptr;
  return number ? *number : 0;
}

// The count is a byte in the fourth element; shorter data or another type gives 0.
int MobController::GetPlayersOnBoss() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || view->instantiationData().size() < 4) return 0;
  const std::uint8_t* players = view->instantiationData()[3].as<std::uint8_t>();
  return players ? *players : 0;
}

// Shares the third element with GetBossNumber: an int there is a boss number, an int array a stat
// configuration, so each reader finds only its own type.
std::vector<std::int32_t> MobController::GetMobsConfig() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || view->instantiationData().size() < 3) return {};
  const auto* config = view->instantiationData()[2].as<std::vector<std::int32_t>>();
  return config ? *config : std::vector<std::int32_t>{};
}

void MobController::SetIsInCombat(bool inCombat) {
  // The lock stops a mob from entering combat but not from leaving it: one already in combat still
  // gets through.
  if (!isInCombat_ && cantSetInCombat_) return;
  isInCombat_ = inCombat;
  if (inCombat) return;
  // Only leaving combat clears the agro; entering it leaves the agro as it is.
  if (AgroController* agro = AgroController::GetAgroController(&gameObject())) agro->ResetAgro();
}

void MobController::EnableBehavior() {
  // Doesn't ask who is master, so calling it elsewhere would make that client steer the mob too.
  EnsureAgent().set_enabled(isNavMeshEneable_);
  SetSpawned();
  // Trees wait for "Agro" before they act: a mob woken by an arena or a spawn area, or taken over by
  // a new master whose copy never heard it, would otherwise stand idle.
  if (beh_) beh_->SendEvent("Agro");
}

void MobController::SetSpawned() {
  if (beh_) beh_->EnableTree();
  isSpawned_ = true;
}

// Unlike EnableBehavior, it uses the agent only if there is one and never creates it. isSpawned_
// stays as it was.
void MobController::DisableBehavior() {
  if (beh_) beh_->DisableTree();
  if (navMeshAgent_) navMeshAgent_->set_enabled(false);
}

void MobController::SetProjectileID(std::int32_t id) { projectileID_ = id == kNoProjectileId ? 0 : id; }

// Raises the stats only when the level goes up, which makes repeats from the RPC and the state
// harmless, but rescales health in either case.
void MobController::UpdateLevel(std::int32_t level) {
  player::PlayerParams* params = playerParams_.get();
  if (!params) return;
  const float old = params->maxHp.GetValue();
  if (currlevel_ < level) {
    // With an increase of 20, going to level 5 adds 5 * 20 = 100 to the base.
    params->maxHp.baseValue += static_cast<float>(level * params->maxHpIncrease());
    // The coefficient multiplies the old base only, not the level's part: base 10, coefficient 2,
    // increase 3 and level 5 give 10 * 2 + 15 = 35.
    params->skillPower.baseValue =
        params->skillPower.baseValue * damageCoef_ + static_cast<float>(level * params->skillPowerIncrease());
    // The full values are recomputed before GetValue is read below, so that the new maximum enters
    // the health ratio.
    params->maxHp.UpdateFullVal();
    params->skillPower.UpdateFullVal();
    currlevel_ = level;
  }
  if (player::MobHealth* health = mobHealth_.get()) {
    // Keeps the share of health: 100 of 200 becomes 150 when the maximum rises to 300. An old
    // maximum of 0 is replaced by 1 to avoid dividing by zero.
    const float before = old == 0 ? 1.0f : old;
    health->SetHealth(static_cast<int>(params->maxHp.GetValue() * static_cast<float>(health->health()) / before));
  }
}

void MobController::ApplyGroupCoefs() {
  player::PlayerParams* params = playerParams_.get();
  player::MobHealth* health = mobHealth_.get();
  if (!params || !health) return;
  const engine::Value* value = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), "mobHPCoef");
  const float* coef = value ? value->as<float>() : nullptr;
  // A zero, negative or non-finite coefficient would spoil the maximum health, so the mob keeps
  // its own.
  if (!coef || !std::isfinite(*coef) || *coef <= 0) {
    engine::Log::Error("MobController: no usable room property \"mobHPCoef\"; " + gameObject().name() + " keeps its health");
    return;
  }
  params->maxHp.baseValue = *coef * params->maxHp.baseValue;
  // The growth per level is scaled too, so later level-ups stay in proportion. The cast drops the
  // fraction: 1.5 * 15 = 22.5 becomes 22.
  params->SetMaxHpIncrease(static_cast<int>(*coef * static_cast<float>(params->maxHpIncrease())));
  params->maxHp.UpdateFullVal();
  health->SetHealth(static_cast<int>(params->maxHp.GetValue()));
}

void MobController::SetLevelNoMaster(std::int32_t level) {
  // Goes to the other clients only, so the sender has to raise its own copy by itself.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::SetLevelNoMasterRPC>(realtime::RpcTarget::Others, level);
}

void MobController::SetLevelNoMasterRPC(std::int32_t level) { UpdateLevel(level); }

void MobController::ApplyRates() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::ApplyRatesRPC>(realtime::RpcTarget::All);
}

void MobController::ApplyRatesRPC() {
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  // Without a Difficult the rate is 1: health stays the same, but the rate counts as applied and
  // later ones are refused.
  ApplyHpRate(!difficult ? 1.0f : IsBoss() ? difficult->GetBossHpRate() : difficult->GetMobHpRate());
}

// Works once per life, whichever of the RPC and the state arrives first. The rate is turned into
// an addition: a maximum of 200 at rate 1.5 adds 300 - 200 = 100. Health is then filled to the new
// maximum.
void MobController::ApplyHpRate(float rate) {
  player::PlayerParams* params = playerParams_.get();
  // The state may have brought the rate before the call did.
  if (!params || hpRate_ > 0) return;
  hpRate_ = rate;
  const float max = params->maxHp.GetValue();
  params->maxHp.AddAdditiveValue(rate * max - max);
  if (player::MobHealth* health = mobHealth_.get()) health->SetHealth(static_cast<int>(params->maxHp.GetValue()));
}

void MobController::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    // Writer and reader must keep the same order and types: level as a 32-bit int, then the rate
    // as a float.
    stream.SendNext(static_cast<std::int32_t>(currlevel_));
    stream.SendNext(hpRate_);
    return;
  }
  // Both values are taken off the stream before either is checked, so a bad level doesn't leave
  // the rate behind unread.
  const engine::Value levelValue = stream.ReceiveNext();
  const engine::Value rateValue = stream.ReceiveNext();
  const std::int32_t* level = levelValue.as<std::int32_t>();
  const float* rate = rateValue.as<float>();
  // A level fits the creation data's byte; a rate is positive, or 0 while none is applied.
  if (!level || *level < 0 || *level > 255 || !rate || !std::isfinite(*rate) || *rate < 0) {
    engine::Log::Error("MobController: state of " + gameObject().name() + " is not [level 0..255, rate >= 0]; ignored");
    return;
  }
  // The level goes first, since ApplyHpRate works out its addition from the maximum it finds. A
  // lower level is ignored.
  if (*level > currlevel_) UpdateLevel(*level);
  if (*rate > 0) ApplyHpRate(*rate);
}

void MobController::SetBossVisibility(bool visible) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::SetBossVisibilityRPC>(realtime::RpcTarget::All, visible);
}

void MobController::SetBossVisibilityRPC(bool visible) {
  // ShowModel reads this flag when its wait ends, so a boss hidden while appearing isn't shown by
  // the timer.
  isVisible_ = visible;
  if (auto* collider = GetComponent<engine::Collider>()) collider->set_enabled(visible);
  std::vector<engine::MeshShape*> model;
  // Walks all the mesh shapes below the mob, not just the ones given to SetMobModel.
  gameObject().GetComponentsInChildren(model, true);
  for (engine::MeshShape* shape : model) shape->set_enabled(visible);
  if (player::MobHealth* health = mobHealth_.get()) {
    if (visible) {
      health->ShowHpBar();
    } else {
      health->HideHpBar();
    }
  }
}

void MobController::DespawnIfNoNearPlayers() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::DespawnIfNoNearPlayersRPC>(realtime::RpcTarget::All);
}

// Only raises a flag, which stays up until ResetForPool clears it.
void MobController::DespawnIfNoNearPlayersRPC() { despawnIfNoNearPlayers_ = true; }

void MobController::PlaySound(const std::string& soundName) {
  if (soundName.empty()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::PlaySoundRPC>(realtime::RpcTarget::All, soundName);
}

void MobController::PlaySoundRPC(const std::string& soundName) {
  // The name is checked again because the RPC can arrive without going through PlaySound. Each
  // client plays the sound at its own copy's position.
  if (!soundName.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(soundName, transform().position());
}

void MobController::EnableCollider(bool enabled) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::EnableColliderRPC>(realtime::RpcTarget::All, enabled);
}

void MobController::EnableColliderRPC(bool enabled) {
  // The collider stays enabled and switches between solid and trigger, so this doesn't clash with
  // SetBossVisibilityRPC, which sets the enabled flag.
  if (auto* collider = GetComponent<engine::Collider>()) collider->set_isTrigger(!enabled);
}

void MobController::AddMaxHpMultCoef(float coef) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::AddMaxHpMultValRPC>(realtime::RpcTarget::All, coef);
}

void MobController::AddMaxHpMultValRPC(float coef) {
  // The value comes over the network, and a NaN or infinity would carry into every later reading
  // of the maximum.
  if (!std::isfinite(coef)) {
    engine::Log::Error("MobController: \"AddMaxHpMultValRPC\" with a non-finite coefficient dropped");
    return;
  }
  // No SetHealth follows here, unlike in ApplyHpRate.
  if (player::PlayerParams* params = playerParams_.get()) params->maxHp.AddMultValue(coef);
}

}  // namespace mobs
