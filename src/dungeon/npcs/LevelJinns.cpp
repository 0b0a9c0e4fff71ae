/*
 * Builds the jinn template and puts jinns into the level in two ways. OnDungeonCreated replaces
 * the level's own set, which jinns_ tracks so that the next build or OnDestroy can remove it.
 * AppearBeside is static and brings a single jinn near the hero, outside that list. Both need
 * RegisterTemplate to have run first, since they look the template up by name.
 */
#include "src/dungeon/npcs/LevelJinns.h"

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/LevelDefinition.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/effects/fx/PortalFxAnimation.h"
#include "src/dungeon/objects/LevelInteractObjects.h"

namespace dungeon {
namespace {

using JinnShape = engine::MeshShape::Shape;

constexpr engine::Color kJinnRobe{0.25f, 0.45f, 0.95f};
constexpr engine::Color kJinnSkin{0.45f, 0.75f, 1.0f};
constexpr engine::Color kJinnRed{0.9f, 0.15f, 0.15f};
constexpr engine::Color kJinnGreen{0.2f, 0.85f, 0.3f};
constexpr engine::Color kJinnShadow{0.05f, 0.05f, 0.08f};
constexpr float kJinnTouchRadius = 1.2f;

// Gives each shape a child object of its own, so one part can be recoloured or hidden without
// touching the rest. The mesh is returned for callers that must keep hold of it, as BuildJinn does
// with the sign.
engine::MeshShape& AddJinnShape(engine::GameObject& parent, const char* name, JinnShape shape, engine::Vector3 size,
                                engine::Color color, engine::Vector3 offset) {
  engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
  auto& mesh = go.AddComponent<engine::MeshShape>();
  mesh.Set(shape, size, color, offset);
  return mesh;
}

// A floating figure with a tail of smoke, its sign over its head and its shadow under it.
void BuildJinn(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  auto& touch = go.AddComponent<engine::CapsuleCollider>();
  touch.set_radius(kJinnTouchRadius);
  touch.set_height(3.0f);
  // The centre sits at half the height, 1.5 of 3, so the touch area starts at the jinn's feet.
  touch.set_center(engine::Vector3(0, 1.5f, 0));
  touch.set_isTrigger(true);
  engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
  AddJinnShape(model, "Tail", JinnShape::Cylinder, engine::Vector3(0.4f, 0.9f, 0.4f), kJinnRobe, engine::Vector3(0, 0.6f, 0));
  AddJinnShape(model, "Body", JinnShape::Capsule, engine::Vector3(0.9f, 1.3f, 0.9f), kJinnRobe, engine::Vector3(0, 1.6f, 0));
  AddJinnShape(model, "Head", JinnShape::Sphere, engine::Vector3(0.55f), kJinnSkin, engine::Vector3(0, 2.5f, 0));
  AddJinnShape(model, "Arms", JinnShape::Box, engine::Vector3(1.6f, 0.2f, 0.25f), kJinnSkin, engine::Vector3(0, 1.9f, 0));
  engine::MeshShape& sign =
      AddJinnShape(go, "Sign", JinnShape::Sphere, engine::Vector3(0.35f), kJinnRed, engine::Vector3(0, 3.2f, 0));
  engine::GameObject& shadow = engine::GameObject::Create("Shadow", &go.transform());
  shadow.AddComponent<engine::MeshShape>().Set(JinnShape::Cylinder, engine::Vector3(1.4f, 0.02f, 1.4f), kJinnShadow,
                                               engine::Vector3(0, 0.03f, 0));
  // The sign and shadow must exist by now because Angel is given pointers to them. The null is the
  // animator: this figure has none.
  go.AddComponent<Angel>().Setup({&sign, &shadow, nullptr}, kJinnRed, kJinnGreen);
}

}  // namespace

void LevelJinns::RegisterTemplate() { engine::TemplateRegistry::Get().Register(kJinnTemplate, &BuildJinn); }

bool LevelJinns::AppearBeside(engine::Vector3 heroAt, int id, const char* caller) {
  const auto eitherSign = [](float value) { return engine::Random::Range(0, 2) == 0 ? value : -value; };
  // Each axis draws its own sign, giving four corners. A hero at x 10, z 20 may get x 15, z 15,
  // about 7 units away in a straight line.
  const engine::Vector3 candidate = heroAt + engine::Vector3(eitherSign(kBesideOffset), 0, eitherSign(kBesideOffset));
  engine::NavMeshHit hit;
  const engine::Vector3 at = engine::NavMesh::SamplePosition(candidate, hit, kBesideSampleDistance, 1) ? hit.position : heroAt;
  const engine::TemplateRef jinn = engine::TemplateRegistry::Get().Find(kJinnTemplate);
  // Checked before the effect is started, so no portal opens when there is no jinn to come out of
  // it.
  if (!jinn) {
    engine::Log::Error(std::string(caller) + ": no template \"" + kJinnTemplate + "\"; no jinn comes");
    return false;
  }
  // Captures by value because the effect may call this after AppearBeside has returned, when its
  // locals are gone.
  auto makeJinn = [jinn, at, id] {
    auto* angel = jinn->Instantiate(at).GetComponent<Angel>();
    if (!angel) return;
    angel->SetID(id);
    angel->SetHideAfterInterract(true);
  };
  const engine::TemplateRef fx = engine::TemplateRegistry::Get().Find(kAppearFx);
  auto* appear = fx ? fx->Instantiate(at + engine::Vector3(0, kAppearFxHeight, 0)).GetComponent<effects::PortalFxAnimation>() : nullptr;
  // With no effect template, or one without the portal animation, nothing would call makeJinn
  // later, so the jinn is made at once and the call still counts as a success.
  if (!appear) {
    makeJinn();
    return true;
  }
  appear->PlayerAppear(makeJinn);
  return true;
}

void LevelJinns::Awake() { subs_.Add<DungeonCreateEvent>(this, &LevelJinns::OnDungeonCreated); }

void LevelJinns::OnDestroy() {
  // Unsubscribes first, so no build event can reach this object once its jinns are being removed.
  subs_.Clear();
  Clear();
}

void LevelJinns::OnDungeonCreated(DungeonCreateEventArgs* const& args) {
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  if (!args || !args->dungeonGridModel || !level) return;
  // Comes after the check for a usable event, so an incomplete one leaves the standing jinns
  // alone, but before the test for points, so a level without any still loses the previous level's
  // jinns.
  Clear();
  if (level->jinnPoints.empty()) return;
  const engine::TemplateRef jinn = engine::TemplateRegistry::Get().Find(kJinnTemplate);
  if (!jinn) {
    engine::Log::Error("LevelJinns: no template \"" + std::string(kJinnTemplate) + "\"; the level stands without jinns");
    return;
  }
  const auto points = LevelInteractObjects::ResolvePoints(level->jinnPoints, *args->dungeonGridModel);
  for (std::size_t i = 0; i < points.size(); ++i) {
    Angel* made = jinn->Instantiate(points[i].position, points[i].rotation).GetComponent<Angel>();
    if (!made) continue;
    made->SetID(level->jinnPoints[i].number);
    jinns_.emplace_back(made);
  }
}

void LevelJinns::Clear() {
  for (const engine::Ref<Angel>& jinn : jinns_) {
    // A jinn may have been destroyed since it was placed; its Ref then gives null and there is
    // nothing to remove.
    if (Angel* standing = jinn.get()) engine::Destroy(standing->gameObject());
  }
  jinns_.clear();
}

}  // namespace dungeon
