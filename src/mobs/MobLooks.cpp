/*
 * Supplies the figure for a mob's template name from a data file that is loaded on the first
 * request and kept. A file that can't be read is logged and replaced by an empty set, so lookups
 * still answer with the default look.
 */
#include "src/mobs/MobLooks.h"

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/mobs/MobLook.h"

namespace mobs {
namespace {
struct MobLooksAsset {
  const MobLooks* asset = nullptr;
  // Stays empty; asset points at it after a failed load, so the slot must stay where it is while
  // in use.
  MobLooks fallback;
};
}  // namespace

engine::MeshShape::Shape ReadLookShape(const engine::DataReader& reader) {
  using Shape = engine::MeshShape::Shape;
  // The match is exact, so letter case counts.
  const std::string name = reader.As<std::string>();
  for (const Shape shape : {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder}) {
    if (name == engine::ShapeName(shape)) return shape;
  }
  // Has to leave by throwing, since no value is returned after it.
  reader.Fail("expected box, sphere, capsule or cylinder");
}

float MobLook::Top() const {
  float top = size.y;
  // A part's center is its middle, so half its height is added: a head at 2.1 that is 0.5 high
  // reaches 2.35 and tops a body of 2.
  for (const MobLookPart& part : parts) top = std::max(top, part.center.y + part.size.y * 0.5f);
  return top;
}

const MobLooks& MobLooks::Get() {
  MobLooksAsset& slot = engine::ClientStatic<MobLooksAsset>();
  if (!slot.asset) {
    try {
      slot.asset = &engine::DataAssets::Load<MobLooks>("mobs/MobLooks.json");
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Mob looks not read, every mob looks alike: ") + error.what());
      // Setting the pointer here also stops later calls from trying the file and logging again.
      slot.asset = &slot.fallback;
    }
  }
  return *slot.asset;
}

MobLook MobLooks::Find(std::string_view mob) const {
  // The first entry wins where two share a name.
  for (const MobLook& look : looks) {
    if (look.mob == mob) return look;
  }
  MobLook fallback;
  fallback.mob = std::string(mob);
  return fallback;
}

}  // namespace mobs
