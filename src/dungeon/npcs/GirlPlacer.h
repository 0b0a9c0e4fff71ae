#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
}

namespace dungeon {

struct DungeonCreateEventArgs;

// Puts the level's girl, where its definition names one, at her point after each build. She is
// this client's own: every client places its girl from the same layout.
class GirlPlacer final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  engine::GameObject* placed() const { return placed_.get(); }

 private:
  void OnDungeonCreated(DungeonCreateEventArgs* const& args);

  engine::Ref<engine::GameObject> placed_;
  core::Subscriptions subs_;
};

}  // namespace dungeon
