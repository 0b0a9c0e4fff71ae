/*
 * Builds the hostage cage, the mark for its place and the teleport flash out of simple shapes, and
 * registers them as templates. BuildCage reads the cage data and hands it to BuildHostageCage,
 * which adds the body, bars, guard points, cinematic figures and camera and gathers references to
 * the parts in one Links value. HostageCageController gets that value in Setup at the very end, so
 * a part it needs must be in links before then.
 */
#include "src/dungeon/build/CageTemplates.h"

#include <cmath>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshShape.h"
#include "src/dungeon/Trigger.h"
#include "src/dungeon/hostages/HostageCageController.h"
#include "src/dungeon/hostages/HostageCageData.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/effects/fx/ObjectRemoveFxController.h"
#include "src/run/LevelEndPointInteract.h"

namespace dungeon {

namespace {
using CageShape = engine::MeshShape::Shape;

constexpr const char* kCageTemplate = "HostageCage";
constexpr float kCageRadius = 1.4f;
constexpr int kCageBars = 10;
constexpr engine::Color kBarColor{0.35f, 0.33f, 0.3f};
// The cinematic looks at the cage from in front, above the guards.
constexpr engine::Vector3 kCinematicCameraAt{0.0f, 7.0f, -10.0f};
// From 7 up and 10 back, a sight line falling 30 degrees drops about 5.8 on its way to the cage
// and meets its axis near height 1.2, among the bars. Height, distance and pitch must change
// together to keep the cage in the middle.
constexpr float kCinematicCameraPitch = 30.0f;

engine::GameObject& CageShapeObject(engine::Transform& parent, const std::string& name, CageShape shape, engine::Vector3 size,
                                    engine::Color color, engine::Vector3 at) {
  engine::GameObject& go = engine::GameObject::Create(name, &parent);
  go.transform().set_localPosition(at);
  go.AddComponent<engine::MeshShape>().Set(shape, size, color);
  return go;
}

// A figure standing where a guard will come, shown only by the cinematic.
engine::GameObject& CinematicGuard(engine::Transform& director, const char* name, engine::Vector3 at, engine::Color color) {
  // The root stands at the given point and the parts are raised from it: the body's 0.95 is half
  // its height of 1.9.
  engine::GameObject& guard = engine::GameObject::Create(name, &director);
  guard.transform().set_localPosition(at);
  CageShapeObject(guard.transform(), "Body", CageShape::Capsule, engine::Vector3(0.9f, 1.9f, 0.9f), color, engine::Vector3(0, 0.95f, 0));
  CageShapeObject(guard.transform(), "Head", CageShape::Sphere, engine::Vector3(0.5f), color, engine::Vector3(0, 2.1f, 0));
  return guard;
}

}  // namespace

void BuildHostageCage(engine::GameObject& go, const HostageCageData* data) {
  run::LevelEndPointInteract::AddPortalBody(go, engine::Color{0.75f, 0.55f, 0.25f});
  engine::GameObject& bars = engine::GameObject::Create("Bars", &go.transform());
  for (int i = 0; i < kCageBars; ++i) {
    // Ten bars stand 36 degrees apart: bar 0 at x 1.4, z 0, and bar 5 opposite at x -1.4. Their
    // centre height of 1.3 is half their length.
    const float angle = 6.2831853f * static_cast<float>(i) / kCageBars;
    CageShapeObject(bars.transform(), "Bar" + std::to_string(i), CageShape::Cylinder, engine::Vector3(0.12f, 2.6f, 0.12f), kBarColor,
                    engine::Vector3(std::cos(angle) * kCageRadius, 1.3f, std::sin(angle) * kCageRadius));
  }
  // The roof measures 3.08 across against the ring's 2.8, so it reaches past the bars.
  CageShapeObject(bars.transform(), "Roof", CageShape::Cylinder, engine::Vector3(kCageRadius * 2.2f, 0.2f, kCageRadius * 2.2f), kBarColor,
                  engine::Vector3(0, 2.7f, 0));
  HostageCageController::Links links;
  links.cageTrigger = &go.AddComponent<Trigger>();
  links.cageInteract = &go.AddComponent<run::LevelEndPointInteract>();
  links.cageInteract->SetTrigger(links.cageTrigger, 0);
  // Without data the delays keep the defaults of Links and no guard points are made; the rest of
  // the cage is built all the same.
  if (data) {
    links.guardsSpawnDelay = data->guardsSpawnDelay;
    links.openCageDelay = data->openCageDelay;
    for (const HostageCageData::Guard& guard : data->guards) {
      // The name counts the guards stored so far, so the points run GuardPoint0, GuardPoint1 and
      // on, in the data's order.
      engine::GameObject& point = engine::GameObject::Create("GuardPoint" + std::to_string(links.guards.size()), &go.transform());
      point.transform().set_localPosition(engine::Vector3(guard.x, 0, guard.z));
      links.guards.push_back({guard.guard, engine::Ref<engine::GameObject>(&point)});
    }
  }
  engine::GameObject& director = engine::GameObject::Create("Director", &go.transform());
  links.directorHolder = &director;
  links.cinematicModelGuardMeele = &CinematicGuard(director.transform(), "CinematicGuardMeele", engine::Vector3(-3.5f, 0, 2.5f),
                                                   engine::Color{0.47f, 0.43f, 0.39f});
  links.cinematicModelGuardRange = &CinematicGuard(director.transform(), "CinematicGuardRange", engine::Vector3(3.5f, 0, 2.5f),
                                                   engine::Color{0.43f, 0.47f, 0.37f});
  engine::GameObject& camera = engine::GameObject::Create("CinematicCamera", &go.transform());
  camera.set_tag("MainCamera");
  camera.transform().set_localPosition(kCinematicCameraAt);
  camera.transform().set_localRotation(engine::Quat::Euler(kCinematicCameraPitch, 0.0f, 0.0f));
  // Over the run camera while it is on.
  camera.AddComponent<engine::Camera>().set_depth(10.0f);
  // Left off, so it does not cover the run camera until it is switched on; links.cameras is how
  // the controller reaches it.
  camera.SetActive(false);
  links.cameras.push_back(&camera);
  auto& dissolve = go.AddComponent<effects::ObjectRemoveFxController>();
  dissolve.Set({});
  links.objectRemoveFxController = &dissolve;
  go.AddComponent<HostageCageController>().Setup(links);
}

namespace {

void BuildCage(engine::GameObject& go) {
  const HostageCageData* data = nullptr;
  // A failed read is caught here so that the cage still appears; data then stays null, which
  // BuildHostageCage accepts.
  try {
    data = &HostageCageData::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Hostage cage not read, it calls no guard: ") + error.what());
  }
  BuildHostageCage(go, data);
}

}  // namespace

// These names must be registered before they can be instantiated. Each builder works on the object
// it is given and adds its shapes to it.
void RegisterCageTemplates() {
  auto& templates = engine::TemplateRegistry::Get();
  templates.Register(kCageTemplate, &BuildCage);
  templates.Register(RoomPlacer::kCagePlaceTemplate, [](engine::GameObject& go) {
    CageShapeObject(go.transform(), "Mark", CageShape::Cylinder, engine::Vector3(3.0f, 0.03f, 3.0f), engine::Color{0.6f, 0.5f, 0.3f},
                    engine::Vector3(0, 0.02f, 0));
  });
  templates.Register(kHostageTeleportEffect, [](engine::GameObject& go) {
    CageShapeObject(go.transform(), "Flash", CageShape::Sphere, engine::Vector3(1.5f), engine::Color{0.5f, 0.8f, 1.0f},
                    engine::Vector3(0, 1.0f, 0));
  });
}

}  // namespace dungeon
