/*
 * Takes the mine from inert through armed to exploded. Its creation data gives the master the
 * damage, landing makes the master send ActivateMineRPC, and from then on Update measures
 * distances until a touch sends DetonateMineRPC, which each client carries out on its own copy.
 * MobsBombs holds the address of bombData_ from arming until Unlist, so both the blast and
 * OnDestroy must take it off the list.
 */
#include "src/mobskills/SpiderBotMineController.h"

#include <utility>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/mobskills/MobsBombs.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/HeroesInReach.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace mobskills {

namespace {
// Compares squares to spare a root, and the edge counts as inside: with radius 2, a hero offset by
// (1, 0, 1) gives 2 against 4 and is within. Height counts too.
bool Within(const engine::GameObject& hero, engine::Vector3 center, float radius) {
  const engine::Vector3 d = hero.transform().position() - center;
  return glm::dot(d, d) <= radius * radius;
}
}  // namespace

void SpiderBotMineController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ActivateMineRPC", &SpiderBotMineController::ActivateMineRPC, engine::Sender::Master());
  // The member whose own hero stepped on it; a mine blows once, whoever tells it.
  t.Rpc("DetonateMineRPC", &SpiderBotMineController::DetonateMineRPC, engine::Sender::Anyone());
}

void SpiderBotMineController::Setup(skills::ThrowingObjectController& thrower, std::string explosionFx) {
  throwingObjectController_ = &thrower;
  explosionFx_ = std::move(explosionFx);
  // The callback captures this, so the handle is kept and released in OnDestroy.
  landedListener_ = thrower.onLanded().Subscribe([this] { OnLanded(); });
}

void SpiderBotMineController::Awake() {
  sphereCollider_ = GetComponent<engine::SphereCollider>();
  try {
    settings_ = core::SpiderBotSettings::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Spider bot settings not read, the mine keeps its defaults: ") + error.what());
  }
}

void SpiderBotMineController::Start() {
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    // RemoveByMaster asks again who is master, so a subscriber that has since lost that role
    // destroys nothing.
    subs_.Add<dungeon::FightEndEvent>(this, &SpiderBotMineController::OnFightEnd);
  }
}

void SpiderBotMineController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Off until ActivateMineRPC; the collider and the sound name both come from Awake.
  if (engine::SphereCollider* sphere = sphereCollider_.get()) sphere->set_enabled(false);
  if (!settings_.dropMineSound.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().Play(settings_.dropMineSound, &transform());
  }
  const auto* view = GetComponent<realtime::NetworkView>();
  // Without creation data the damage stays 0 and nothing is logged; only a value of the wrong type
  // is.
  if (!view || view->instantiationData().empty()) return;
  if (const std::int32_t* damage = view->instantiationData()[0].as<std::int32_t>()) {
    thrownDamage_ = *damage;
  } else {
    engine::Log::Error("SpiderBotMineController: the damage in the creation data is not an int; it hurts no one");
  }
}

void SpiderBotMineController::OnLanded() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !realtime::RealtimeClient::Get().isMasterClient()) return;
  // The damage goes in the call, so every client arms with the master's number rather than the one
  // it read itself.
  view->RPC<&SpiderBotMineController::ActivateMineRPC>(realtime::RpcTarget::All, std::int32_t{thrownDamage_});
}

void SpiderBotMineController::ActivateMineRPC(std::int32_t damage) {
  // An activation that comes after the blast must not arm the mine again. One repeated before it
  // refreshes damage and position, while listed_ prevents a second listing.
  if (exploded_) return;
  // This client's copy may still be on its way down.
  if (skills::ThrowingObjectController* thrower = throwingObjectController_.get()) thrower->LandNow();
  damage_ = damage;
  // Keeps x and z from the landing and fixes the height, whatever the ground or the flight left.
  engine::Vector3 at = transform().position();
  at.y = kArmedHeight;
  transform().set_position(at);
  if (engine::SphereCollider* sphere = sphereCollider_.get()) sphere->set_enabled(true);
  armed_ = true;
  // Filled before AddBomb, so the list never holds a bomb without its place and reach.
  bombData_.position = at;
  bombData_.damageDistance = sphereCollider_ ? sphereCollider_->radius() : 0.0f;
  if (!listed_) {
    MobsBombs::AddBomb(&bombData_);
    listed_ = true;
  }
}

