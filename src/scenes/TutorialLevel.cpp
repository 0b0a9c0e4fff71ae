/*
 * Puts the tutorial room together from templates: a blocking wall, a trigger area, a boss door, a
 * training dummy and a jinn. Registration stores builder functions by name, and placing an object
 * looks its name up and instantiates it, so registration has to come first. Build then passes the
 * dummy's health on to the missions and the jinn's Angel to its tutorial. A part that cannot be
 * made is logged or passed over, and the rest of the room is still built.
 */
#include "src/scenes/TutorialLevel.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Layouts.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/mobs/DummyAnimator.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/scenes/TutorialMissions.h"
#include "src/settings/tutorial/JinnTutorial.h"
#include "src/settings/tutorial/TrainigDummyUI.h"
#include "src/settings/tutorial/TrainingDummyController.h"
#include "src/settings/tutorial/TutorBossDoor.h"
#include "src/settings/tutorial/TutorialMobsReachTrigger.h"
#include "src/settings/tutorial/TutuorialBlockingWall.h"

namespace scenes {

namespace {
constexpr engine::Color kTutorialWallColor{0.62f, 0.42f, 0.3f};
constexpr engine::Color kTutorialTriggerColor{0.95f, 0.8f, 0.3f, 0.25f};
constexpr engine::Color kTutorialDoorColor{0.45f, 0.3f, 0.2f};
constexpr engine::Color kTutorialDummyColor{0.78f, 0.66f, 0.45f};
constexpr engine::Vector3 kTutorialWallSize{24.0f, 3.0f, 0.5f};
constexpr engine::Vector3 kTutorialTriggerSize{24.0f, 3.0f, 2.0f};
constexpr engine::Vector3 kTutorialDoorSize{6.0f, 3.0f, 0.5f};
// The dummy takes hits for as long as a lesson lasts.
constexpr float kTutorialDummyHp = 1.0e7f;
// The jinn's number in the tutorial's in-run save.
constexpr int kTutorialJinnNumber = 1;

// A solid standing on the floor: its body is raised by half its height.
void TutorialSolid(engine::GameObject& go, engine::Vector3 size, engine::Color color) {
  // The solid sits on a child so that the root's origin stays on the floor. For the 3 high wall
  // the child is at 1.5, and the body reaches from 0 to 3. Placing code can therefore use y = 0
  // for any height.
  engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
  body.set_layer(engine::PhysicsLayers::Walls);
  body.transform().set_localPosition(engine::Vector3(0, size.y / 2, 0));
  body.AddComponent<engine::BoxCollider>().set_size(size);
  body.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, size, color);
}

void BuildTutorialWall(engine::GameObject& go) {
  TutorialSolid(go, kTutorialWallSize, kTutorialWallColor);
  go.AddComponent<settings::TutuorialBlockingWall>();
}

void BuildTutorialTrigger(engine::GameObject& go) {
  // The area is centred on the root: placed at z 6 with a depth of 2, it covers z 5 to 7.
  auto& area = go.AddComponent<engine::BoxCollider>();
  area.set_size(kTutorialTriggerSize);
  area.set_isTrigger(true);
  // A glow on the floor where the hero meets the first mobs.
  go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(kTutorialTriggerSize.x, 0.02f, kTutorialTriggerSize.z),
                                           kTutorialTriggerColor, engine::Vector3(0, 0.02f, 0));
  go.AddComponent<settings::TutorialMobsReachTrigger>();
}

void BuildTutorialDoor(engine::GameObject& go) {
  // The door is a child so that it can be switched off while the root, which carries the
  // controller, stays active.
  engine::GameObject& door = engine::GameObject::Create("Door", &go.transform());
  TutorialSolid(door, kTutorialDoorSize, kTutorialDoorColor);
  // Open until the level has started.
  door.SetActive(false);
  go.AddComponent<settings::TutorBossDoor>().set_door(&door);
}

// Stands idle; a hit plays its shake, its fall ends it.
std::shared_ptr<const engine::AnimatorController> DummyClips() {
  // Built on the first call and then shared by each dummy. It is const because a change would show
  // on all of them.
  static const std::shared_ptr<const engine::AnimatorController> clips = [] {
    using Type = engine::AnimatorControllerParameterType;
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "TrainingDummy";
    made->parameters = {{"Damage", Type::Trigger}, {"Death", Type::Trigger}};
    made->states = {{"Idle", 0, 1, true}, {"Damage", 0, 0.4f}, {"Death", 0, 1}};
    // Damage returns to Idle without a trigger, whereas no transition names Death as its source,
    // so a fallen dummy does not get up through this graph. The trigger names here have to match
    // the parameters declared above, letter for letter.
    made->transitions = {{"", "Damage", {{"Damage"}}}, {"Damage", "Idle", {}, true, 1}, {"", "Death", {{"Death"}}}};
    return made;
  }();
  return clips;
}

