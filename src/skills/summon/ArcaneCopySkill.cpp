/*
 * Places a decoy in front of the hero and starts it on every client. Cast runs where the hero is
 * owned: it finds a spot, creates the networked object, works out the damage and sends both by
 * RPC. SetArcaneCopyRPC looks the object up by view id, hands it the local description and runs
 * it, so the object has to exist before the message goes out.
 */
#include "src/skills/summon/ArcaneCopySkill.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/FormSkillDescriptions.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/attackobjects/ArcaneCopyController.h"
#include "src/skills/core/SkillController.h"

namespace skills {

namespace {
constexpr std::uint32_t kWallLayers = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
}  // namespace

void ArcaneCopySkill::BindMethods(engine::MethodTable& t) {
  // Sent on the hero's view by the client deciding for it: its owner, the master for a bot.
  t.Rpc("SetArcaneCopyRPC", &ArcaneCopySkill::SetArcaneCopyRPC, engine::Sender::Owner());
}

void ArcaneCopySkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<ArcaneCopySkillDescription>(description, "ArcaneCopySkill");
}

void ArcaneCopySkill::Cast() {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  auto* skills = hero->GetComponent<SkillController>();
  if (!skills) return;
  engine::Vector3 facing = hero->transform().forward();
  const float length = glm::length(facing);
  // A facing too short to normalise becomes zero instead of dividing by almost nothing; the decoy
  // then appears at the hero's own position.
  facing = length > 1e-5f ? facing / length : engine::Vector3(0);
  const engine::Vector3 from = hero->transform().position();
  float distance = myDescription_->copyAppearDistance;
  engine::RaycastHit hit;
  // The ray starts kRayRaise above the hero's position, but the decoy is placed from the unraised
  // one. With an appear distance of 4 and a wall hit at 2.5, it stands 2.5 ahead.
  if (engine::Physics::Raycast(from + engine::Vector3(0, kRayRaise, 0), facing, hit, distance, kWallLayers,
                               engine::Physics::QTI::Ignore)) {
    distance = hit.distance;
  }
  const realtime::NetworkView* copy = CreateAtPoint(skills->arcaneCopyTemplate(), from + facing * distance);
  if (!copy) {
    engine::Log::Error("ArcaneCopySkill: " + skills->arcaneCopyTemplate() + " makes no networked decoy");
    // Leaving here keeps the mana: it is spent only once a decoy exists and has been announced.
    return;
  }
  const std::int32_t damage = AreaSkillRules::Damage(myDescription_->damage, myDescription_->addDamageCoef, *hero);
  view->RPC<&ArcaneCopySkill::SetArcaneCopyRPC>(realtime::RpcTarget::All, copy->viewID(), damage, view->viewID());
  skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void ArcaneCopySkill::SetArcaneCopyRPC(std::int32_t copyViewId, std::int32_t damage, std::int32_t heroViewId) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(copyViewId);
  auto* copy = view ? view->GetComponent<ArcaneCopyController>() : nullptr;
  if (!myDescription_ || !copy) {
    engine::Log::Error("ArcaneCopySkill: \"SetArcaneCopyRPC\" names view " + std::to_string(copyViewId) +
                         ", which is no decoy here; skipped");
    return;
  }
  // The description must be set before Run. The hero travels as a view id and is passed on without
  // being looked up here.
  copy->SetDescription(myDescription_, damage, heroViewId);
  copy->Run();
}

}  // namespace skills
