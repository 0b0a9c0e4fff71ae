#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Value.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}

namespace effects {
class GameEffect;
}

namespace player {

// The game effects a hero's projectiles carry and apply on hit, the same on every client: the
// deciding client (the owner; the master for a bot) adds them and tells the others by name, and a
// client that joins later asks for the whole list. Names are those of the projectile hit-effect list.
class ProjectileEffects final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Authored: added by the deciding client when the hero is created.
  void set_startEffect(const effects::GameEffect* effect) { startEffect_ = effect; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Nothing when present; on the deciding client the others are told.
  void AddEffect(const effects::GameEffect& effect);
  const std::vector<const effects::GameEffect*>& GetEffects() const { return effects_; }

  // Receivers. Names the hit-effect list lacks are skipped.
  void SetEffects(const engine::ValueArray& names);
  // Only the deciding client answers, with every name it holds.
  void AskForEffects();

 private:
  bool Decides() const;
  bool Has(const effects::GameEffect& effect) const;
  engine::Routine AskNextFrame();

  const effects::GameEffect* startEffect_ = nullptr;
  std::vector<const effects::GameEffect*> effects_;
};

}  // namespace player
