// Shields a mob raises on itself or gives another mob, with the ray that links giver and wearer: the
// master creates them, one remote call tells every client where they sit.
#include <string>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/ShildHealth.h"
#include "src/skills/projectiles/LightningPoints.h"

namespace mobs {

namespace {
engine::GameObject* FindObject(std::int32_t viewId) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  return view ? &view->gameObject() : nullptr;
}

// A null object or one without MobHealth counts as not alive, so callers need no check of their
// own.
bool Alive(const engine::GameObject* mob) {
  const auto* health = mob ? mob->GetComponent<player::MobHealth>() : nullptr;
  return health && !health->isDead();
}

// A pooled object handed back still exists: only an active one is up.
engine::GameObject* IfUp(const engine::Ref<engine::GameObject>& go) {
  engine::GameObject* object = go.get();
  return object && object->activeInHierarchy() ? object : nullptr;
}

// Accepts null, which lets callers pass the result of IfUp or a failed instantiation directly.
void DestroyNetworked(engine::GameObject* go) {
  if (auto* view = go ? go->GetComponent<realtime::NetworkView>() : nullptr) realtime::RealtimeClient::Get().Destroy(*view);
}

std::string Text(engine::Vector3 v) {
  return "(" + engine::ToString(v.x, "F2") + ", " + engine::ToString(v.y, "F2") + ", " + engine::ToString(v.z, "F2") + ")";
}
}  // namespace

void MobController::SetShieldPoints(engine::GameObject* shildPoint, engine::GameObject* mobShildPoint) {
  shildPoint_ = shildPoint;
  mobShildPoint_ = mobShildPoint;
}

// Off the master, an entry can outlive its ray: the watch on the shield's death is set up on the
// master, which then destroys the networked ray. IfUp therefore filters the entry, and the caller
// gets null for a ray that is gone.
engine::GameObject* MobController::RayTo(std::int32_t otherViewId) const {
  const auto it = curRays_.find(otherViewId);
  return it == curRays_.end() ? nullptr : IfUp(it->second);
}

// May be called on any client: it only forwards the request to the master, where MakeSelfShildRPC
// creates the shield. A dead mob or one without a network view asks for nothing.
void MobController::MakeSelfShild(int amount) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !Alive(&gameObject())) return;
  view->RPC<&MobController::MakeSelfShildRPC>(realtime::RpcTarget::MasterClient, std::int32_t{amount});
}

void MobController::MakeOthersShild(int amount, engine::GameObject& other) {
  auto* view = GetComponent<realtime::NetworkView>();
  const auto* otherView = other.GetComponent<realtime::NetworkView>();
  // Both mobs must be alive and the wearer must have a network view, since the wearer travels as
  // its view id. The master tests for life again, as either mob may die while the call is on its
  // way.
  if (!view || !otherView || !Alive(&gameObject()) || !Alive(&other)) return;
  view->RPC<&MobController::TTMakeOthersShildRPC>(realtime::RpcTarget::MasterClient, std::int32_t{amount},
                                                  otherView->viewID());
}

void MobController::MakeSelfShildRPC(std::int32_t amount) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) {
    engine::Log::Error("MobController: \"MakeSelfShildRPC\" reached a client that is not the master; ignored");
    return;
  }
  // One own shield at a time: a tree asking again while it holds renews nothing.
  if (IfUp(currSelfShild_)) return;
  // A mob without a shield point gets the shield at its own position and rotation.
  const engine::Transform& place = shildPoint_ ? shildPoint_->transform() : transform();
  engine::GameObject* shield = client.InstantiateSceneObject(shieldLooks_.selfShild, place.position(), place.rotation());
  if (!shield) return;
  // Stored before the remote call goes out, so the check above already sees this shield if another
  // request arrives.
  currSelfShild_ = shield;
  GetComponent<realtime::NetworkView>()->RPC<&MobController::SetParentSelfShildRPC>(
      realtime::RpcTarget::All, shield->GetComponent<realtime::NetworkView>()->viewID(), amount,
      shield->transform().localScale());
}

