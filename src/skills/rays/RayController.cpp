/*
 * Runs a timed beam whose state is split between the caster's client and the others. Set stores
 * the numbers and must come before Run, which ties this copy to the caster; on the caster's own
 * client it also starts the Cast coroutine. Cast ticks while isRun_ holds and sends hits to the
 * master, where Damage applies them. Finish then pays back what Run took, and finishOwed_ keeps
 * that to one time whether the cast ran out, the caster died or the object was destroyed.
 */
#include "src/skills/rays/RayController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/props/DestroyableObject.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/core/SkillController.h"

namespace skills {

namespace {
const engine::Vector3 kRayForce(1, 1, 1);
}  // namespace

void RayController::BindMethods(engine::MethodTable& t) {
  t.Rpc("PlaySound", &RayController::PlaySound, engine::Sender::Owner());
  t.Rpc("Damage", &RayController::Damage, engine::Sender::Owner());
  t.Rpc("DestructObject", &RayController::DestructObject, engine::Sender::Owner());
}

void RayController::SetLook(Look look) {
  look_ = std::move(look);
  // Start from zero so that a second look does not keep the layers of the first.
  mask_ = 0;
  for (int layer : look_.missingLayers) {
    // Layers become bits, so 0 and 3 give 1 | 8 = 9. A number outside 0 to 31 is skipped because
    // shifting a 32-bit value that far is undefined, and 1u keeps layer 31 out of signed overflow.
    if (layer >= 0 && layer < 32) mask_ |= static_cast<std::int32_t>(1u << layer);
  }
}

void RayController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isRun_ = false;
  mainView_ = GetComponent<realtime::NetworkView>();
}

// Stores values without starting anything. The description stays a plain pointer that this object
// does not own, while the caster's view goes into a Ref that is checked again at each use.
void RayController::Set(const Params& params) {
  ownerView_ = params.ownerView;
  damage_ = params.damage;
  addDamage_ = params.addDamage;
  damageCoef_ = params.damageCoef;
  tickDamage_ = params.tickDamage;
  castDuration_ = params.castDuration;
  skillDescription_ = params.skillDescription;
}

void RayController::Run() {
  realtime::NetworkView* ownerView = ownerView_.get();
  if (!ownerView) {
    engine::Log::Error("RayController: Run without a caster");
    return;
  }
  if (!mainView_) mainView_ = GetComponent<realtime::NetworkView>();
  engine::GameObject& owner = ownerView->gameObject();
  // Set before the ownership test below, since LateUpdate needs the caster on the other clients
  // too.
  ownerGo_ = &owner;
  skillController_ = owner.GetComponent<SkillController>();
  // Past this point there is just the caster's client, and a second call during a running cast is
  // dropped, so the skill lock and the death listener are not taken twice.
  if (!ownerView->isMine() || isRun_) return;
  isRun_ = true;
  finishOwed_ = true;
  ticks_ = 0;
  if (player::Health* health = player::Health::GetHealth(&owner)) {
    ownerHealth_ = health;
    // Death merely clears the flag. The loop in Cast sees it after its current wait, so the ray
    // can outlast its caster by up to one tick interval.
    deathListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { isRun_ = false; });
  }
  if (SkillController* skills = skillController_.get()) skills->SetCanUseSkills(false);
  StartCoroutine(Cast(engine::Time::timeAsDouble()));
}

// The end is measured from startTime, not by counting ticks. With a duration of 1 and an interval
// of 0.25, exact waits give ticks at 0, 0.25, 0.5 and 0.75; at 1 the test fails. Waits that run
// late can make the ticks fewer.
engine::Routine RayController::Cast(double startTime) {
  if (realtime::NetworkView* view = mainView_.get()) view->RPC<&RayController::PlaySound>(realtime::RpcTarget::All);
  while (engine::Time::timeAsDouble() < startTime + castDuration_ && isRun_) {
    ++ticks_;
    const std::vector<std::int32_t>& hit = GetHittedObjectsViewIds();
    if (!hit.empty()) {
      if (realtime::NetworkView* view = mainView_.get()) {
        view->RPC<&RayController::Damage>(realtime::RpcTarget::MasterClient, hit, damage_ + addDamage_, kRayForce);
      }
    }
    co_await engine::WaitForSeconds{tickDamage_};
  }
  // Finish goes before the network destroy so that listeners receive a ray that still exists; the
  // later OnDestroy then finds nothing owed.
  Finish();
  if (realtime::NetworkView* view = mainView_.get()) realtime::RealtimeClient::Get().Destroy(*view);
}

