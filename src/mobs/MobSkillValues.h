#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Math.h"

namespace mobs {

// One skill component a mob kind carries and its authored values; skill names the component
// ("SinProjectiles", "SinMultiProjectiles", "SpiralProjectiles", "MultiBombs",
// "ParabolicProjectiles", "Projectiles", "MultiprojectilesQueue", "ProjectileBarrage",
// "DropMine", "ChannelRays", "Spikes", "VoidWall", "ProjectilesCircle", "ProjectilesCircleRandom",
// "MultiProjectilesCircleRandom", "ProjectilesRays", "ProjectilesWave", "SpinAttack",
// "QueueProjectiles", "ProjectileShape", "Meteor", "Charge", "ScatterProjectile", "ScatterProjectiles", "ScatterProjectilesQueue",
// "ExplosionProjectile", "Immortal", "Kamikadze", "Explosion", "CastRay", "LaserGrating", "MechanicTurrets",
// "TankTurrets", "ShieldGenerator", "MultiProjectiles", "RandomMultiProjectiles", "CoboldChargeProjectiles",
// "OneHandGolemProjectiles", "LaserCrosses", "RaysExplosion", "HandHit", "DeathRay", "LaserAim",
// "SpawnRandomPack", "SpawnMobPack", "BossBats", "IdolArchmage", "RicochetCharge", "RunAndCastBombs",
// "GhostTeleport", "WaspChargeProjectiles"). Immortal: its shield's radius.
// Kamikadze: the damage to its target and prefab, its
// blast. Explosion: damage within radius, prefab its blast. ExplosionsFx: the reach of the blaze its
// explosion cast shows.
struct MobSkillValues {
  std::string skill;
  int count = 5;
  int damage = 10;
  float amplitude = 2;
  float frequency = 5;
  float delay = 0.25f;
  float lifetimeOffset = 0;
  // Directions of a multi stream.
  int castPointsCount = 1;
  // Thrown bombs and projectile volleys: their template (a volley without one fires the mob's
  // projectile). Thrown bombs: the half side of the square around the caster they land in and
  // the mesh area they land on; landings closer than 2 × radius are pushed apart by
  // radius × radiusPercent, correctingTries times; maxTries failed draws a cast may spend.
  std::string prefab;
  float maxDistance = 8;
  std::string navMeshAreaName;
  float radius = 1;
  float radiusPercent = 0.5f;
  int correctingTries = 20;
  int maxTries = 10;
  // Lobbed bombs around a target (the landings within radius of it): no cast at a target beyond
  // distance; each bomb blasts explodeRadius around and, with a voidZone template, leaves that zone.
  float distance = 15;
  float explodeRadius = 3;
  std::string voidZone;
  int voidZoneDamage = 50;
  float voidZoneDamageTick = 0.5f;
  float voidZoneDuration = 0.5f;
  float voidZoneradius = 3;
  // A fan's width in degrees, its waves of a queue (delay seconds after each) and the fan point,
  // the caster's own point offset in its frame.
  float spreadAngle = 30;
  int repeats = 1;
  engine::Vector3 castPoint{0};
  // A spray's random turn from the caster's facing, in degrees.
  float minAngle = 0;
  float maxAngle = 359;
  // A barrage: rows of count projectiles projectileDistance apart, castDelay seconds apart for
  // duration seconds, the first row shifted by offset.
  float duration = 2;
  float projectileDistance = 1;
  float castDelay = 0.5f;
  engine::Vector3 offset{0};
  // Mines: prefab lobs them within dropDistance of the arena's middle, where minePrefab lies armed
  // with radius; no cast while count of them lie.
  float dropDistance = 15;
  std::string minePrefab;
  // A tank's riders: count turret slots of prefab round its top, radius out and castPoint.y up,
  // and the shield generator shieldModul over their middle (none when empty).
  std::string shieldModul;
  // Channelled rays: prefab is the ray, fired from castPoint, hurting damage every damageTickTime.
  // Spikes: count spikes of prefab within maxDistance of the arena's middle along each axis,
  // standing duration seconds. A void wall: zones of prefab with radius, hurting damage every
  // damageTickTime for duration seconds.
  float damageTickTime = 1;
  // Rings and fans: each shot's speed added (velosityOffset), or drawn per shot from
  // [minVelosityOffset, maxVelosityOffset) with a yaw turn from [minRotationOffset, maxRotationOffset)
  // (a queue's random form draws its turns from there too);
  // a random ring winds up first unless isNeedPlayCastAnimation is cleared. A wave is a fan of
  // count shots waveAngle wide sent castDelay after its task.
  float velosityOffset = 0;
  float minRotationOffset = 0;
  float maxRotationOffset = 0;
  float minVelosityOffset = 0;
  float maxVelosityOffset = 0;
  bool isNeedPlayCastAnimation = true;
  float waveAngle = 60;
  // Rays: raysGroupsCount groups even around the caster of raysInGroup rays angleBetweenRays apart,
  // projectilesInRay volleys with projectileSpawnDelay after each.
  int raysGroupsCount = 3;
  int raysInGroup = 1;
  float angleBetweenRays = 15;
  int projectilesInRay = 5;
  float projectileSpawnDelay = 0.2f;
  // A spin: count volleys, one shot from each cast point (offsets in the caster's frame, each facing
  // away from its middle), startCastDelay after the wind-up, then castDelay after each.
  std::vector<engine::Vector3> castPoints;
  float startCastDelay = 0.5f;
  // Scatter shots: mainProjectilesCount shots even around the caster, each with this lifetime
  // offset, that burst into a fan of count splinters spreadAngle wide when their time runs out.
  // A single scatter shot flies with lifetimeOffset; a queue of them (prefab, else the mob's
  // projectile) leaves mainProjectileCastDelay apart, each turned within mainProjectileSpreadAngle.
  int mainProjectilesCount = 1;
  float mainProjectilelifetimeOffset = 0;
  float mainProjectileCastDelay = 0.5f;
  float mainProjectileSpreadAngle = 0;
  // A bursting shot: prefab (else the mob's projectile) bursts, when its flight ends by anything, into
  // count shots of projectilePrefab spreadAngle wide, with their own offsets.
  float mainProjectileVelosityOffset = 0;
  std::string projectilePrefab;
  float projectilesLifetimeOffset = 0;
  float projectilesVelosityOffset = 0;
  // A shape volley: one of the projectiles shape templates, thrown from castPoint with these values
  // (its bodies laid out radius times their authored places).
  std::vector<std::string> projectiles;
  float rotationSpeed = 0;
  float appearDelay = 0.1f;
  float lifetime = 3;
  float velosity = 5;
  float expansionSpeed = 0;
  // Meteors: each falls (meteorPrefab) meteorDropTime after the cast onto its point, marked by
  // zoneFxPrefab until then, hurting the heroes within damageRadius.
  std::string zoneFxPrefab;
  std::string meteorPrefab;
  float meteorDropTime = 1;
  float damageRadius = 2;
  // A charge: a rush at speed to a point (maxDistance at most, stopping distanceToWall short of a
  // wall), turned to it first with isRotateToPoint, marked by prefab for chargeDelay, wound up with
  // a jump attack (isJumpAnimation) or a round attack, completeDelay of recovery after.
  bool isRotateToPoint = true;
  bool isJumpAnimation = true;
  float chargeDelay = 0.5f;
  float speed = 1;
  float completeDelay = 1;
  float distanceToWall = 3;
  // A bomb run ("RunAndCastBombs"): runTime × speed of path through points within radius of the
  // arena's middle, lobbing its "ParabolicProjectiles" at a hero every castDelay. A ricochet
  // ("RicochetCharge"): distance of path at speed, prefab its warning. A ghost teleport
  // ("GhostTeleport"): dissolving at fadeSpeed a second, to a point within radius of the middle.
  // A wasp dash ("WaspChargeProjectiles"): turned to its target, prefab shown chargeDelay, then at
  // speed up to maxDistance (3 short of a wall), a pair of projectilePrefab shots (else the boss's
  // own) sideways from castPoint every delay, hitting for damage; completeDelay after.
  float runTime = 5;
  float fadeSpeed = 1;
  // A ray ("CastRay"): prefab is the ray, from castPoint, castDelay after its call (none when 0),
  // blasting at once with castOnlyBlast. A laser grating ("LaserGrating"): castsCount waves of
  // prefab lines lasersDistance apart, spawnRayDelay between two lines appearing and two blasting,
  // chargeTime of aim, each blast blastRayWidth wide fading over fadingTime.
  bool castOnlyBlast = false;
  int castsCount = 3;
  float lasersDistance = 2;
  float chargeTime = 1;
  float blastRayWidth = 0.9f;
  float fadingTime = 0.5f;
  float spawnRayDelay = 0.1f;
  // A random fan's speed offsets, drawn per shot from [velosityOffsetMin, velosityOffsetMax).
  float velosityOffsetMin = 0;
  float velosityOffsetMax = 0;
  // A charged spray: sweeps of projectileCount shots (as many as whole numbers below it) over
  // spreadAngle, castDelay apart, while castTime lasts. A hand's volleys: castsCount fans of
  // projectileCount (whole) shots, castDelay after each.
  float castTime = 5;
  float projectileCount = 5;
  // Laser crosses ("LaserCrosses"): castsCount volleys of crossesCount crosses of prefab rays,
  // maxDistance long, within radius of the arena's middle, castDelay between two volleys; each
  // aims aimRayWidth thin. A death burst ("RaysExplosion"): one cross of count rays (at most 4)
  // from the corpse, timed as the crosses.
  int crossesCount = 2;
  float aimRayWidth = 0.1f;
  // Hand strikes ("HandHit"): each strike lasts hitTime, arcing yCurveIntencity high, and hurts
  // damage under the hand; prefab is its impact, the hands stand radius to the sides and castPoint.y up.
  float hitTime = 1;
  float yCurveIntencity = 3;
  // A death ray ("DeathRay"): prefab is the beam, from castPoint, rayWidth wide, hurting damage at
  // most once a tickTime. A laser aim ("LaserAim"): prefab marks the target for aimTime.
  float tickTime = 0.5f;
  float rayWidth = 0.2f;
  float aimTime = 2;
  // A random pack ("SpawnRandomPack"): constCount mobs of a kind drawn from the mobsSpawns lists
  // within spawnDistance of the arena's middle, then one of its waves; the level starts at
  // minMobsLevel and rises by mobLevelIncrease a call while below maxMobLevel. A pack
  // ("SpawnMobPack"): count mobs of prefab. Bats ("BossBats"): batsCount directions, prefab the bat.
  std::vector<std::string> mobsSpawns;
  float spawnDistance = 5;
  int constCount = 3;
  int minMobsLevel = 8;
  int maxMobLevel = 12;
  int mobLevelIncrease = 2;
  int batsCount = 4;
  // The archmage's beam ("IdolArchmage"): from castPoint, aimingTime of aim, cd after each fade.
  float aimingTime = 10;
  float cd = 5;
  std::string aimingSound;
  std::string shootSound;
  // The spider boss's leap ("SpiderBossJump"): jumpTime of flight after jumpDelay of take-off, onto
  // each client's own view of the target with useTargetLocalPosition. A portal hop ("Teleport"):
  // prefab is the portal, a boss lands minDistance to maxDistance from its arena's centre,
  // teleportDelay after the portals show.
  float jumpTime = 1;
  float jumpDelay = 0.3f;
  bool useTargetLocalPosition = false;
  float minDistance = 0;
  float teleportDelay = 3;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("skill", &MobSkillValues::skill),
        engine::Opt("count", &MobSkillValues::count),
        engine::Opt("damage", &MobSkillValues::damage),
        engine::Opt("amplitude", &MobSkillValues::amplitude),
        engine::Opt("frequency", &MobSkillValues::frequency),
        engine::Opt("delay", &MobSkillValues::delay),
        engine::Opt("lifetimeOffset", &MobSkillValues::lifetimeOffset),
        engine::Opt("castPointsCount", &MobSkillValues::castPointsCount),
        engine::Opt("prefab", &MobSkillValues::prefab),
        engine::Opt("maxDistance", &MobSkillValues::maxDistance),
        engine::Opt("navMeshAreaName", &MobSkillValues::navMeshAreaName),
        engine::Opt("radius", &MobSkillValues::radius),
        engine::Opt("radiusPercent", &MobSkillValues::radiusPercent),
        engine::Opt("correctingTries", &MobSkillValues::correctingTries),
        engine::Opt("maxTries", &MobSkillValues::maxTries),
        engine::Opt("distance", &MobSkillValues::distance),
        engine::Opt("explodeRadius", &MobSkillValues::explodeRadius),
        engine::Opt("voidZone", &MobSkillValues::voidZone),
        engine::Opt("voidZoneDamage", &MobSkillValues::voidZoneDamage),
        engine::Opt("voidZoneDamageTick", &MobSkillValues::voidZoneDamageTick),
        engine::Opt("voidZoneDuration", &MobSkillValues::voidZoneDuration),
        engine::Opt("voidZoneradius", &MobSkillValues::voidZoneradius),
        engine::Opt("spreadAngle", &MobSkillValues::spreadAngle),
        engine::Opt("repeats", &MobSkillValues::repeats),
        engine::Opt("castPoint", &MobSkillValues::castPoint),
        engine::Opt("minAngle", &MobSkillValues::minAngle),
        engine::Opt("maxAngle", &MobSkillValues::maxAngle),
        engine::Opt("duration", &MobSkillValues::duration),
        engine::Opt("projectileDistance", &MobSkillValues::projectileDistance),
        engine::Opt("castDelay", &MobSkillValues::castDelay),
        engine::Opt("offset", &MobSkillValues::offset),
        engine::Opt("dropDistance", &MobSkillValues::dropDistance),
        engine::Opt("minePrefab", &MobSkillValues::minePrefab),
        engine::Opt("shieldModul", &MobSkillValues::shieldModul),
        engine::Opt("damageTickTime", &MobSkillValues::damageTickTime),
        engine::Opt("velosityOffset", &MobSkillValues::velosityOffset),
        engine::Opt("minRotationOffset", &MobSkillValues::minRotationOffset),
        engine::Opt("maxRotationOffset", &MobSkillValues::maxRotationOffset),
        engine::Opt("minVelosityOffset", &MobSkillValues::minVelosityOffset),
        engine::Opt("maxVelosityOffset", &MobSkillValues::maxVelosityOffset),
        engine::Opt("isNeedPlayCastAnimation", &MobSkillValues::isNeedPlayCastAnimation),
        engine::Opt("waveAngle", &MobSkillValues::waveAngle),
        engine::Opt("raysGroupsCount", &MobSkillValues::raysGroupsCount),
        engine::Opt("raysInGroup", &MobSkillValues::raysInGroup),
        engine::Opt("angleBetweenRays", &MobSkillValues::angleBetweenRays),
        engine::Opt("projectilesInRay", &MobSkillValues::projectilesInRay),
        engine::Opt("projectileSpawnDelay", &MobSkillValues::projectileSpawnDelay),
        engine::Opt("castPoints", &MobSkillValues::castPoints),
        engine::Opt("startCastDelay", &MobSkillValues::startCastDelay),
        engine::Opt("mainProjectilesCount", &MobSkillValues::mainProjectilesCount),
        engine::Opt("mainProjectilelifetimeOffset", &MobSkillValues::mainProjectilelifetimeOffset),
        engine::Opt("mainProjectileCastDelay", &MobSkillValues::mainProjectileCastDelay),
        engine::Opt("mainProjectileSpreadAngle", &MobSkillValues::mainProjectileSpreadAngle),
        engine::Opt("mainProjectileVelosityOffset", &MobSkillValues::mainProjectileVelosityOffset),
        engine::Opt("projectilePrefab", &MobSkillValues::projectilePrefab),
        engine::Opt("projectilesLifetimeOffset", &MobSkillValues::projectilesLifetimeOffset),
        engine::Opt("projectilesVelosityOffset", &MobSkillValues::projectilesVelosityOffset),
        engine::Opt("projectiles", &MobSkillValues::projectiles),
        engine::Opt("rotationSpeed", &MobSkillValues::rotationSpeed),
        engine::Opt("appearDelay", &MobSkillValues::appearDelay),
        engine::Opt("lifetime", &MobSkillValues::lifetime),
        engine::Opt("velosity", &MobSkillValues::velosity),
        engine::Opt("expansionSpeed", &MobSkillValues::expansionSpeed),
        engine::Opt("zoneFxPrefab", &MobSkillValues::zoneFxPrefab),
        engine::Opt("meteorPrefab", &MobSkillValues::meteorPrefab),
        engine::Opt("meteorDropTime", &MobSkillValues::meteorDropTime),
        engine::Opt("damageRadius", &MobSkillValues::damageRadius),
        engine::Opt("isRotateToPoint", &MobSkillValues::isRotateToPoint),
        engine::Opt("isJumpAnimation", &MobSkillValues::isJumpAnimation),
        engine::Opt("chargeDelay", &MobSkillValues::chargeDelay),
        engine::Opt("speed", &MobSkillValues::speed),
        engine::Opt("completeDelay", &MobSkillValues::completeDelay),
        engine::Opt("distanceToWall", &MobSkillValues::distanceToWall),
        engine::Opt("runTime", &MobSkillValues::runTime),
        engine::Opt("fadeSpeed", &MobSkillValues::fadeSpeed),
        engine::Opt("castOnlyBlast", &MobSkillValues::castOnlyBlast),
        engine::Opt("castsCount", &MobSkillValues::castsCount),
        engine::Opt("lasersDistance", &MobSkillValues::lasersDistance),
        engine::Opt("chargeTime", &MobSkillValues::chargeTime),
        engine::Opt("blastRayWidth", &MobSkillValues::blastRayWidth),
        engine::Opt("fadingTime", &MobSkillValues::fadingTime),
        engine::Opt("spawnRayDelay", &MobSkillValues::spawnRayDelay),
        engine::Opt("velosityOffsetMin", &MobSkillValues::velosityOffsetMin),
        engine::Opt("velosityOffsetMax", &MobSkillValues::velosityOffsetMax),
        engine::Opt("castTime", &MobSkillValues::castTime),
        engine::Opt("projectileCount", &MobSkillValues::projectileCount),
        engine::Opt("crossesCount", &MobSkillValues::crossesCount),
        engine::Opt("aimRayWidth", &MobSkillValues::aimRayWidth),
        engine::Opt("hitTime", &MobSkillValues::hitTime),
        engine::Opt("yCurveIntencity", &MobSkillValues::yCurveIntencity),
        engine::Opt("tickTime", &MobSkillValues::tickTime),
        engine::Opt("rayWidth", &MobSkillValues::rayWidth),
        engine::Opt("aimTime", &MobSkillValues::aimTime),
        engine::Opt("mobsSpawns", &MobSkillValues::mobsSpawns),
        engine::Opt("spawnDistance", &MobSkillValues::spawnDistance),
        engine::Opt("constCount", &MobSkillValues::constCount),
        engine::Opt("minMobsLevel", &MobSkillValues::minMobsLevel),
        engine::Opt("maxMobLevel", &MobSkillValues::maxMobLevel),
        engine::Opt("mobLevelIncrease", &MobSkillValues::mobLevelIncrease),
        engine::Opt("batsCount", &MobSkillValues::batsCount),
        engine::Opt("aimingTime", &MobSkillValues::aimingTime),
        engine::Opt("cd", &MobSkillValues::cd),
        engine::Opt("aimingSound", &MobSkillValues::aimingSound),
        engine::Opt("shootSound", &MobSkillValues::shootSound),
        engine::Opt("jumpTime", &MobSkillValues::jumpTime),
        engine::Opt("jumpDelay", &MobSkillValues::jumpDelay),
        engine::Opt("useTargetLocalPosition", &MobSkillValues::useTargetLocalPosition),
        engine::Opt("minDistance", &MobSkillValues::minDistance),
        engine::Opt("teleportDelay", &MobSkillValues::teleportDelay),
    };
  }
};

}  // namespace mobs
