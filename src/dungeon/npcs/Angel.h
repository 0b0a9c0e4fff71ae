#pragma once
#include "engine/Component.h"

namespace dungeon {

// A jinn standing in a level, known by its number; the bots look jinns up by it.
class Angel final : public engine::Component {
 public:
  // The level's jinn of that number on this client; none when there is none.
  static Angel* GetJinn(int number);

  void Awake() override;
  void OnDestroy() override;

  int ID() const { return id_; }
  void set_ID(int id) { id_ = id; }

 private:
  int id_ = 0;
};

}  // namespace dungeon
