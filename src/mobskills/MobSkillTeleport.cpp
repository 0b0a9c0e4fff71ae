/*
 * Moves a mob to a new place in two stages on each client. Run settles the destination and sends
 * only its x and z; RunTeleport rebuilds the point, shows the two portals and starts MoveLater,
 * which makes the move after the delay. Awake caches the health component, which Run reads for the
 * boss flag and MoveLater for death.
 */
#include "src/mobskills/MobSkillTeleport.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Rng.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "src/effects/fx/PortalFxAnimation.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/MobHealth.h"

namespace mobskills {

void MobSkillTeleport::BindMethods(engine::MethodTable& t) {
  t.Rpc("RunTeleport", &MobSkillTeleport::RunTeleport, engine::Sender::Master());
}

void MobSkillTeleport::Awake() { mobHealth_ = GetComponent<player::MobHealth>(); }

engine::Vector3 MobSkillTeleport::AroundCenter(engine::Rng& rng, engine::Vector3 center, float minDistance,
                                               float maxDistance) {
  // Example: draws of 0.6 and -0.8 have length 1, so with a distance draw of 5 the result is
  // centre + (3, 0, -4). If both draws are almost 0 the direction is zero and the centre itself is
  // returned, whatever the distance.
  const float a = MobSkillCast::Draw(rng, -1, 1);
  const float b = MobSkillCast::Draw(rng, -1, 1);
  const float length = std::sqrt(a * a + b * b);
  const engine::Vector3 direction = length > 0.00001f ? engine::Vector3(a / length, 0, b / length) : engine::Vector3(0);
  return center + direction * MobSkillCast::Draw(rng, minDistance, maxDistance);
}

void MobSkillTeleport::Run() {
  // The fallback: a mob that is no boss, or a boss with no arena found, is sent to where it
  // already stands, and the portals still show.
  engine::Vector3 destination = transform().position();
  const player::MobHealth* health = mobHealth_.get();
  if (health && health->isBoss()) {
    if (const BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position())) {
      // The seed stays here. Receivers get the finished point and draw nothing themselves.
      engine::Rng rng(static_cast<std::uint32_t>(MobSkillCast::DrawShortSeed()));
      destination = AroundCenter(rng, arena->GetCenterPointPosition(), values_.minDistance, values_.maxDistance);
    }
  }
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  view->RPC<&MobSkillTeleport::RunTeleport>(realtime::RpcTarget::All, std::int32_t{MobSkillCast::Pack(destination.x)},
                                            std::int32_t{MobSkillCast::Pack(destination.z)});
}

void MobSkillTeleport::RunTeleport(std::int32_t x, std::int32_t z) {
  // The height comes from this client's copy of the mob, not from the arena's centre.
  const engine::Vector3 destination(MobSkillCast::UnpackReceived(x, "RunTeleport"), transform().position().y,
                                    MobSkillCast::UnpackReceived(z, "RunTeleport"));
  // Shown before the move is started, while the mob still stands at its old place.
  ShowPortal(transform().position());
  ShowPortal(destination);
  StartCoroutine(MoveLater(destination));
}

void MobSkillTeleport::ShowPortal(engine::Vector3 at) {
  const engine::TemplateRef fx = engine::TemplateRegistry::Get().Find(values_.prefab);
  // A missing template costs only the effect: RunTeleport goes on and the mob still moves.
  if (!fx) {
    engine::Log::Error("RunTeleport: no portal template \"" + values_.prefab + "\"");
    return;
  }
  // Its own copy, not a pooled one: it goes when its animation ends.
  engine::GameObject& portal = fx->Instantiate(at + engine::Vector3(0, kFxHeight, 0));
  if (auto* appear = portal.GetComponent<effects::PortalFxAnimation>()) appear->PlayerAppear();
}

engine::Routine MobSkillTeleport::MoveLater(engine::Vector3 destination) {
  co_await engine::WaitForSeconds{values_.teleportDelay};
  const player::MobHealth* health = mobHealth_.get();
  // Checked after the wait, so a mob that died between the portals and the move stays where it
  // fell.
  if (health && health->isDead()) co_return;
  transform().set_position(destination);
}

}  // namespace mobskills
