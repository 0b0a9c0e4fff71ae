/*
 * Carries a thrown shell from its throw to its removal, driven by the thrower's two events.
 * OnThrow shows the shell, places the marker, lists the bomb and starts the lifetime count;
 * OnLanded blasts, hides the shell and has the master book the removal. Each client works out the
 * blast for itself, using the totalDamage_ that SetDamage sent out beforehand. Two further timers,
 * one from the throw and one from the network creation, clear up a shell that did not land. The
 * marker and the bomb entry are released on despawn and again on destruction, so both releases
 * tolerate repetition.
 */
#include "src/skills/attackobjects/ProjectileCannonBotController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/CannonBotSettings.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/MobsBombs.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameModeController.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/fx/ParticleController.h"
#include "src/settings/quality/FxQuality.h"
#include "src/skills/attackobjects/HeroesInReach.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace skills {

namespace {
const engine::Quaternion kUnturned(1, 0, 0, 0);
// The pauses between removal attempts in CheckLifetime and NetworkTimeOut.
constexpr float kRecheckSeconds = 5.0f;
constexpr float kTimeOutRecheckSeconds = 1.0f;

void PlayAt(const std::string& sound, engine::Transform& on) {
  if (!sound.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound, &on);
}

bool LowQualityFx() { return settings::GameQualityController::settings().fxQuality == settings::OtherFxQuality::lowQuality; }

bool IsMaster() { return realtime::RealtimeClient::Get().isMasterClient(); }
}  // namespace

void ProjectileCannonBotController::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetCannonDamage", &ProjectileCannonBotController::SetCannonDamage, engine::Sender::Master());
  t.Method("OnDespawned", &ProjectileCannonBotController::OnDespawned);
}

// The settings replace only the sounds, the pooled effects and the two damage numbers; lifeTime,
// model and fxQuality still come from the look.
void ProjectileCannonBotController::Setup(ThrowingObjectController& thrower, Look look, const core::CannonBotSettings* settings) {
  if (settings) {
    look.shootSound = settings->shootSound;
    look.exlodeSound = settings->projectileExlodeSound;
    look.alertZone = settings->alertZone;
    look.explosionFx = settings->explosionFx;
    look.projectileDamage = settings->projectileDamage;
    look.damageDistance = settings->projectileDmgDistance;
  }
  look_ = std::move(look);
  // Later code goes through these references, not through the raw pointers that remain in look_.
  model_ = look_.model;
  fxQuality_ = look_.fxQuality;
  thrower_ = &thrower;
  // The ids are kept because OnDestroy needs them to unsubscribe.
  runListener_ = thrower.onRun().Subscribe([this] { OnThrow(); });
  landedListener_ = thrower.onLanded().Subscribe([this] { OnLanded(); });
}

void ProjectileCannonBotController::SetDamage(int val) {
  const ThrowingObjectController* thrower = thrower_.get();
  const mobs::MobController* bot = mobs::MobController::GetMobController(thrower ? thrower->owner() : nullptr);
  // A value below 1 asks for the shell's own damage: 0 with the default look starts from 80, while
  // 25 is kept as the starting value.
  if (val < 1) {
    val = look_.projectileDamage;
    if (bot) val = mobskills::MobSkillCast::WithBossPlayers(*bot, val);
  }
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (bot && (mode == run::GameModeType::expedition || mode == run::GameModeType::trials)) {
    val = mobskills::MobSkillCast::WithBossPlayers(*bot, mobskills::MobSkillCast::ModeAdjustedDamage(*bot, val));
  }
  // Without a view there is nobody to send to, so the value is set on this copy directly.
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&ProjectileCannonBotController::SetCannonDamage>(realtime::RpcTarget::All, std::int32_t{val});
  } else {
    totalDamage_ = val;
  }
}

// Counts from the creation, so it also covers a shell that is created but not thrown.
void ProjectileCannonBotController::OnPhotonInstantiate(const realtime::MessageInfo&) { StartCoroutine(NetworkTimeOut()); }

void ProjectileCannonBotController::OnThrow() {
  if (engine::GameObject* model = model_.get()) model->SetActive(true);
  if (settings::FxQuality* fx = fxQuality_.get()) {
    if (LowQualityFx()) {
      fx->ShowLowQualityFx();
    } else {
      fx->ShowHighQuality();
    }
  }
  PlayAt(look_.shootSound, transform());
  const ThrowingObjectController* thrower = thrower_.get();
  engine::GameObject* bot = thrower ? thrower->owner() : nullptr;
  // The particles belong to the throwing bot, not to the shell. The reference is kept so that
  // Explode can switch off the same ones OnThrow switched on.
  particleController_ = bot ? bot->GetComponent<settings::ParticleController>() : nullptr;
  if (settings::ParticleController* particles = particleController_.get()) particles->EnablePaticles();
  const engine::Vector3 drop = thrower ? thrower->dropPoint() : transform().position();
  // Clears the marker of an earlier throw, whose reference the next line would overwrite.
  DespawnMarker();
  if (!look_.alertZone.empty()) alertZoneGo_ = core::PoolsManager::Inst(look_.alertZone, drop, kUnturned);
  // A repeated throw starts the lifetime afresh; the old count would otherwise hide the new flight
  // too early.
  if (checkingLifiteme_) StopCoroutine(checkingLifiteme_);
  checkingLifiteme_ = StartCoroutine(CheckLifetime());
  // The entry is filled before it is listed, so the list does not receive an old drop point. The
  // listed_ flag keeps the same address from being added twice.
  bombData_ = {look_.damageDistance, drop};
  if (!listed_) mobskills::MobsBombs::AddBomb(&bombData_);
  listed_ = true;
}

