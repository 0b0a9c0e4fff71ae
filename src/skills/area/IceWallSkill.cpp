/*
 * Raises an ice wall ahead of the hero. Cast measures the free distance with a ray, creates the
 * networked wall at that point and sends its view id to all clients; SetWallRPC then gives the
 * local copy its lifetime and its hero and starts it. The wall must exist before the call goes
 * out, since the call carries nothing but ids.
 */
#include "src/skills/area/IceWallSkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/AreaEffectSkillDescriptions.h"
#include "src/mobskills/IceWallController.h"
#include "src/player/voice/HeroVoice.h"

namespace skills {

namespace {
// Each layer number becomes one bit of the ray's mask; layers 0 and 3, for instance, would give 1
// | 8 = 9.
constexpr std::uint32_t kWallBlockers = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);

engine::Vector3 Facing(const engine::GameObject& hero) {
  const engine::Vector3 forward = hero.transform().forward();
  const float length = glm::length(forward);
  // A forward of almost no length becomes the zero vector instead of being divided by nearly zero;
  // Cast then places the wall at the hero's own position.
  return length > 1e-5f ? forward / length : engine::Vector3(0);
}
}  // namespace

void IceWallSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetWallRPC", &IceWallSkill::SetWallRPC, engine::Sender::Owner());
}

float IceWallSkill::WallDistance(engine::Vector3 heroPosition, engine::Vector3 facing, float distance) {
  engine::RaycastHit hit;
  // With a distance of 6, an obstacle met after 4 units gives 4 and a clear path gives 6. The
  // raise serves the ray only: Cast places the wall from the unraised position.
  if (engine::Physics::Raycast(heroPosition + engine::Vector3(0, kRayRaise, 0), facing, hit, distance, kWallBlockers,
                               engine::QueryTriggerInteraction::Ignore)) {
    return hit.distance;
  }
  return distance;
}

void IceWallSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<IceWallSkillDescription>(description, "IceWallSkill");
}

void IceWallSkill::Cast() {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(myDescription_, true);
  const engine::Vector3 position = hero->transform().position();
  const engine::Vector3 facing = Facing(*hero);
  const float distance = WallDistance(position, facing, myDescription_->distance);
  engine::GameObject* wall = realtime::RealtimeClient::Get().Instantiate(myDescription_->wallTemplate, position + facing * distance,
                                                                          hero->transform().rotation());
  const auto* wallView = wall ? wall->GetComponent<realtime::NetworkView>() : nullptr;
  // Without a view there is no id by which the clients could find the wall.
  if (!wallView) return;
  view->RPC<&IceWallSkill::SetWallRPC>(realtime::RpcTarget::All, wallView->viewID(), view->viewID());
}

void IceWallSkill::SetWallRPC(std::int32_t wallViewId, std::int32_t heroViewId) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* wallView = client.FindView(wallViewId);
  auto* wall = wallView ? wallView->GetComponent<mobskills::IceWallController>() : nullptr;
  if (!myDescription_ || !wall) {
    engine::Log::Warning("SetWallRPC: no ice wall for view " + std::to_string(wallViewId));
    return;
  }
  realtime::NetworkView* heroView = client.FindView(heroViewId);
  // A hero that cannot be found is passed as null, and the wall is still set and run.
  wall->Set(myDescription_->lifetime, heroView ? &heroView->gameObject() : nullptr);
  wall->Run();
}

}  // namespace skills
