/*
 * Checks the shipped boss and mob data against the code that runs it. ListedBossTemplates joins
 * the boss lists to the mob templates, and the boss tests walk its result: one matches skills to
 * tree tasks by searching the tree text, one loads each tree, one looks for projectiles kept for
 * clearing. The last two tests look at the skills of all mob templates and at the ricochet's
 * sounds. Faults that are only logged are caught by a log listener, which is added before the work
 * and removed after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/bt/BehaviourTree.h"
#include "src/core/data/BossLists.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobTemplate.h"
#include "src/mobs/MobTemplates.h"
#include "src/mobskills/MobRicochetCharge.h"
#include "src/mobskills/MobSkills.h"
#include "src/settings/UiSounds.h"
#include "src/skills/projectiles/ProjectileTemplate.h"

namespace {

// The text of a shipped data file.
std::string ReadData(const std::string& file) {
  // A file that cannot be opened gives an empty string, not an error, so a search in the result
  // then finds nothing.
  std::ifstream in(engine::DataAssets::Root() / file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The templates of every boss the boss lists can put in a run; a listed name without a template
// fails the calling test.
std::vector<const mobs::MobTemplate*> ListedBossTemplates() {
  const auto& templates = engine::DataAssets::Load<mobs::MobTemplates>("mobs/MobTemplates.json").templates;
  // The pointers refer to elements of the loaded template list, so callers borrow them. A boss
  // named in two lists appears twice.
  std::vector<const mobs::MobTemplate*> bosses;
  for (const auto& list : core::BossLists::Get().all()) {
    for (const auto& item : list.bosses) {
      const auto it = std::find_if(templates.begin(), templates.end(), [&](const auto& t) { return t.mob == item.bossPrefab; });
      // A failed EXPECT does not return, so the search goes on to the remaining bosses, and the
      // end iterator is checked again before it is dereferenced.
      EXPECT_NE(it, templates.end()) << item.bossPrefab;
      if (it != templates.end()) bosses.push_back(&*it);
    }
  }
  return bosses;
}

// Each cast family, and each boss move, sits on a listed boss whose tree calls it, so a player
// meets every one.
TEST(ShippedData, EveryCastFamilyAndBossMoveIsCastByAListedBossThroughItsTree) {
  // Each row pairs the skill name a template carries with the task name its tree calls. A skill
  // cast by two tasks takes two rows, as HandHit does, and each row has to be met by itself.
  const struct {
    const char* skill;
    const char* task;
  } families[] = {{"MultiProjectiles", "CastSkillMobMultiProjectiles"},
                  {"RandomMultiProjectiles", "CastSkillMobRandomMultiProjectiles"},
                  {"MultiprojectilesQueue", "CastSkillMobMultiprojectileQueue"},
                  {"CoboldChargeProjectiles", "CastSkillCoboldChargeprojectiles"},
                  {"OneHandGolemProjectiles", "CastSkillOneHandGolemBossProjectiles"},
                  {"RicochetCharge", "CastSkillMobRicochetCharge"},
                  {"RunAndCastBombs", "CastSkillMobRunAndCastBombs"},
                  {"GhostTeleport", "CastSkillGhostTeleport"},
                  {"WaspChargeProjectiles", "WaspBossSkillCastChargeProjectiles"},
                  {"LaserGrating", "CastSkillBossLaserGrating"},
                  {"LaserCrosses", "CastSkillMobLaserCrosses"},
                  {"RaysExplosion", "CastSkillMobRaysExplosion"},
                  {"LaserAim", "CastSkillMobLaserAim"},
                  {"SpawnRandomPack", "CastSkillBossSpawnRandomPack"},
                  {"SpawnMobPack", "CastSkillMobSpawnMobPack"},
                  {"BossBats", "CastSandWizardBossBats"},
                  {"HandHit", "IceGolemBossHandAttack"},
                  {"HandHit", "IceGolemHandsUp"},
                  {"Explosion", "CastSkillMobExplosion"},
                  {"ExplosionProjectile", "CastSkillMobExplosionProjectile"},
                  {"Teleport", "CastSkillMobTeleport"},
                  {"SpiderBossJump", "SpiderBossJump"},
                  {"Charge", "CastSkillMobCharge"},
                  {"Meteor", "CastSkillMobMeteor"},
                  {"DropMine", "CastSkillDropMines"},
                  {"Projectiles", "CastSkillMobCastProjectiles"},
                  {"MultiBombs", "CastSkillMobMultiBombs"},
                  {"MultiProjectilesCircleRandom", "CastSkillMobMultiProjectilesCircleRandom"},
                  {"ParabolicProjectiles", "CastSkillMobParabolProjectiles"},
                  {"ProjectileBarrage", "CastSkillMobProjectileBarrage"},
                  {"ProjectilesCircle", "CastSkillMobProjectilesCircle"},
                  {"ProjectilesCircleRandom", "CastSkillMobProjectilesCircleRandom"},
                  {"ProjectileShape", "CastSkillMobProjectileShape"},
                  {"ProjectilesRays", "CastSkillMobProjectilesRays"},
                  {"ProjectilesWave", "CastSkillMobProjectilesWave"},
                  {"ScatterProjectile", "CastSkillMobScatterProjectile"},
                  {"ScatterProjectilesQueue", "CastSkillMobScatterProjectilesQueue"},
                  {"ScatterProjectiles", "CastScatterProjectiles"},
                  {"SinProjectiles", "CastSkillMobSinProjectiles"},
                  {"SinMultiProjectiles", "CastSkillSinMultiProjectiles"},
                  {"SpiralProjectiles", "CastSkillMobSpiralProjectiles"},
                  {"Spikes", "CastSkillMobSpikes"},
                  {"VoidWall", "CastSkillVoidWall"},
                  {"SpinAttack", "CastSkillScarecrowSpinAttack"},
                  {"QueueProjectiles", "CastQueueProjectiles"},
                  {"ManualDestroy", "ManualDestroyProjectiles"}};
  const std::vector<const mobs::MobTemplate*> bosses = ListedBossTemplates();
  for (const auto& family : families) {
    // Both halves must hold for the same boss: a skill on one boss and the task in another's tree
    // do not meet the row.
    const bool met = std::any_of(bosses.begin(), bosses.end(), [&](const mobs::MobTemplate* boss) {
      const bool carries = std::any_of(boss->skills.begin(), boss->skills.end(),
                                       [&](const mobs::MobSkillValues& s) { return s.skill == family.skill; });
      // The tree is searched as text, so the match depends on the file's spacing: the row for
      // Charge looks for "task": "CastSkillMobCharge" with one space after the colon. The closing
      // quote keeps longer task names from matching.
      return carries && ReadData(boss->tree).find("\"task\": \"" + std::string(family.task) + "\"") != std::string::npos;
    });
    EXPECT_TRUE(met) << family.skill << " through " << family.task;
  }
}

// Every listed boss's tree loads with the game's tasks, no error logged.
TEST(ShippedData, EveryListedBossTreeLoadsWithNoErrorLogged) {
  mobai::MobTasks::Register();
  std::vector<std::string> problems;
  // The listener writes into problems by reference, so it has to be removed before problems goes
  // out of scope.
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error || m.type == engine::LogType::Exception) problems.emplace_back(m.message);
  });
  {
    // The context lives in its own block so that it is torn down while the listener is still on,
    // and errors logged then count too.
    engine::Context context;
    engine::ContextScope scope(context);
    for (const mobs::MobTemplate* boss : ListedBossTemplates()) {
      auto& tree = engine::GameObject::Create(boss->mob).AddComponent<engine::bt::BehaviourTree>();
      EXPECT_TRUE(tree.Load(boss->tree)) << boss->mob << ": " << boss->tree;
    }
  }
  engine::Log::RemoveListener(listener);
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// The projectiles a tree's nodes name, at any depth.
void CollectNamedShots(const engine::Json& node, std::vector<std::string>& out) {
  // Walks the JSON depth first and appends each name as it is met, duplicates included; other
  // values end the recursion. An object with projectileGo "A" and a child object with projectileGo
  // "B" puts both A and B in out.
  if (node.is_array()) {
    for (const engine::Json& child : node) CollectNamedShots(child, out);
  } else if (node.is_object()) {
    // A projectileGo that is not a string is not taken as a name, though the loop below still
    // walks into it.
    if (node.contains("projectileGo") && node["projectileGo"].is_string()) out.push_back(node["projectileGo"].get<std::string>());
    for (const auto& [key, value] : node.items()) CollectNamedShots(value, out);
  }
}

// A boss that clears its kept shots fires some: its tree or its template names a projectile kept
// for clearing, so the clearing has something to burst.
TEST(ShippedData, ABossThatClearsItsShotsFiresShotsKeptForClearing) {
  int clearing = 0;
  for (const mobs::MobTemplate* boss : ListedBossTemplates()) {
    if (std::none_of(boss->skills.begin(), boss->skills.end(), [](const mobs::MobSkillValues& s) { return s.skill == "ManualDestroy"; })) {
      continue;
    }
    ++clearing;
    // The template's own projectile is the first candidate, so a tree that names none can still
    // pass.
    std::vector<std::string> shots{boss->projectile};
    CollectNamedShots(engine::DataAssets::LoadJson(boss->tree)["root"], shots);
    EXPECT_TRUE(std::any_of(shots.begin(), shots.end(), [](const std::string& name) {
      // A name without a projectile template counts as not kept instead of being dereferenced.
      const skills::ProjectileTemplate* shot = skills::ProjectileTemplates::Get().Find(name);
      return shot && shot->manualDestroy;
    })) << boss->mob;
  }
  // Without this the test would pass with nothing checked if no listed boss carried ManualDestroy.
  EXPECT_GT(clearing, 0);
}

// A skill name the game does not know is left out of its mob with a logged error.
TEST(ShippedData, EverySkillAMobTemplateNamesIsOneTheGameKnows) {
  std::vector<std::string> unknown;
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    // Only errors with this text count; others logged while the objects are built are ignored
    // here. The text has to stay in step with the logged message.
    if (m.type == engine::LogType::Error && m.message.find(": no skill") != std::string_view::npos) {
      unknown.emplace_back(m.message);
    }
  });
  {
    engine::Context context;
    engine::ContextScope scope(context);
    // Goes over all templates, not just listed bosses, and adds each one's skills to a fresh
    // object.
    for (const auto& mob : engine::DataAssets::Load<mobs::MobTemplates>("mobs/MobTemplates.json").templates) {
      mobskills::MobSkills::AddTo(engine::GameObject::Create(mob.mob), mob.skills);
    }
  }
  engine::Log::RemoveListener(listener);
  EXPECT_TRUE(unknown.empty()) << unknown.front();
}

// The ricochet's rolling and bouncing sounds are in the catalogue, so they are heard.
TEST(ShippedData, TheRicochetsSoundsAreCatalogued) {
  const auto& catalogue = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json");
  for (const std::string sound : {mobskills::MobRicochetCharge::kRollSound, mobskills::MobRicochetCharge::kBounceSound}) {
    EXPECT_TRUE(std::any_of(catalogue.items.begin(), catalogue.items.end(), [&](const auto& item) { return item.name == sound; }))
        << sound;
  }
}

}  // namespace