// The skill's ultimate and slow-down hang on this: it runs once, also when the ray goes early.
void RayController::Finish() {
  if (!finishOwed_) return;
  // Cleared before the signal goes out, so a listener that leads back here cannot cause a second
  // finish.
  finishOwed_ = false;
  onRayFinish_.Emit(this);
  onRayFinish_.UnsubscribeAll();
  if (SkillController* skills = skillController_.get()) skills->SetCanUseSkills(true);
  isRun_ = false;
  LeaveOwnerDeath();
}

// May be called repeatedly: a listener id of 0 means there is no subscription, and the Ref covers
// a caster that went first.
void RayController::LeaveOwnerDeath() {
  if (player::Health* health = ownerHealth_.get(); health && deathListener_ != 0) health->onDie.Unsubscribe(deathListener_);
  deathListener_ = 0;
  ownerHealth_ = nullptr;
}

void RayController::LateUpdate() {
  // The beam leaves the caster's chest along its facing on every client.
  const engine::GameObject* owner = ownerGo_.get();
  if (!owner) return;
  transform().set_position(owner->transform().position() + engine::Vector3(0, look_.chestHeight, 0));
  transform().set_rotation(owner->transform().rotation());
}

void RayController::OnDestroy() {
  // Covers a ray destroyed while Cast is still waiting; without it the caster's skills would stay
  // locked. On clients that owe no finish it returns at once.
  Finish();
  LeaveOwnerDeath();
}

void RayController::PlaySound() {
  if (look_.soundName.empty() || !engine::AudioManager::Exists()) return;
  engine::AudioManager::Get().Play(look_.soundName, &transform());
}

void RayController::Damage(const std::vector<std::int32_t>& viewIds, std::int32_t damage, engine::Vector3 force) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return;
  realtime::NetworkView* casterView = ownerView_.get();
  engine::GameObject* caster = ownerGo_.get();
  for (std::int32_t id : viewIds) {
    realtime::NetworkView* target = client.FindView(id);
    player::Health* health = target ? player::Health::GetHealth(&target->gameObject()) : nullptr;
    if (!health) continue;
    // A mob's hit points follow the hits every client deals it; the master decides this one.
    if (auto* mob = dynamic_cast<player::MobHealth*>(health)) {
      // Mobs are told the caster's view id, other targets the owner's actor number. Either becomes
      // -1 when the caster has gone, and the hit still lands.
      mob->SendDamage(damage, casterView ? casterView->viewID() : -1, force);
    } else {
      health->Damage(damage, casterView ? casterView->ownerActorNr() : -1, caster, force, false, false, nullptr);
    }
  }
}

void RayController::DestructObject(std::int32_t viewId, engine::Vector3) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  auto* prop = view ? view->GetComponent<dungeon::DestroyableObject>() : nullptr;
  if (prop) prop->DestroyNowRPC(kDestructForce);
}

// Answers just on the client that owns the ray. The caster itself, layers outside hitLayers, the
// dead, and objects without a health or a network view all give -1.
std::int32_t RayController::GetHitObjectViewId(const engine::GameObject& object) const {
  const realtime::NetworkView* own = mainView_.get();
  if (!own || !own->isMine() || &object == ownerGo_.get()) return -1;
  if (std::find(look_.hitLayers.begin(), look_.hitLayers.end(), object.layer()) == look_.hitLayers.end()) return -1;
  const player::Health* health = player::Health::GetHealth(&object);
  if (!health || health->isDead()) return -1;
  const auto* view = object.GetComponent<realtime::NetworkView>();
  return view ? view->viewID() : -1;
}

// Broadcasts the prop's view id so that each client breaks its own copy; a prop without a network
// view cannot be named to the others and is left alone.
void RayController::TryDestroyObject(const engine::GameObject& object, engine::Vector3 normal) {
  if (object.layer() != kDestroyableLayer) return;
  const auto* target = object.GetComponent<realtime::NetworkView>();
  realtime::NetworkView* view = mainView_.get();
  if (target && view) view->RPC<&RayController::DestructObject>(realtime::RpcTarget::All, target->viewID(), normal);
}

const std::vector<std::int32_t>& RayController::GetHittedObjectsViewIds() {
  objectsViewIds_.clear();
  return objectsViewIds_;
}

}  // namespace skills