bool SpiderBotMineController::Touched() const {
  const engine::SphereCollider* sphere = sphereCollider_.get();
  if (!sphere) return false;
  const engine::Vector3 at = transform().position();
  const float radius = sphere->radius();
  // Each client tests its own hero and the master alone tests the bots, so a bot's step is
  // reported by one client.
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (hero && Within(*hero, at, radius)) return true;
  if (!realtime::RealtimeClient::Get().isMasterClient()) return false;
  for (const bots::Bot* bot : bots::BotsController::GetAllBots()) {
    if (bot && !bot->IsBotDead() && Within(bot->gameObject(), at, radius)) return true;
  }
  return false;
}

void SpiderBotMineController::Update() {
  if (!armed_ || sent_ || exploded_ || !Touched()) return;
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  // Update runs every frame and the call may take several to come back; without this flag a hero
  // standing on the mine would send one each frame. It is set after the view check, so a missing
  // view does not use up the attempt.
  sent_ = true;
  view->RPC<&SpiderBotMineController::DetonateMineRPC>(realtime::RpcTarget::All);
}

void SpiderBotMineController::DetonateMineRPC() {
  // Two clients can both send before either call arrives: the first to arrive clears armed_ and
  // the second stops here, as does a call that comes before arming.
  if (!armed_ || exploded_) return;
  // The flags and the listing are settled before damage is dealt, so whatever the damage sets off
  // finds the mine already spent.
  exploded_ = true;
  armed_ = false;
  Unlist();
  const engine::Vector3 at = transform().position();
  const float radius = sphereCollider_ ? sphereCollider_->radius() : 0.0f;
  if (engine::SphereCollider* sphere = sphereCollider_.get()) sphere->set_enabled(false);
  // A thrower that is gone leaves the damage without an owner, but it is still dealt.
  skills::HeroesInReach::Damage(at, radius, damage_, throwingObjectController_ ? throwingObjectController_->owner() : nullptr);
  if (!explosionFx_.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(explosionFx_, at, engine::Quaternion(1, 0, 0, 0))) {
      core::PoolsManager::Despawn(fx, kFxSeconds);
    }
  }
  if (!settings_.mineExplodeSound.empty()) skills::HeroesInReach::PlayNearHero(settings_.mineExplodeSound.c_str(), at);
  RemoveByMaster();
}

void SpiderBotMineController::OnFightEnd(dungeon::FightStatusEventArgs* const&) { RemoveByMaster(); }

// Reached on every client after a blast; the check leaves the networked destroy to the master.
void SpiderBotMineController::RemoveByMaster() {
  auto& client = realtime::RealtimeClient::Get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (view && client.isMasterClient()) client.Destroy(*view);
}

void SpiderBotMineController::Unlist() {
  // Makes a second call do nothing, as OnDestroy follows a blast that has already unlisted the
  // mine.
  if (!listed_) return;
  MobsBombs::RemoveBomb(&bombData_);
  listed_ = false;
}

void SpiderBotMineController::OnDestroy() {
  subs_.Clear();
  // Covers a mine removed unexploded, such as at the fight's end; the list must not keep the
  // address of a member about to be freed.
  Unlist();
  if (skills::ThrowingObjectController* thrower = throwingObjectController_.get(); thrower && landedListener_ != 0) {
    thrower->onLanded().Unsubscribe(landedListener_);
  }
  landedListener_ = 0;
}

}  // namespace mobskills
