#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct EndGameEventArgs;
}

namespace engine {
class MethodTable;
}

namespace run {

// On the hero, which is kept across scene loads during a run: hands it back to the active scene when
// the player leaves or is kicked from a party, so the next scene load takes it, and removes it on
// every client at the end of a game.
class DontDestroyHero final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  void RemoveFromDontDestroy();
  // The owner destroys the hero over the network; each client then drops its copy.
  void RemoveFromDontDestroyRPC();

 private:
  void OnEndGame(core::EndGameEventArgs* const& args);
  engine::Routine DestroyWhenUnmade();

  core::Subscriptions subs_;
};

}  // namespace run
