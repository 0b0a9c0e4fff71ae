#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/DataColor.h"

namespace engine {
class DataReader;
}

namespace mobs {

// "box", "sphere", "capsule" or "cylinder"; anything else fails the file.
engine::MeshShape::Shape ReadLookShape(const engine::DataReader& reader);

// A further piece of a mob's figure (wings, legs, a head), drawn on its own child object.
struct MobLookPart {
  std::string name;  // the child object's name
  engine::MeshShape::Shape shape = engine::MeshShape::Shape::Box;
  engine::Vector3 size{0.5f};
  engine::Vector3 center{0.0f};  // from the mob's origin
  engine::Color color = engine::Color::white;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &MobLookPart::name),
        engine::Opt("shape", &MobLookPart::shape, ReadLookShape),
        engine::Opt("size", &MobLookPart::size),
        engine::Opt("center", &MobLookPart::center),
        engine::Opt("color", &MobLookPart::color, core::ReadColor32),
    };
  }
};

// How one mob kind's stand-in figure looks: a body of that size (diameter, height) in that colour,
// standing on the mob's origin, and the parts that set the kind apart.
struct MobLook {
  static constexpr engine::Color kDefaultColor{0.80f, 0.30f, 0.25f};

  std::string mob;  // the mob's template name
  engine::Color color = kDefaultColor;
  engine::Vector2 size{1.0f, 2.0f};
  engine::MeshShape::Shape shape = engine::MeshShape::Shape::Capsule;
  std::vector<MobLookPart> parts;
  // Set: the colour of the trails it leaves while it charges.
  std::optional<engine::Color> trail;
  // Set: the look of its figure while it is invisible.
  std::optional<engine::Color> invisible;

  // The height of the figure's highest point over its origin, parts included.
  float Top() const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("mob", &MobLook::mob),
        engine::Opt("color", &MobLook::color, core::ReadColor32),
        engine::Opt("size", &MobLook::size),
        engine::Opt("shape", &MobLook::shape, ReadLookShape),
        engine::Opt("parts", &MobLook::parts),
        engine::Opt("trail", &MobLook::trail, core::ReadColor32),
        engine::Opt("invisible", &MobLook::invisible, core::ReadColor32),
    };
  }
};

}  // namespace mobs
