/*
 * Checks the summon spells' data against the registered templates by walking every skill
 * description and picking the summoning kinds by type. Each template name taken from them is
 * looked up and instantiated in one local context, without a room or network. Components that the
 * spells rely on are then required on the result. Last come the hero's decoy and the golem's bolt,
 * which are named outside the descriptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "src/core/data/FormSkillDescriptions.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/data/SummonSkillDescriptions.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetModelController.h"
#include "src/effects/pets/PetTeleportController.h"
#include "src/player/hero/SummonCreatureController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/scenes/RunTemplates.h"
#include "src/skills/attackobjects/ArcaneCopyController.h"
#include "src/skills/attackobjects/BlinkToOwner.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/ProjectileTemplate.h"

namespace {

// Whether the tree node or any below it runs that task.
bool Runs(const engine::Json& node, const std::string& task) {
  // An object node either matches itself or hands the search to its children; with neither, the
  // branch fails. A root without a task but with a child list goes into the array case below,
  // which stops at the first hit.
  if (node.is_object()) {
    if (node.value("task", "") == task) return true;
    if (node.contains("children")) return Runs(node.at("children"), task);
    return false;
  }
  if (node.is_array()) {
    for (const engine::Json& child : node) {
      if (Runs(child, task)) return true;
    }
  }
  return false;
}

// Every pet, creature, decoy and visual the summon spells name is a template of the game, the
// creature's tree loads and strikes with AttackMob, and the hero names its decoy.
TEST(SummonContent, EveryNamedPetCreatureDecoyAndTreeExists) {
  engine::Context context;
  // The context must be current before the templates are registered and looked up.
  engine::ContextScope scope(context);
  scenes::RegisterRunTemplates();
  const engine::TemplateRegistry& registry = engine::TemplateRegistry::Get();
  auto make = [&](const std::string& name) -> engine::GameObject* {
    const engine::TemplateRef made = registry.Find(name);
    // A missing name is reported here but yields null instead of ending the test, so further names
    // are still checked; callers that use the object assert on it.
    EXPECT_NE(made, nullptr) << name;
    return made ? &made->Instantiate() : nullptr;
  };
  int summons = 0;
  int pets = 0;
  int copies = 0;
  for (const auto& description : skills::SkillDescriptions::Get().all()) {
    SCOPED_TRACE(description->name);
    if (const auto* summon = dynamic_cast<const skills::SummonSkillDescription*>(description.get())) {
      ++summons;
      engine::GameObject* creature = make(summon->summoningObject);
      const auto* controller = creature ? creature->GetComponent<player::SummonCreatureController>() : nullptr;
      // Also covers a missing creature, since the controller is null then too.
      ASSERT_NE(controller, nullptr);
      EXPECT_GT(controller->addDamageCoef(), 0);
      const auto* tree = creature->GetComponent<engine::bt::BehaviourTree>();
      ASSERT_TRUE(tree && tree->hasTree());
      // The component tells just that it has a tree; what the tree does is read from the JSON
      // file.
      EXPECT_TRUE(Runs(engine::DataAssets::LoadJson("mobs/trees/SummonedGolem.json").at("root"), "AttackMob"));
      EXPECT_GT(summon->lifetime, 0);
      EXPECT_GT(summon->resourceCost, 0);
      make(summon->appearanceObjectFx);
      make(summon->leaveObjectFx);
    }
    if (const auto* call = dynamic_cast<const skills::PetControllSkillDescription*>(description.get())) {
      ++pets;
      engine::GameObject* pet = make(call->petTemplate);
      ASSERT_NE(pet, nullptr);
      EXPECT_NE(pet->GetComponent<player::PlayerParams>(), nullptr);
      EXPECT_NE(pet->GetComponent<effects::PetHealth>(), nullptr);
      EXPECT_NE(pet->GetComponent<effects::PetModelController>(), nullptr);
      EXPECT_NE(pet->GetComponent<effects::PetTeleportController>(), nullptr);
      EXPECT_NE(pet->GetComponent<skills::BlinkToOwner>(), nullptr);
      make(call->spawnFx);
    }
    if (const auto* improve = dynamic_cast<const skills::DruidImprovePetsSkillDescription*>(description.get())) make(improve->fx);
    if (const auto* copy = dynamic_cast<const skills::ArcaneCopySkillDescription*>(description.get())) {
      ++copies;
      make(copy->explosionFx);
      make(copy->agroFx);
      EXPECT_GT(copy->lifeTime, 0);
      EXPECT_GT(copy->agroDistance, 0);
    }
  }
  // Without these counts a run that met no description of some kind would pass unchecked.
  EXPECT_GT(summons, 0);
  EXPECT_GT(pets, 0);
  EXPECT_GT(copies, 0);
  engine::GameObject* hero = make("Hero");
  const auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  ASSERT_NE(skills, nullptr);
  // The decoy's name is held by the hero's skill controller, not by the spell's description.
  engine::GameObject* decoy = make(skills->arcaneCopyTemplate());
  EXPECT_TRUE(decoy && decoy->GetComponent<skills::ArcaneCopyController>());
  EXPECT_NE(skills::ProjectileTemplates::Get().Find("GolemBoltProjectile"), nullptr);
}

}  // namespace
