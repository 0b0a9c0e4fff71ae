#pragma once

#include "engine/FieldTable.h"

namespace core {

// A point of a level where an ore or a chest may stand: the room (the built level's rooms in build
// order, counted round when the level has fewer), an offset from the room's centre in world units,
// kept inside the room, and a turn about the vertical in degrees.
struct InteractPoint {
  int room = 0;
  float x = 0;
  float z = 0;
  float turn = 0;
  // What stands there when the point names it: a jinn's number, unique in its world.
  int number = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("room", &InteractPoint::room),
        engine::Opt("x", &InteractPoint::x),
        engine::Opt("z", &InteractPoint::z),
        engine::Opt("turn", &InteractPoint::turn),
        engine::Opt("number", &InteractPoint::number),
    };
  }
};

}  // namespace core
