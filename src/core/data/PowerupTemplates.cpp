/*
 * Loads the power-up templates, turns shape names into shapes and checks names and radii after the
 * read.
 */
#include "src/core/data/PowerupTemplates.h"

#include <set>

#include "engine/DataAssets.h"

namespace core {

const PowerupTemplates& PowerupTemplates::Get() {
  return engine::DataAssets::Load<PowerupTemplates>("effects/PowerupTemplates.json");
}

engine::MeshShape::Shape PowerupTemplates::ReadShape(const engine::DataReader& value) {
  using Shape = engine::MeshShape::Shape;
  const std::string name = value.As<std::string>();
  // Names come from the engine, so data must spell them exactly as ShapeName does. A new shape has
  // to be added to this list and to the message below.
  for (const Shape shape : {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder}) {
    if (name == engine::ShapeName(shape)) return shape;
  }
  value.Fail("expected box, sphere, capsule or cylinder");
}

void PowerupTemplates::AfterRead(const engine::DataReader& reader) const {
  std::set<std::string> names;
  for (const PowerupTemplate& powerup : powerups) {
    if (!names.insert(powerup.name).second) reader.Fail("powerups", "two power-ups are named " + powerup.name);
    // Written as a negation so that NaN is rejected along with 0 and negative radii.
    if (!(powerup.radius > 0)) reader.Fail("powerups", powerup.name + ": a radius is above 0");
  }
}

}  // namespace core