void BuildTrainingDummy(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Mob);
  go.AddComponent<engine::CapsuleCollider>().set_center(engine::Vector3(0, 1, 0));
  // The cylinder spans 0 to 1.6. The head, 0.6 across and centred at 1.9, rests on it and ends at
  // 2.2, which leaves the health bar at 2.6 clear of it.
  go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(0.8f, 1.6f, 0.8f), kTutorialDummyColor,
                                           engine::Vector3(0, 0.8f, 0));
  engine::GameObject& head = engine::GameObject::Create("Head", &go.transform());
  head.transform().set_localPosition(engine::Vector3(0, 1.9f, 0));
  head.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.6f), kTutorialDummyColor);
  // Raised before the health component is added, so the large maximum is already in place when
  // that component first looks for it.
  go.AddComponent<player::PlayerParams>().maxHp.baseValue = kTutorialDummyHp;
  go.AddComponent<player::MobHealth>().SetHpBarHeight(2.6f);
  go.AddComponent<settings::TrainingDummyController>();
  go.AddComponent<engine::Animator>().set_runtimeAnimatorController(DummyClips());
  go.AddComponent<mobs::DummyAnimator>();
}

// A name that is already taken keeps its first builder, which makes registration repeatable.
void RegisterTutorialTemplate(const char* name, void (*build)(engine::GameObject&)) {
  engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(name)) templates.Register(name, build);
}

// Gives null, after logging the name, when no such template is registered; callers have to check
// the result.
engine::GameObject* MakeTutorialObject(const char* name, engine::Vector3 at) {
  engine::TemplateRef made = engine::TemplateRegistry::Get().Find(name);
  if (!made) {
    engine::Log::Error(std::string("Tutorial: no template \"") + name + "\"");
    return nullptr;
  }
  return &made->Instantiate(at);
}
}  // namespace

void TutorialLevel::RegisterTemplates() {
  RegisterTutorialTemplate(kBlockingWall, &BuildTutorialWall);
  RegisterTutorialTemplate(kMobsReachTrigger, &BuildTutorialTrigger);
  RegisterTutorialTemplate(kBossDoor, &BuildTutorialDoor);
  RegisterTutorialTemplate(kTrainingDummy, &BuildTrainingDummy);
}

// Registers the templates itself, so it also works without Build having run. The result is null
// only when the dummy or its controller is missing; a missing read-out does not count as failure.
settings::TrainingDummyController* TutorialLevel::PlaceTrainingDummy(engine::Vector3 at, engine::Transform* safeArea) {
  RegisterTemplates();
  engine::GameObject* dummy = MakeTutorialObject(kTrainingDummy, at);
  auto* controller = dummy ? dummy->GetComponent<settings::TrainingDummyController>() : nullptr;
  if (!controller) return nullptr;
  engine::GameObject* readOut = engine::Layouts::Instantiate("TrainigDummyUI", safeArea);
  auto* ui = readOut ? readOut->GetComponent<settings::TrainigDummyUI>() : nullptr;
  // Without a read-out the dummy is still returned, but Setup is not called, so the reset time is
  // not passed on either.
  if (!ui) return controller;
  ui->SetTerms("trainingDummyTimeTk", "DamageTk", "DpsTk");
  controller->Setup(ui, kDummyTimeToReset);
  return controller;
}

void TutorialLevel::Build(engine::Transform* safeArea) {
  RegisterTemplates();
  // The jinn's template belongs to LevelJinns and is not covered by the call above. It has to be
  // registered before the jinn is placed further down.
  dungeon::LevelJinns::RegisterTemplate();
  // South of the wall the practice yard with the dummy; north of it the first mobs, the jinn and
  // the door to the boss.
  MakeTutorialObject(kBlockingWall, engine::Vector3(0, 0, 3.0f));
  MakeTutorialObject(kMobsReachTrigger, engine::Vector3(0, 0, 6.0f));
  MakeTutorialObject(kBossDoor, engine::Vector3(0, 0, 11.5f));
  settings::TrainingDummyController* dummy = PlaceTrainingDummy(engine::Vector3(-5.0f, 0, -1.5f), safeArea);
  // The missions come after the dummy because one of them defends it. They receive null when there
  // is no dummy.
  TutorialMissions::Build(safeArea, dummy ? dummy->GetComponent<player::MobHealth>() : nullptr);
  engine::GameObject* jinn = MakeTutorialObject(dungeon::LevelJinns::kJinnTemplate, engine::Vector3(8.0f, 0, 8.0f));
  dungeon::Angel* angel = jinn ? jinn->GetComponent<dungeon::Angel>() : nullptr;
  // The other parts are already in place here, so a missing jinn costs only its own tutorial
  // object.
  if (!angel) return;
  // The number is set before the tutorial object is given this Angel.
  angel->SetID(kTutorialJinnNumber);
  engine::GameObject::Create("JinnTutorial").AddComponent<settings::JinnTutorial>().set_angel(angel);
}

}  // namespace scenes
