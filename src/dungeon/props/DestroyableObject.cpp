/*
 * Turns one break request into the same break on each client. DestroyNow sends the call through
 * the network view, or runs it directly when the prop has none. DestroyNowRPC then marks the prop
 * broken, announces it, spawns and throws the pieces, and removes the prop last, since the earlier
 * steps still use its transform and force point.
 */
#include "src/dungeon/props/DestroyableObject.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/objects/ObjectDestroyEvent.h"
#include "src/dungeon/props/BrokenObject.h"

namespace dungeon {

namespace {
// A pull towards the force point would suck the pieces into the prop; NaN breaks it with none.
float ClampedBreakForce(float force) { return std::isfinite(force) && force > 0.0f ? force : 0.0f; }
}  // namespace

void DestroyableObject::BindMethods(engine::MethodTable& t) {
  t.Rpc("DestroyNowRPC", &DestroyableObject::DestroyNowRPC, engine::Sender::Anyone());
}

void DestroyableObject::Awake() {
  // DestroyingController searches for props by this layer, so a prop on another layer would not be
  // found by an explosion.
  gameObject().set_layer(engine::PhysicsLayers::Destroyable);
  gameObject().set_tag(kTag);
}

void DestroyableObject::Start() { view_ = GetComponent<realtime::NetworkView>(); }

void DestroyableObject::DestroyNow(float force) {
  if (isBroken_) return;
  // Start may not have run yet when the first explosion comes, so the view is looked up here too.
  if (!view_) view_ = GetComponent<realtime::NetworkView>();
  if (view_) {
    view_->RPC<&DestroyableObject::DestroyNowRPC>(realtime::RpcTarget::All, ClampedBreakForce(force));
  } else {
    DestroyNowRPC(force);
  }
}

void DestroyableObject::DestroyNowRPC(float force) {
  // Two explosions can each send a call before the first one arrives, so the flag is tested again
  // here. It is set before the event goes out, so a listener that breaks the prop again changes
  // nothing.
  if (isBroken_) return;
  isBroken_ = true;
  core::ObjectDestroyEventArgs destroyed;
  core::GlobalEventManager::Get().GetEvent<core::ObjectDestroyEvent>().Publish(&destroyed);

  const engine::Vector3 at = transform().position() + engine::Vector3(0, kBrokenRaise, 0);
  engine::GameObject* broken =
      brokenVersion_.empty() ? nullptr : core::PoolsManager::Inst(brokenVersion_, at, transform().rotation());
  // An empty name means the prop has no broken version and is no error; a name that yields no
  // object is.
  if (!broken && !brokenVersion_.empty()) engine::Log::Error("DestroyableObject " + name() + ": no broken version \"" + brokenVersion_ + "\"");
  if (broken && !breakSound_.empty() && engine::AudioManager::Exists()) {
    // Played on the broken version, because the prop itself is gone or inactive by the end of this
    // call.
    engine::AudioManager::Get().Play(breakSound_, &broken->transform());
  }
  if (auto* pieces = broken ? broken->GetComponent<BrokenObject>() : nullptr) {
    // Clamped again, since the direct path and remote callers may pass a raw value: -20 becomes 0,
    // and the pieces get no push.
    pieces->Init(ClampedBreakForce(force), forcePoint_.get(), forceMultipler_);
    pieces->ApplyForce();
  }

  realtime::NetworkView* view = view_ ? view_.get() : GetComponent<realtime::NetworkView>();
  if (!view) {
    engine::Destroy(gameObject());
  } else if (view->isMine()) {
    realtime::RealtimeClient::Get().Destroy(*view);
  } else {
    // Gone from this client's sight and reach until the controller's removal arrives.
    gameObject().SetActive(false);
  }
}

}  // namespace dungeon
