#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace mobskills {
class BossSpawner;
}

namespace dungeon {

struct DungeonCreateEventArgs;

// A room of the generated dungeon. Each layout build puts the boss arena in its end room, and the
// room sets the arena up with the world's boss list and the elites (not in expeditions and trials).
// A party leader's room also carries the party's mob coefficients.
class Room : public engine::Component {
 public:
  // The end room's arena number: its room-property keys end in it.
  static constexpr int kArenaNumber = 1;

  void Awake() override;
  // The level exists: the master opens its run room, which was created closed.
  void Start() override;
  void OnDestroy() override;

  mobskills::BossSpawner* arena() const { return arena_.get(); }

 private:
  void OnDungeonCreate(DungeonCreateEventArgs* const& args);
  void WritePartyCoefs();

  engine::Ref<mobskills::BossSpawner> arena_;
  core::Subscriptions subs_;
};

}  // namespace dungeon
