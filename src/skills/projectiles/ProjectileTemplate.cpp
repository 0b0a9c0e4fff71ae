/*
 * Reads the authored projectile list into templates and checks it in two passes. The first turns
 * each entry into a template, reporting values out of range through Fail and filling absent
 * optional fields with defaults. The second runs once the list is complete, since it looks up
 * split targets by name and clears the links that can't be used. Callers then look templates up
 * through Find.
 */
#include "src/skills/projectiles/ProjectileTemplate.h"

#include <algorithm>
#include <set>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace skills {

const ProjectileTemplates& ProjectileTemplates::Get() {
  return engine::DataAssets::Load<ProjectileTemplates>("skills/Projectiles.json");
}

ProjectileTemplates ProjectileTemplates::FromData(const engine::DataReader& reader) {
  ProjectileTemplates result;
  const engine::DataReader list = reader.Child("projectiles");
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    ProjectileTemplate t;
    t.name = entry.Required<std::string>("name");
    // Find returns the first match, so a second entry with the same name could never be reached by
    // it.
    if (!names.insert(t.name).second) entry.Fail("name", "another projectile has this name");
    t.velocity = entry.Required<float>("velocity");
    t.lifetime = entry.Required<float>("lifetime");
    t.radius = entry.Optional<float>("radius", t.radius);
    // Packed into 16 bits at 1/50 when cast.
    if (t.lifetime <= 0 || t.lifetime > 655) entry.Fail("lifetime", "expected above 0 and at most 655 seconds");
    // 655 × 50 = 32750 still fits a signed 16-bit number, whose top is 32767; 656 × 50 = 32800
    // would not.
    if (t.velocity <= 0 || t.velocity > 655) entry.Fail("velocity", "expected above 0 and at most 655 units per second");
    if (t.radius <= 0) entry.Fail("radius", "expected above 0");
    for (auto [field, layers] : {std::pair{"hitLayers", &t.hitLayers}, std::pair{"missingLayers", &t.missingLayers},
                                 std::pair{"ricochetLayers", &t.ricochetLayers}}) {
      // An absent field leaves its list empty; the pointer in the pair lets one loop fill the
      // three lists.
      if (!entry.Has(field)) continue;
      *layers = entry.List<std::int32_t>(field);
      for (std::int32_t layer : *layers) {
        if (layer < 0 || layer > 31) entry.Fail(field, "a layer is 0 to 31");
      }
    }
    if (entry.Has("color")) {
      const std::vector<std::int32_t> c = entry.List<std::int32_t>("color");
      // The four reads below need exactly this many channels; 255 becomes 1 and 51 becomes 0.2.
      if (c.size() != 4) entry.Fail("color", "expected four channels 0 to 255");
      t.color = engine::Color(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
    }
    t.explodeProjectile = entry.Optional<std::string>("explodeProjectile", "");
    t.explodeProjectilesCount = entry.Optional<std::int32_t>("explodeProjectilesCount", 0);
    if (t.explodeProjectilesCount < 0) {
      // One bad count costs its split, not the whole file.
      engine::Log::Error(engine::DataError(entry.file(), entry.Child("explodeProjectilesCount").path(),
                                           "expected 0 or more; read as 0").what());
      t.explodeProjectilesCount = 0;
    }
    t.destroyAfterOwnerDie = entry.Optional<bool>("destroyAfterOwnerDie", false);
    t.manualDestroy = entry.Optional<bool>("manualDestroy", false);
    t.collides = entry.Optional<bool>("collides", false);
    t.speedChange = entry.Optional<float>("speedChange", 0.0f);
    if (entry.Has("sinSpeed")) {
      const std::vector<float> sine = entry.List<float>("sinSpeed");
      if (sine.size() != 2) entry.Fail("sinSpeed", "expected the angle's speed and its scale");
      t.sinSpeedCoef = sine[0];
      t.sinScaleCoef = sine[1];
    }
    t.shootSound = entry.Optional<std::string>("shootSound", "");
    t.flySound = entry.Optional<std::string>("flySound", "");
    t.hitSound = entry.Optional<std::string>("hitSound", "");
    if (entry.Has("demon")) {
      const std::vector<float> demon = entry.List<float>("demon");
      if (demon.size() != 3) entry.Fail("demon", "expected the speed share and the shortest and longest life");
      t.demon = true;
      t.demonSpeedCoef = demon[0];
      // The two lives may be authored in either order: 12, 8 still gives 8 to 12.
      t.demonMinLifeTime = std::min(demon[1], demon[2]);
      t.demonMaxLifeTime = std::max(demon[1], demon[2]);
    }
    result.templates_.push_back(std::move(t));
  }
  // A split into shots that split again would multiply without end.
  for (std::size_t i = 0; i < result.templates_.size(); ++i) {
    // Clearing a link affects later checks. If A and B name each other and A comes first, A loses
    // its split, then B keeps its own because A no longer splits. A template naming itself is
    // cleared too.
    ProjectileTemplate& t = result.templates_[i];
    if (t.explodeProjectile.empty()) continue;
    const ProjectileTemplate* split = result.Find(t.explodeProjectile);
    if (split && split->explodeProjectile.empty()) continue;
    // Each entry pushed one template, so index i still leads to the entry the error must name.
    engine::Log::Error(engine::DataError(list.file(), list.At(i).Child("explodeProjectile").path(),
                                         split ? "names a projectile that splits again; no split" : "names no projectile; no split")
                           .what());
    t.explodeProjectile.clear();
  }
  return result;
}

const ProjectileTemplate* ProjectileTemplates::Find(const std::string& name) const {
  for (const ProjectileTemplate& t : templates_) {
    // The pointer leads into templates_, so it lasts no longer than this ProjectileTemplates.
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace skills
