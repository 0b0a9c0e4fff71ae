/*
 * Runs the build as a coroutine that OnStart launches, while OnUpdate only watches the flag the
 * coroutine sets at its end. The currentBuilding variable decides between placing a new building
 * and going on with an old one, and remainBuildingTime carries the seconds left between runs. When
 * ResetTurretBuilding is bound to the same variable, clearing it makes the next run start afresh.
 */
#include "src/mobai/turrets/BuildTurret.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/TaskClock.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/TurretBuildController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

namespace {
constexpr const char* kBuildCastBool = "IsCast";
// The building's parts show once the build is this far on.
constexpr float kFirstPartProgress = 0.1f;
constexpr float kSecondPartProgress = 0.5f;
}  // namespace

void BuildTurret::Load(engine::bt::TaskReader& reader) {
  reader.Field("model", model_);
  reader.Field("buildTurretGo", buildTurretGo_);
  reader.Field("buildTime", buildTime_);
  reader.Field("posOffset", posOffset_);
  reader.Field("currentBuilding", currentBuilding_);
  reader.Field("remainBuildingTime", remainBuildingTime_);
}

void BuildTurret::OnAwake() {
  perks_ = gameObject().GetComponent<player::PlayerPerks>();
  health_ = gameObject().GetComponent<player::MobHealth>();
  engine::GameObject* model = model_.Value().get();
  // The animator is taken from the model object when one is bound, else from the bot itself.
  animator_ = (model ? *model : gameObject()).GetComponent<engine::Animator>();
}

void BuildTurret::OnStart() {
  // The flag is still true from an earlier run, and OnUpdate would report success at once if it
  // were not cleared.
  isComplete_ = false;
  StartCoroutine(Build());
}

TaskStatus BuildTurret::OnUpdate() { return isComplete_ ? TaskStatus::Success : TaskStatus::Running; }

// A missing health or perks component counts as no interruption. Build asks this before each
// frame's step.
bool BuildTurret::Interrupted() const {
  const player::MobHealth* health = health_.get();
  if (health && health->isDead()) return true;
  const player::PlayerPerks* perks = perks_.get();
  return perks && (perks->HavePerk(player::PerkType::stuned) || perks->HavePerk(player::PerkType::feared) ||
                   perks->HavePerk(player::PerkType::taunt));
}

void BuildTurret::PlaceBuilding() {
  const engine::Quaternion facing = transform().rotation();
  // The offset is given in the bot's own axes, so it is turned by the bot's facing before it is
  // added; the result is then snapped to the mesh.
  const engine::Vector3 point = mobskills::MobSkillCast::SnapToMesh(transform().position() + facing * posOffset_.Value());
  engine::GameObject* building = realtime::RealtimeClient::Get().InstantiateSceneObject(
      buildTurretGo_.Value(), point, facing * engine::Quat::Euler(0, -90, 0));
  currentBuilding_.SetValue(building);
}

engine::Routine BuildTurret::Build() {
  if (engine::Animator* animator = animator_.get()) animator->SetBool(kBuildCastBool, true);
  const float start = TaskClock::Now();
  float buildTime = buildTime_.Value();
  if (!currentBuilding_.Value()) {
    PlaceBuilding();
  } else {
    // The time left becomes the whole length of this run, so progress starts again from 0: a 10
    // second build stopped with 4 left resumes as a 4 second one.
    buildTime = remainBuildingTime_.Value();
  }
  engine::GameObject* placed = currentBuilding_.Value().get();
  // Held as a Ref because the building may go away while the coroutine waits between frames; the
  // loop fetches the pointer again each time.
  engine::Ref<mobskills::TurretBuildController> building =
      placed ? placed->GetComponent<mobskills::TurretBuildController>() : nullptr;
  while (TaskClock::Now() - start < buildTime && !Interrupted()) {
    const float remain = start + buildTime - TaskClock::Now();
    // Stored on every frame, since an interruption ends the loop without another chance to save
    // it.
    remainBuildingTime_.SetValue(remain);
    // The loop condition keeps buildTime above zero here. With 4 seconds in all and 3 left,
    // progress is 0.25, so the first part is due and the second is not.
    const float progress = 1 - remain / buildTime;
    if (mobskills::TurretBuildController* controller = building.get()) {
      if (progress > kFirstPartProgress) controller->AddTurretPart(0);
      if (progress > kSecondPartProgress) controller->AddTurretPart(1);
    }
    co_await engine::NextFrame{};
  }
  if (engine::Animator* animator = animator_.get()) animator->SetBool(kBuildCastBool, false);
  isComplete_ = true;
}

void ResetTurretBuilding::Load(engine::bt::TaskReader& reader) { reader.Field("currentBuilding", currentBuilding_); }

TaskStatus ResetTurretBuilding::OnUpdate() {
  if (engine::GameObject* building = currentBuilding_.Value().get()) {
    if (auto* view = building->GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
    currentBuilding_.SetValue(nullptr);
  }
  return TaskStatus::Success;
}

}  // namespace mobai
