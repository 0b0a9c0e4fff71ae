/*
 * Creates a ring of networked spheres around a sphere point and keeps each one's health with its
 * death listener in spheres_. OnStart places the spheres and sets them circling; OnSphereDie takes
 * a dead one off the list, and OnBossDie destroys those still on it and clears the point. The
 * listeners stay after the task has succeeded, so the ring is still looked after while the tree
 * moves on.
 */
#include "src/mobai/golem/SpawnSpheres.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/RotatingAroundController.h"
#include "src/mobskills/SpherePointController.h"
#include "src/player/health/Health.h"

namespace mobai {

namespace {
// The point's object: the one named, else the mob; either carries the sphere point.
mobskills::SpherePointController* PointOf(const engine::bt::SharedObject& named, engine::GameObject& mob) {
  engine::GameObject* go = named.Value().get();
  return (go ? go : &mob)->GetComponent<mobskills::SpherePointController>();
}
}  // namespace

// The handlers hold this task, so each is removed from a health that still exists; the spheres
// themselves are not destroyed here.
SpawnSpheres::~SpawnSpheres() {
  if (player::Health* boss = bossHealth_.get()) boss->onDie.Unsubscribe(bossDieListener_);
  for (auto& [health, listener] : spheres_) {
    if (player::Health* sphere = health.get()) sphere->onDie.Unsubscribe(listener);
  }
}

void SpawnSpheres::Load(engine::bt::TaskReader& reader) {
  reader.Field("spherePrefab", spherePrefab_);
  reader.Field("sphereParent", sphereParent_);
  reader.Field("sphereSpeed", sphereSpeed_);
  reader.Field("radiusToParent", radiusToParent_);
  reader.Field("sphereCount", sphereCount_);
}

void SpawnSpheres::OnStart() {
  mobskills::SpherePointController* point = PointOf(sphereParent_, gameObject());
  auto* pointView = point ? point->GetComponent<realtime::NetworkView>() : nullptr;
  if (!pointView) {
    engine::Log::Error(gameObject().name() + ": no networked sphere point; no spheres");
    return;
  }
  point_ = &point->gameObject();
  // A later start finds bossHealth_ set and does not subscribe twice.
  if (!bossHealth_) {
    bossHealth_ = player::Health::GetHealth(&gameObject());
    if (player::Health* boss = bossHealth_.get()) {
      bossDieListener_ = boss->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnBossDie(); });
    }
  }
  const int count = sphereCount_.Value();
  const float radius = radiusToParent_.Value();
  const engine::Vector3 center = point->point().position();
  const engine::Quaternion rotation = point->point().rotation();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (int i = 0; i < count; ++i) {
    // Four spheres stand at 0, 90, 180 and 270 degrees; at radius 3 the first is at (0, 0, 3) from
    // the centre and the second at (3, 0, 0). A count of 0 or less never enters the loop, so the
    // division is not reached.
    const float angle = static_cast<float>(i) * (360.0f / static_cast<float>(count));
    const engine::Vector3 at = center + engine::Quat::AngleAxis(angle, engine::Vector3(0, 1, 0)) * engine::Vector3(0, 0, 1) * radius;
    engine::GameObject* sphere = client.InstantiateSceneObject(spherePrefab_.Value(), at, rotation);
    if (!sphere) continue;
    if (auto* orbit = sphere->GetComponent<mobskills::RotatingAroundController>()) {
      orbit->Run(pointView->viewID(), sphereSpeed_.Value(), radius);
    } else {
      engine::Log::Error("sphere template \"" + spherePrefab_.Value() + "\" does not circle");
    }
    player::Health* health = sphere->GetComponent<player::Health>();
    // A sphere without Health stays in the scene but is not listed, so livingSpheres() leaves it
    // out and the loop in OnBossDie passes it by.
    if (!health) continue;
    const std::uint64_t listener = health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnSphereDie(dead); });
    spheres_.emplace_back(health, listener);
  }
}

void SpawnSpheres::OnSphereDie(player::Health* sphere) {
  const auto it = std::find_if(spheres_.begin(), spheres_.end(), [sphere](const auto& entry) { return entry.first.get() == sphere; });
  if (it == spheres_.end()) return;
  sphere->onDie.Unsubscribe(it->second);
  spheres_.erase(it);
}

void SpawnSpheres::OnBossDie() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The list is emptied before the loop, so a call to OnSphereDie during it cannot erase from the
  // entries being walked.
  for (auto& [health, listener] : std::exchange(spheres_, {})) {
    player::Health* sphere = health.get();
    if (!sphere) continue;
    // Unsubscribed before the destroy, so the removal does not come back as a sphere's death.
    sphere->onDie.Unsubscribe(listener);
    if (auto* view = sphere->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
  }
  if (engine::GameObject* point = point_.get()) {
    if (auto* controller = point->GetComponent<mobskills::SpherePointController>()) controller->ClearSpheres();
  }
}

}  // namespace mobai
