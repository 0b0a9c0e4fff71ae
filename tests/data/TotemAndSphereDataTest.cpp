/*
 * Instantiates the totem and the energy sphere from their registered templates and reads the log
 * to see whether they missed any data they name. The sphere's ray and the sphere itself must also
 * carry the components that work them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/objects/EnergySphere.h"
#include "src/run/TotemController.h"
#include "src/skills/attackobjects/MultiRayController.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

// The totem's buffs and the sphere's effects are named in code: each must be in the shipped data.
TEST(LevelObjectData, TheTotemAndTheEnergySphereFindTheirBuffsEffectsAndRay) {
  testing_support::TestWorld testWorld;
  engine::ContextScope scope(testWorld.client(0));
  testing_support::LoadStore("a");
  dungeon::DungeonScene::RegisterTemplates();
  const auto& templates = engine::TemplateRegistry::Get();
  // The capture starts after the templates are registered, so only lines logged while the objects
  // are made are examined.
  testing_support::LogLines log;
  for (const char* name : {run::TotemController::kTemplate, dungeon::EnergySphere::kTemplate}) {
    const engine::TemplateRef made = templates.Find(name);
    ASSERT_NE(made, nullptr) << name;
    made->Instantiate();
  }
  // Only lines containing ": no " count as a failed lookup; other messages are let through. A
  // reworded message would need this text changed too.
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find(": no "), std::string::npos) << line;
  }
  // The ray has a template of its own, which the loop above does not instantiate.
  const engine::TemplateRef ray = templates.Find(dungeon::EnergySphere::kRayTemplate);
  ASSERT_NE(ray, nullptr);
  EXPECT_NE(ray->Instantiate().GetComponent<skills::MultiRayController>(), nullptr);
  const engine::TemplateRef sphere = templates.Find(dungeon::EnergySphere::kTemplate);
  EXPECT_NE(sphere->Instantiate().GetComponent<skills::ThrowingObjectController>(), nullptr);
}

}  // namespace
