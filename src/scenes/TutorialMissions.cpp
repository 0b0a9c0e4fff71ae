/*
 * Creates the tutorial's missions and chains them through triggers. A timer starts the first
 * group, finishing the wall mission runs the trigger that starts the crates and the hold-out, and
 * finishing the hold-out runs the one that starts the jinn mission. Each mission is an object in
 * the scene that points to the trigger starting it. The HUD panel only receives the finished list
 * at the end, so the chain is wired whether or not the panel can be made.
 */
#include "src/scenes/TutorialMissions.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Layouts.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/PlaceTrigger.h"
#include "src/dungeon/TimerTrigger.h"
#include "src/player/health/StructureHealth.h"
#include "src/run/level/DefMission.h"
#include "src/run/level/DestroyObjectsMission.h"
#include "src/run/level/GotoPlaceMission.h"
#include "src/run/level/InteractObjectsMission.h"
#include "src/run/level/LifeCountMission.h"
#include "src/run/level/MissionController.h"
#include "src/run/level/TimeMission.h"

namespace scenes {

namespace {
constexpr engine::Color kCrateColor{0.55f, 0.38f, 0.2f};
constexpr engine::Color kPlaceColor{0.4f, 0.85f, 0.95f, 0.25f};
constexpr engine::Vector3 kCrateSize{1.0f, 1.0f, 1.0f};
// The position in this array also decides each crate's network view id, so reordering entries
// moves ids between crates.
constexpr engine::Vector3 kCrates[] = {{-8.0f, 0, 7.0f}, {-6.0f, 0, 9.0f}};
constexpr float kStartDelay = 1.0f;
constexpr float kHoldOutSeconds = 45.0f;
constexpr int kLives = 3;

// M has to be a component with the three setters used here. The title is translated once, at
// creation, and the start trigger is kept by address, so it has to be an object that lives on in
// the scene and not a local.
template <class M>
M& MakeMission(const char* name, const char* term, dungeon::Trigger& start) {
  M& mission = engine::GameObject::Create(name).AddComponent<M>();
  mission.set_missionName(name);
  mission.set_title(engine::Localization::Translate(term));
  mission.set_missionStartTrigger(&start);
  return mission;
}

// Runs once only, so reaching the same goal again does not start the next missions a second time.
dungeon::Trigger& MakeTrigger(const char* name) {
  dungeon::Trigger& trigger = engine::GameObject::Create(name).AddComponent<dungeon::Trigger>();
  trigger.SetRunsOneTime(true);
  return trigger;
}

// A glowing patch of floor that runs when a hero steps on it.
dungeon::PlaceTrigger& MakePlace(const char* name, engine::Vector3 at, engine::Vector3 size) {
  engine::GameObject& go = engine::GameObject::Create(name);
  go.transform().set_position(at);
  auto& area = go.AddComponent<engine::BoxCollider>();
  area.set_size(size);
  area.set_isTrigger(true);
  // Only a thin sheet is drawn, 0.02 high and lifted to 0.03, while the trigger box keeps the full
  // height it was given.
  go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(size.x, 0.02f, size.z), kPlaceColor,
                                           engine::Vector3(0, 0.03f, 0));
  return go.AddComponent<dungeon::PlaceTrigger>();
}

player::Health* MakeCrate(int index, engine::Vector3 at) {
  engine::GameObject& go = engine::GameObject::Create("MissionCrate");
  go.transform().set_position(at);
  go.set_layer(engine::PhysicsLayers::Mob);
  go.AddComponent<engine::BoxCollider>().set_size(kCrateSize);
  go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, kCrateSize, kCrateColor, engine::Vector3(0, 0.5f, 0));
  auto& view = go.AddComponent<realtime::NetworkView>();
  view.set_synchronizePosition(false);
  // Scene views get fixed ids in place of ones handed out at run time: crate 0 gets 955 and crate
  // 1 gets 956. Another crate would take 957, so the ids following the first one have to stay
  // free.
  realtime::RealtimeClient::Get().RegisterSceneView(view, TutorialMissions::kFirstCrateViewId + index);
  auto& health = go.AddComponent<player::StructureHealth>();
  // The maximum goes first, so the current health is never above it.
  health.SetMaxHp(TutorialMissions::kCrateHp);
  health.SetHealth(TutorialMissions::kCrateHp);
  return &health;
}
}  // namespace

// The dummy may be null, as TutorialLevel passes null when it could not place one; the defend
// mission is made all the same.
void TutorialMissions::Build(engine::Transform* safeArea, player::Health* dummy) {
  auto& start = engine::GameObject::Create("MissionsStart").AddComponent<dungeon::TimerTrigger>();
  start.SetRunsOneTime(true);
  start.SetStartOnLevelLoad(true);
  start.SetTime(kStartDelay);
  // These two triggers have no condition of their own. They run when the mission that holds them
  // as its finish trigger is done.
  dungeon::Trigger& pastWall = MakeTrigger("MissionsPastWall");
  dungeon::Trigger& heldOut = MakeTrigger("MissionsHeldOut");

  auto& wall = MakeMission<run::GotoPlaceMission>("PassWallMission", "tkMissionPassWall", start);
  // The place covers z 4.5 to 5.5, beyond the wall at z 3, and its width of 24 equals the wall's,
  // so a hero cannot walk round its end while passing the wall.
  wall.set_placeTrigger(&MakePlace("PassWallPlace", engine::Vector3(0, 0, 5.0f), engine::Vector3(24.0f, 3.0f, 1.0f)));
  wall.set_triggerWhenFinish(&pastWall);
  auto& lives = MakeMission<run::LifeCountMission>("LivesMission", "tkMissionLives", start);
  lives.set_lifeCount(kLives);
  auto& defend = MakeMission<run::DefMission>("DefendDummyMission", "tkMissionDefendDummy", start);
  defend.set_defObjectHealth(dummy);

  auto& crates = MakeMission<run::DestroyObjectsMission>("BreakCratesMission", "tkMissionBreakCrates", pastWall);
  std::vector<player::Health*> targets;
  // The loop follows the array's size, so a new position there becomes a further target without a
  // change here.
  for (int i = 0; i < static_cast<int>(std::size(kCrates)); ++i) targets.push_back(MakeCrate(i, kCrates[i]));
  crates.set_objectsMustBeDestroy(targets);
  auto& holdOut = MakeMission<run::TimeMission>("HoldOutMission", "tkMissionHoldOut", pastWall);
  holdOut.set_duration(kHoldOutSeconds);
  // This is the only link to the jinn mission, which waits until the 45 seconds have been held
  // out.
  holdOut.set_triggerWhenFinish(&heldOut);

  auto& jinn = MakeMission<run::InteractObjectsMission>("MeetJinnMission", "tkMissionMeetJinn", heldOut);
  // The place calls Finish on the mission directly and has no tie to the trigger that starts it.
  // It covers z 5 to 7 around x 8, just in front of the jinn that TutorialLevel puts at z 8.
  MakePlace("MeetJinnPlace", engine::Vector3(8.0f, 0, 6.0f), engine::Vector3(3.0f, 3.0f, 2.0f)).Subscribe(&jinn, &run::Mission::Finish);

  engine::GameObject* panel = engine::Layouts::Instantiate("MissionsPanel", safeArea);
  auto* list = panel ? panel->GetComponent<run::MissionController>() : nullptr;
  // The list order is the order in which the missions start, group by group; keep the two in step
  // when adding one.
  if (list) list->SetMissions({&wall, &lives, &defend, &crates, &holdOut, &jinn});
}

}  // namespace scenes