void ProjectileCannonBotController::OnLanded() {
  engine::Vector3 at = transform().position();
  // A landing at y -0.4 blasts at 0.25, while one at 0.1 stays there. This moves the effect only,
  // since Explode measures its reach from the transform.
  if (at.y < 0) at.y = kFloorHeight;
  Explode(at, totalDamage_);
  HideFlight();
  // The wait leaves the other clients time to land their copies before the network removal takes
  // them.
  if (IsMaster()) StartCoroutine(RemoveLater());
}

void ProjectileCannonBotController::Explode(engine::Vector3 point, int damage) {
  if (settings::ParticleController* particles = particleController_.get()) particles->DisableParticles();
  if (!look_.explosionFx.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(look_.explosionFx, point, kUnturned)) {
      PlayAt(look_.exlodeSound, fx->transform());
      core::PoolsManager::Despawn(fx, kBlastSeconds);
    }
  }
  const ThrowingObjectController* thrower = thrower_.get();
  engine::GameObject* bot = thrower ? thrower->owner() : nullptr;
  // The reach is measured from the shell, as it lies.
  const engine::Vector3 shell = transform().position();
  // Pushes along the flight and upwards: a forward of (0, 0, 1) gives (0, 2000, 5000). Bot heroes
  // get no push.
  const engine::Vector3 force = transform().forward() * 5000.0f + engine::Vector3(0, 2000.0f, 0);
  // Each client looks up its own hero here, so a hero is not struck once per client. One that is
  // already dead is passed over.
  if (player::PlayerHealth* hero = HeroesInReach::LocalHero(shell, look_.damageDistance); hero && !hero->isDead()) {
    hero->Damage(damage, -1, bot, force, false, false, nullptr);
  }
  for (player::PlayerHealth* botHero : HeroesInReach::Bots(shell, look_.damageDistance)) {
    botHero->Damage(damage, -1, bot, engine::Vector3(0), false, false, nullptr);
  }
  DespawnMarker();
}

// Undoes the model and quality effects of OnThrow, both for a landing and for a shell whose
// lifetime ran out in the air.
void ProjectileCannonBotController::HideFlight() {
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
  if (settings::FxQuality* fx = fxQuality_.get()) {
    if (LowQualityFx()) {
      fx->HidedLowQualityFx();
    } else {
      fx->HideHighQualityFx();
    }
  }
}

// Dropping the reference makes a second call harmless, which matters because the blast, the timers
// and the despawn all come here.
void ProjectileCannonBotController::DespawnMarker() {
  if (engine::GameObject* marker = alertZoneGo_.get()) core::PoolsManager::Despawn(marker);
  alertZoneGo_.reset();
}

void ProjectileCannonBotController::Unlist() {
  // The flag limits removal to a shell that was listed, so one that was not thrown can be
  // despawned too.
  if (listed_) mobskills::MobsBombs::RemoveBomb(&bombData_);
  listed_ = false;
}

engine::Routine ProjectileCannonBotController::RemoveLater() {
  co_await engine::WaitForSeconds{kRemoveDelay};
  auto* view = GetComponent<realtime::NetworkView>();
  // Asked again after the wait, as the master role can pass to another client meanwhile. This
  // client then leaves the removal to the new master's own timers.
  if (view && IsMaster()) realtime::RealtimeClient::Get().Destroy(*view);
}

// Every client runs this from its throw. With a lifeTime of 10 the tries come about 10, 15 and 20
// seconds after it, and each asks anew who is master, so a client that takes over the role later
// still removes the shell.
engine::Routine ProjectileCannonBotController::CheckLifetime() {
  co_await engine::WaitForSeconds{look_.lifeTime};
  DespawnMarker();
  HideFlight();
  while (gameObject().activeInHierarchy()) {
    auto* view = GetComponent<realtime::NetworkView>();
    if (view && IsMaster()) realtime::RealtimeClient::Get().Destroy(*view);
    co_await engine::WaitForSeconds{kRecheckSeconds};
  }
}

// Tries about 10, 11 and 12 seconds after the creation, for as long as the object is active. A
// client that is not master cannot remove the shell for all, so it just clears its own marker.
engine::Routine ProjectileCannonBotController::NetworkTimeOut() {
  co_await engine::WaitForSeconds{kNetworkTimeOut};
  while (gameObject().activeInHierarchy()) {
    auto* view = GetComponent<realtime::NetworkView>();
    if (IsMaster()) {
      if (view) realtime::RealtimeClient::Get().Destroy(*view);
    } else {
      DespawnMarker();
    }
    co_await engine::WaitForSeconds{kTimeOutRecheckSeconds};
  }
}

// The subscriptions to the thrower stay in place here; OnDestroy ends them.
void ProjectileCannonBotController::OnDespawned() {
  Unlist();
  DespawnMarker();
}

void ProjectileCannonBotController::OnDestroy() {
  if (ThrowingObjectController* thrower = thrower_.get()) {
    thrower->onRun().Unsubscribe(runListener_);
    thrower->onLanded().Unsubscribe(landedListener_);
  }
  runListener_ = landedListener_ = 0;
  Unlist();
  DespawnMarker();
}

}  // namespace skills
