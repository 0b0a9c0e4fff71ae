#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "src/core/data/DataColor.h"

namespace mobs {

// How one mob kind's stand-in figure looks: a capsule of that size (diameter, height) in that
// colour, standing on the mob's origin.
struct MobLook {
  static constexpr engine::Color kDefaultColor{0.80f, 0.30f, 0.25f};

  std::string mob;  // the mob's template name
  engine::Color color = kDefaultColor;
  engine::Vector2 size{1.0f, 2.0f};

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("mob", &MobLook::mob),
        engine::Opt("color", &MobLook::color, core::ReadColor32),
        engine::Opt("size", &MobLook::size),
    };
  }
};

}  // namespace mobs
