#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/rooms/DoorParticleSet.h"

namespace dungeon {

class RoomDoor;
struct DoorsParticlesChangeEventArgs;

// The door's closed, can-open and open effects: local copies that follow the door-particle state
// every client receives from the room registry.
class DoorsParticles : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // The door template's effect templates, spawned when the door is created.
  void SetParticles(const std::string& openDoorParticle, const std::string& canOpenDoorParticle,
                    const std::string& closedDoorParticle);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  void Show(DoorParticleSet state);
  engine::GameObject* curParticle() const { return curParticle_.get(); }
  engine::GameObject* curOpenParticle() const { return curOpenParticle_.get(); }
  engine::GameObject* curCanOpenParticle() const { return curCanOpenParticle_.get(); }
  engine::GameObject* curClosedParticle() const { return curClosedParticle_.get(); }

 private:
  std::string openDoorParticle_;
  std::string canOpenDoorParticle_;
  std::string closedDoorParticle_;
  engine::Ref<engine::GameObject> particlePoint_;  // anchor; the door itself when unset
  engine::Ref<engine::GameObject> Spawn(const std::string& templateName);
  void ShowParticle(const engine::Ref<engine::GameObject>& particle);
  void ShowOpen();
  void OnDoorsParticlesChange(DoorsParticlesChangeEventArgs* const& args);

  engine::Ref<engine::GameObject> curOpenParticle_;
  engine::Ref<engine::GameObject> curCanOpenParticle_;
  engine::Ref<engine::GameObject> curClosedParticle_;
  engine::Ref<engine::GameObject> curParticle_;
  engine::Ref<engine::GameObject> lastParticle_;
  engine::Ref<RoomDoor> roomDoor_;
  bool isOpen_ = false;
  core::Subscriptions subs_;
};

}  // namespace dungeon
