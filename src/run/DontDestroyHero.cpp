/*
 * Subscribes the hero to the event bus when the network creates it and drops the subscriptions on
 * despawn. One event only moves the object into the active scene. The end of a game removes it:
 * the owner destroys it through the realtime client, and a coroutine on each client destroys what
 * is still there once the network has let go.
 */
#include "src/run/DontDestroyHero.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/net/rooms/CitadelEvents.h"
#include "src/run/GameManagerEvents.h"

namespace run {

void DontDestroyHero::BindMethods(engine::MethodTable& t) {
  t.Method("RemoveFromDontDestroyRPC", &DontDestroyHero::RemoveFromDontDestroyRPC);
  t.Method("OnDespawned", &DontDestroyHero::OnDespawned);
}

void DontDestroyHero::OnPhotonInstantiate(const realtime::MessageInfo&) {
  subs_.Add<core::EndGameEvent>(this, &DontDestroyHero::OnEndGame);
  subs_.Add<core::RemovePlayerFromDontdestroy>(this, &DontDestroyHero::RemoveFromDontDestroy);
}

void DontDestroyHero::OnDespawned() { subs_.Clear(); }

void DontDestroyHero::RemoveFromDontDestroy() {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  scenes.MoveGameObjectToScene(gameObject(), scenes.GetActiveScene());
}

void DontDestroyHero::OnEndGame(core::EndGameEventArgs* const&) { RemoveFromDontDestroyRPC(); }

void DontDestroyHero::RemoveFromDontDestroyRPC() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) {
    engine::Log::Info("Destroy player");
    realtime::RealtimeClient::Get().Destroy(*view);
  }
  if (gameObject().activeInHierarchy()) StartCoroutine(DestroyWhenUnmade());
}

engine::Routine DontDestroyHero::DestroyWhenUnmade() {
  // A missing view or a view id of 0 shows that the network part is over, so the local destroy
  // comes after it.
  co_await engine::WaitUntil{[this] {
    const auto* view = GetComponent<realtime::NetworkView>();
    return !view || view->viewID() == 0;
  }};
  engine::Destroy(gameObject());
}

}  // namespace run
