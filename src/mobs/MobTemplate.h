#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobs/MobVoice.h"
#include "src/mobskills/MeeleAttackValues.h"
#include "src/player/health/MobTag.h"

namespace mobs {

// One mob kind's template values: its start stats and their increase per level, its kind, how it
// moves and senses heroes, its hit sound and projectile.
struct MobTemplate {
  std::string mob;  // the template name
  int health = 100;
  int healthAdd = 20;
  int damage = 10;
  int damageAdd = 1;
  int type = 0;  // MobType
  bool boss = false;
  bool navMesh = true;
  float speed = 3.5f;
  float agroRange = 25;
  std::string soundMobHit;
  // Empty: the mob casts nothing.
  std::string projectile;
  // Its behaviour tree file under data/.
  std::string tree = "mobs/trees/MeleeMob.json";
  // A table of data/mobs/MobLoots.json; empty: the mob drops nothing.
  std::string lootTable;
  // Heroes far above the mob's level get nothing from it.
  bool levelBorders = false;
  // Its cast skills, which its tree calls.
  std::vector<MobSkillValues> skills;
  // What kill quests count it as.
  std::vector<player::MobTag> tags;
  // Names in data/effects/GameEffects.json its strikes and casts give heroes.
  std::vector<std::string> effectsToPlayers;
  // Its own shield, the shield it gives another mob and the ray between them; empty: none.
  std::string selfShield;
  std::string mobShield;
  std::string shieldRay;
  // Effects shown where it appears and where its shots leave; empty: none.
  std::string spawnFx;
  std::string castEffect;
  // Its end: the effects where it dies and where it gets up again (empty: none), the death clip,
  // and the seconds its corpse stays.
  std::string deathFx;
  std::string resurectParticle;
  bool playDeathAnimation = false;
  float destroyDelay = 1.5f;
  // Struck by a hero's main shot, it fires this many shots round itself, at most once per cd
  // seconds; 0: it does not.
  int castOnHitCount = 0;
  int castOnHitDamage = 300;
  float castOnHitCd = 1;
  std::string castOnHitSound;
  // Its knock-back data under data/; empty: a hit does not throw it back.
  std::string knockbackData;
  // What it leaves where it fell, that many seconds after its death; empty: nothing.
  std::string spawnAfterDeath;
  float spawnAfterDeathDelay = 0.5f;
  // A boss's voice lines; no kind: it says nothing.
  MobVoice voice;
  // A boss's entrance: "rise" out of the floor, "tentacle" (it rises bent and its tree straightens
  // it); empty: it stands at once.
  std::string appear;
  // Its model can be hidden while the mob stays (a bomb bot's after its blast).
  bool modelHide = false;
  // Its own mechanic's parts: "beholder" (it vanishes), "cobold" (it dives), "flame" (a burning
  // trail until it dies), "mummy" (it teleports), "iceGolem" (its rise and shadows), "failArea"
  // (a fail area up while it lives); empty: none.
  std::string mechanic;
  // Set: it hurts the heroes it touches.
  std::optional<mobskills::MeeleAttackValues> meeleAttack;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("mob", &MobTemplate::mob),
        engine::Opt("health", &MobTemplate::health),
        engine::Opt("healthAdd", &MobTemplate::healthAdd),
        engine::Opt("damage", &MobTemplate::damage),
        engine::Opt("damageAdd", &MobTemplate::damageAdd),
        engine::Opt("type", &MobTemplate::type),
        engine::Opt("boss", &MobTemplate::boss),
        engine::Opt("navMesh", &MobTemplate::navMesh),
        engine::Opt("speed", &MobTemplate::speed),
        engine::Opt("agroRange", &MobTemplate::agroRange),
        engine::Opt("soundMobHit", &MobTemplate::soundMobHit),
        engine::Opt("projectile", &MobTemplate::projectile),
        engine::Opt("tree", &MobTemplate::tree),
        engine::Opt("lootTable", &MobTemplate::lootTable),
        engine::Opt("levelBorders", &MobTemplate::levelBorders),
        engine::Opt("skills", &MobTemplate::skills),
        engine::Opt("tags", &MobTemplate::tags, engine::EachOf(player::ReadMobTag)),
        engine::Opt("effectsToPlayers", &MobTemplate::effectsToPlayers),
        engine::Opt("selfShield", &MobTemplate::selfShield),
        engine::Opt("mobShield", &MobTemplate::mobShield),
        engine::Opt("shieldRay", &MobTemplate::shieldRay),
        engine::Opt("spawnFx", &MobTemplate::spawnFx),
        engine::Opt("castEffect", &MobTemplate::castEffect),
        engine::Opt("deathFx", &MobTemplate::deathFx),
        engine::Opt("resurectParticle", &MobTemplate::resurectParticle),
        engine::Opt("playDeathAnimation", &MobTemplate::playDeathAnimation),
        engine::Opt("destroyDelay", &MobTemplate::destroyDelay),
        engine::Opt("castOnHitCount", &MobTemplate::castOnHitCount),
        engine::Opt("castOnHitDamage", &MobTemplate::castOnHitDamage),
        engine::Opt("castOnHitCd", &MobTemplate::castOnHitCd),
        engine::Opt("castOnHitSound", &MobTemplate::castOnHitSound),
        engine::Opt("knockbackData", &MobTemplate::knockbackData),
        engine::Opt("spawnAfterDeath", &MobTemplate::spawnAfterDeath),
        engine::Opt("spawnAfterDeathDelay", &MobTemplate::spawnAfterDeathDelay),
        engine::Opt("voice", &MobTemplate::voice),
        engine::Opt("appear", &MobTemplate::appear),
        engine::Opt("modelHide", &MobTemplate::modelHide),
        engine::Opt("mechanic", &MobTemplate::mechanic),
        engine::Opt("meeleAttack", &MobTemplate::meeleAttack),
    };
  }
  // Fails the file on values no mob can use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace mobs