// Runs on every client, the master included. It finds the shield by its view id, remembers it and
// hands it to FitShield; an id that leads to no ShildHealth is logged and changes nothing.
void MobController::SetParentSelfShildRPC(std::int32_t shieldViewId, std::int32_t amount, engine::Vector3 scale) {
  engine::GameObject* shield = FindObject(shieldViewId);
  auto* shildHealth = shield ? shield->GetComponent<player::ShildHealth>() : nullptr;
  if (!shildHealth) {
    engine::Log::Error("MobController: \"SetParentSelfShildRPC\" names no shield (view " + std::to_string(shieldViewId) + ")");
    return;
  }
  currSelfShild_ = shield;
  FitShield(*shildHealth, shildPoint_ ? *shildPoint_ : gameObject(), mobHealth_.get(), amount, scale);
}

// The master's half of giving a shield. It creates ray and shield at the wearer's shield point,
// records the gift in addedShields_ and watches the shield's death, then tells every client to
// attach them through SetParentOthersShildRPC.
void MobController::TTMakeOthersShildRPC(std::int32_t amount, std::int32_t otherViewId) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) {
    engine::Log::Error("MobController: \"TTMakeOthersShildRPC\" reached a client that is not the master; ignored");
    return;
  }
  engine::GameObject* otherMob = FindObject(otherViewId);
  MobController* other = GetMobController(otherMob);
  if (!other || !Alive(otherMob) || !Alive(&gameObject())) return;
  engine::GameObject* point = other->mobShildPoint_.get();
  if (!point) {
    engine::Log::Error("mobShieldPoint is null");
    // A missing point is logged but does not stop the shield: the wearer's own object takes its
    // place.
    point = otherMob;
  }
  const engine::Vector3 position = point->transform().position();
  const engine::Quaternion rotation = point->transform().rotation();
  engine::GameObject* ray = client.InstantiateSceneObject(shieldLooks_.shieldRay, position, rotation);
  engine::GameObject* shield = client.InstantiateSceneObject(shieldLooks_.mobShild, position, rotation);
  auto* shildHealth = shield ? shield->GetComponent<player::ShildHealth>() : nullptr;
  // Without a usable shield the ray has no purpose, so whichever of the two was created is
  // destroyed again. The opposite case is allowed: a missing ray still leaves a working shield.
  if (!shildHealth) {
    DestroyNetworked(ray);
    DestroyNetworked(shield);
    return;
  }
  other->currShild_ = shield;
  GivenShield given;
  given.otherViewId = otherViewId;
  given.shield = shildHealth;
  // The handler captures this mob, so the subscription must be ended through Unwatch before the
  // mob goes away. The token kept in given.death is what makes that possible.
  given.death = shildHealth->onDie.Subscribe([this, otherViewId](player::Health*, engine::Vector3) { OnOtherShieldDie(otherViewId); });
  addedShields_.push_back(std::move(given));
  if (!shieldLooks_.soundShieldBuff.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().PlayAt(shieldLooks_.soundShieldBuff, transform().position());
  }
  // View id 0 stands for "no ray"; receivers then attach the shield alone.
  const std::int32_t rayViewId = ray ? ray->GetComponent<realtime::NetworkView>()->viewID() : 0;
  GetComponent<realtime::NetworkView>()->RPC<&MobController::SetParentOthersShildRPC>(
      realtime::RpcTarget::All, shield->GetComponent<realtime::NetworkView>()->viewID(), otherViewId, amount,
      shield->transform().localScale(), rayViewId);
  // Kept in step with addedShields_: one up for the record added here, one down when
  // OnOtherShieldDie erases a record, and zero when DropRays clears them all.
  ++shieldsCount_;
}

// Runs on every client, on the giver's controller. The wearer's controller gets the shield in
// currShild_, while the ray is kept by the giver in curRays_ under the wearer's view id, the key
// that RayTo and DeleteRay look up.
void MobController::SetParentOthersShildRPC(std::int32_t shieldViewId, std::int32_t otherViewId, std::int32_t amount,
                                            engine::Vector3 scale, std::int32_t rayViewId) {
  engine::GameObject* shield = FindObject(shieldViewId);
  engine::GameObject* otherMob = FindObject(otherViewId);
  MobController* other = GetMobController(otherMob);
  auto* shildHealth = shield ? shield->GetComponent<player::ShildHealth>() : nullptr;
  if (!shildHealth || !other) {
    engine::Log::Error("MobController: \"SetParentOthersShildRPC\" names no shield or mob (views " +
                       std::to_string(shieldViewId) + ", " + std::to_string(otherViewId) + ")");
    return;
  }
  other->currShild_ = shield;
  FitShield(*shildHealth, other->mobShildPoint_ ? *other->mobShildPoint_ : *otherMob, other->mobHealth_.get(), amount, scale);
  engine::GameObject* ray = rayViewId != 0 ? FindObject(rayViewId) : nullptr;
  // No ray was made, or this client cannot find it; the shield is already fitted by now, so only
  // the link is left out.
  if (!ray) return;
  curRays_[otherViewId] = ray;
  if (auto* points = ray->GetComponent<skills::LightningPoints>()) points->ApplyFx(gameObject(), *otherMob);
}

