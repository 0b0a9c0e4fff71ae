/*
 * Walks the loaded skill descriptions as client 0 of a test world and instantiates the template
 * each ray skill names, to see that the controller, line, sounds and effects it relies on are
 * there. One loop sorts the descriptions by their dynamic type into power, chain and stun rays,
 * and the lookups prepared ahead of it serve the branches. Its counters are checked afterwards, so
 * a kind of ray that is absent from the data fails too. The spell database and the hero list are
 * searched last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/audio/AudioItem.h"
#include "engine/effects/LineRenderer.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/heroes/HeroesMap.h"
#include "src/scenes/RunTemplates.h"
#include "src/settings/UiSounds.h"
#include "src/skills/attackobjects/MultiRayController.h"
#include "src/skills/core/UISpellDatabase.h"
#include "src/skills/rays/RayController.h"
#include "src/skills/rays/StunRayController.h"
#include "tests/support/TestWorld.h"

namespace player_tests {
namespace {

// Every shipped ray skill names a template that makes its ray, sounds of the catalogue and
// effects of the data; the power ray is an ultimate a hero starts with, the chain ray a spell.
TEST(RayContent, EveryRaySkillNamesItsTemplateSoundsAndEffects) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  // Registration has to come before the loop, which finds templates by name in the registry.
  scenes::RegisterRunTemplates();
  std::set<std::string> sounds;
  for (const engine::AudioItem& item : engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json").items) sounds.insert(item.name);
  const auto& templates = engine::TemplateRegistry::Get();
  // An unknown name is recorded as a failure and gives null instead of ending the test, so callers
  // check the pointer before using it.
  const auto made = [&](const std::string& name) -> engine::GameObject* {
    const engine::TemplateRef found = templates.Find(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? &found->Instantiate() : nullptr;
  };
  // An empty name passes, since a skill may go without a hit effect; a name that is set must be
  // found.
  const auto effect = [](const std::string& name) { return name.empty() || effects::GameEffects::Get().Find(name); };
  int power = 0, chain = 0, stun = 0;
  for (const auto& description : skills::SkillDescriptions::Get().all()) {
    SCOPED_TRACE(description->name);
    if (const auto* ray = dynamic_cast<const skills::PowerRaySkillDescription*>(description.get())) {
      ++power;
      engine::GameObject* go = made(ray->ray);
      // A missing template and a template without the controller both end as null here, so one
      // assertion covers both. It leaves the whole test, so later skills are not looked at after
      // such a failure.
      const auto* controller = go ? go->GetComponent<skills::RayController>() : nullptr;
      ASSERT_NE(controller, nullptr);
      EXPECT_TRUE(sounds.contains(controller->look().soundName)) << controller->look().soundName;
      EXPECT_FALSE(controller->look().hitLayers.empty());
      const auto* line = go->GetComponent<engine::LineRenderer>();
      ASSERT_NE(line, nullptr);
      EXPECT_GT(line->startWidth(), 0.0f);
      // Fewer than two points would draw no line.
      EXPECT_GE(line->positionCount(), 2);
      EXPECT_GT(ray->castDuration, 0.0f);
      EXPECT_GT(ray->damageTickTime, 0.0f);
      EXPECT_TRUE(effect(ray->hitEffect));
    } else if (const auto* chained = dynamic_cast<const skills::ChainCastSkillDescription*>(description.get())) {
      ++chain;
      engine::GameObject* go = made(chained->ray);
      EXPECT_TRUE(go && go->GetComponent<skills::MultiRayController>());
      EXPECT_TRUE(effect(chained->hitEffect)) << chained->hitEffect;
    } else if (const auto* stunning = dynamic_cast<const skills::StunRaySkillDescription*>(description.get())) {
      ++stun;
      engine::GameObject* go = made(stunning->stunRay);
      const auto* controller = go ? go->GetComponent<skills::StunRayController>() : nullptr;
      ASSERT_NE(controller, nullptr);
      EXPECT_TRUE(sounds.contains(controller->look().hitSoundName)) << controller->look().hitSoundName;
      EXPECT_NE(made(controller->look().fxTemplate), nullptr);
      EXPECT_NE(controller->look().targetLayer, 0u);
      EXPECT_NE(controller->look().decal.get(), nullptr);
      EXPECT_NE(go->GetComponent<engine::LineRenderer>(), nullptr);
      EXPECT_TRUE(effect(stunning->hitEffect)) << stunning->hitEffect;
    }
  }
  // A kind with no description would skip its branch silently; these counts turn that into a
  // failure.
  EXPECT_GE(power, 1);
  EXPECT_GE(chain, 1);
  EXPECT_GE(stun, 1);
  const auto& spells = skills::UISpellDatabase::Get().spells();
  const auto spellOf = [&](const char* skill) {
    // The pointer is tested first because a spell may carry no description. Without a match the
    // result is end(), which the assertions below reject.
    return std::find_if(spells.begin(), spells.end(), [&](const skills::UISpellInfo& s) { return s.skillDescription && s.skillDescription->name == skill; });
  };
  ASSERT_NE(spellOf("PowerRay"), spells.end());
  ASSERT_NE(spellOf("ChainCast"), spells.end());
  const auto& heroes = core::HeroesMap::Get().definitions;
  EXPECT_TRUE(std::any_of(heroes.begin(), heroes.end(), [](const core::HeroDefinition& h) { return h.ultimateSkill == "PowerRay"; }));
}

}  // namespace
}  // namespace player_tests
