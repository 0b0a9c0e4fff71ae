#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {
class DataReader;
}

namespace skills {

// The authored numbers of one pooled projectile template, data/skills/Projectiles.json.
struct ProjectileTemplate {
  std::string name;
  float velocity = 1;
  float lifetime = 6;
  float radius = 0.6f;
  // Objects on these layers take hits.
  std::vector<std::int32_t> hitLayers;
  // The projectile passes objects on these layers.
  std::vector<std::int32_t> missingLayers;
  // A ricochet projectile bounces off objects on these layers.
  std::vector<std::int32_t> ricochetLayers;
  engine::Color color{1, 1, 1, 1};
  // A mob's shot splits at its end into this many shots of that template, even around it; empty: none.
  std::string explodeProjectile;
  int explodeProjectilesCount = 0;
  // Explodes when the one that fired it dies.
  bool destroyAfterOwnerDie = false;

  // Add-ons. Its mob may blow it up on command.
  bool manualDestroy = false;
  // Hits heroes by flat distance alone.
  bool collides = false;
  // Change of speed per second; 0: none.
  float speedChange = 0;
  // A sine-swung speed: the angle's speed and its scale; 0: none.
  float sinSpeedCoef = 0;
  float sinScaleCoef = 1;
  std::string shootSound;
  std::string flySound;
  std::string hitSound;
  // A demon's shot: a life drawn in [minLifeTime, maxLifeTime] and up to speedCoef of extra speed per
  // copy, bursting on the first hero it touches.
  bool demon = false;
  float demonSpeedCoef = 0.1f;
  float demonMinLifeTime = 8;
  float demonMaxLifeTime = 12;
};

class ProjectileTemplates {
 public:
  static const ProjectileTemplates& Get();
  static ProjectileTemplates FromData(const engine::DataReader& reader);

  // nullptr when no template has that name.
  const ProjectileTemplate* Find(const std::string& name) const;
  const std::vector<ProjectileTemplate>& all() const { return templates_; }

 private:
  std::vector<ProjectileTemplate> templates_;
};

}  // namespace skills