// Shared last step for own and given shields: sets whose health is guarded, hangs the shield on
// the point and fills its hit points from the amount and this mob's level. For a given shield that
// is the giver's level, not the wearer's.
void MobController::FitShield(player::ShildHealth& shield, engine::GameObject& point, player::MobHealth* guarded, int amount,
                              engine::Vector3 scale) {
  shield.set_OwnerHealth(guarded);
  shield.transform().SetParent(&point.transform());
  // A local position of zero puts the shield exactly on the point it was just parented to, so this
  // has to follow SetParent.
  shield.transform().set_localPosition(engine::Vector3(0));
  shield.SetMaxHp(amount, currlevel_);
  // The scale is the one the master read from the shield before attaching it. It is applied a
  // frame later, so it replaces whatever local scale the parenting left behind.
  StartCoroutine(ScaleNextFrame(shield.gameObject(), scale));
}

engine::Routine MobController::ScaleNextFrame(engine::Ref<engine::GameObject> shield, engine::Vector3 scale) {
  co_await engine::NextFrame{};
  // The shield may be destroyed during the frame of waiting, so the reference is tested again
  // before use.
  if (!shield) co_return;
  shield->transform().set_localScale(scale);
  engine::Log::Info("shild.transform.localScale = " + Text(scale));
}

// Reached through the onDie subscription made on the master. It drops the record of that wearer,
// if there is one, and then removes the ray in either case.
void MobController::OnOtherShieldDie(std::int32_t otherViewId) {
  for (auto it = addedShields_.begin(); it != addedShields_.end(); ++it) {
    if (it->otherViewId != otherViewId) continue;
    Unwatch(*it);
    addedShields_.erase(it);
    --shieldsCount_;
    // The erase invalidates the iterator, so the loop must end here.
    break;
  }
  DeleteRay(otherViewId);
}

// A zero token means that nothing is subscribed. It is reset here, so calling this twice on one
// record is harmless, and a shield that no longer exists is skipped.
void MobController::Unwatch(GivenShield& given) {
  if (player::Health* shield = given.shield.get(); shield && given.death != 0) shield->onDie.Unsubscribe(given.death);
  given.death = 0;
}

void MobController::DeleteRay(std::int32_t otherViewId) {
  const auto it = curRays_.find(otherViewId);
  if (it == curRays_.end()) return;
  // The object is destroyed by the master alone, but the entry is erased on whichever client runs
  // this. IfUp keeps a ray that is already inactive from being destroyed again.
  if (realtime::RealtimeClient::Get().isMasterClient()) DestroyNetworked(IfUp(it->second));
  curRays_.erase(it);
}

// The rays are networked objects: only the master takes them down, for everyone, so that no client
// keeps a ray that the others have lost or loses one that the others still show.
void MobController::DropRays() {
  // Clearing the list alone would leave the handlers subscribed to shields that may outlive this
  // mob, each still holding a pointer to it.
  for (GivenShield& given : addedShields_) Unwatch(given);
  addedShields_.clear();
  shieldsCount_ = 0;
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    for (const auto& [id, ray] : curRays_) DestroyNetworked(IfUp(ray));
  }
  curRays_.clear();
}

// Destroys only the shield the mob raised on itself. The one received from another mob is merely
// forgotten here, its object left as it is.
void MobController::DropOwnShield() {
  if (realtime::RealtimeClient::Get().isMasterClient()) DestroyNetworked(IfUp(currSelfShild_));
  currSelfShild_ = nullptr;
  currShild_ = nullptr;
}

}  // namespace mobs
