/*
 * Aims a pooled beam at a target and reports when the aim is over. StartAim keeps the master's
 * callback and sends the target's view id to all; CastLaserAim then builds the beam and starts
 * Aiming, which turns the mob and moves the beam's far end. A failed start and a finished aim both
 * go through End, which runs the callback on the master. lines_ holds the beams in use, so that
 * OnDespawned can give them back when it cuts an aim short.
 */
#include "src/mobskills/MobSkillLaserAim.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"

namespace mobskills {

void MobSkillLaserAim::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastLaserAim", &MobSkillLaserAim::CastLaserAim, engine::Sender::Master());
  t.Method("OnDespawned", &MobSkillLaserAim::OnDespawned);
}

void MobSkillLaserAim::StartAim(engine::GameObject* target, std::function<void()> onEnd) {
  // Stored before the checks, because End runs it at once when there is no target.
  onEnd_ = std::move(onEnd);
  const auto* targetView = target ? target->GetComponent<realtime::NetworkView>() : nullptr;
  auto* view = GetComponent<realtime::NetworkView>();
  if (!targetView || !view) {
    End();
    return;
  }
  // 32767 still passes; 40000 squeezed into a signed 16-bit value would come out as -25536 and
  // name no such view.
  if (targetView->viewID() < 0 || targetView->viewID() > kMaxViewId) {
    engine::Log::Error("MobSkillLaserAim: " + target->name() + "'s view id " + std::to_string(targetView->viewID()) +
                       " does not fit a call; " + gameObject().name() + " aims at no one");
    End();
    return;
  }
  view->RPC<&MobSkillLaserAim::CastLaserAim>(realtime::RpcTarget::All, targetView->viewID());
}

void MobSkillLaserAim::CastLaserAim(std::int32_t targetID) {
  realtime::NetworkView* targetView = nullptr;
  if (targetID < 0 || targetID > kMaxViewId) {
    engine::Log::Error("MobSkillLaserAim: " + gameObject().name() + " heard target id " + std::to_string(targetID) +
                       ", which no call can name; no aim");
  } else {
    targetView = realtime::RealtimeClient::Get().FindView(targetID);
  }
  if (!targetView) {
    End();
    return;
  }
  engine::GameObject* go = core::PoolsManager::Inst(values_.prefab, transform().position(), engine::Quaternion(1, 0, 0, 0));
  engine::LineRenderer* line = go ? go->GetComponent<engine::LineRenderer>() : nullptr;
  if (!line) {
    engine::Log::Error("MobSkillLaserAim: \"" + values_.prefab + "\" makes no line");
    if (go) core::PoolsManager::Despawn(go);
    End();
    return;
  }
  // Point 0 is the mob's end and is set just here; Aiming moves point 1 after the target.
  line->set_positionCount(2);
  line->set_startWidth(values_.rayWidth);
  line->set_endWidth(values_.rayWidth);
  line->SetPosition(0, transform().position() + engine::Vector3(0, kHeight, 0));
  line->SetPosition(1, targetView->transform().position() + engine::Vector3(0, kHeight, 0));
  lines_.emplace_back(line);
  StartCoroutine(Aiming(&targetView->gameObject(), line));
}

engine::Routine MobSkillLaserAim::Aiming(engine::Ref<engine::GameObject> target, engine::Ref<engine::LineRenderer> line) {
  // Time is counted in fixed steps; an aimTime of 0 or less skips the loop and releases the beam
  // straight away.
  float left = values_.aimTime;
  while (left > 0) {
    engine::GameObject* aimed = target.get();
    engine::LineRenderer* beam = line.get();
    // A target that left the room (gone, or back in its pool) ends the aim as if its time were over.
    if (!aimed || !aimed->activeInHierarchy() || !beam) break;
    const engine::Vector3 to = aimed->transform().position();
    beam->SetPosition(1, to + engine::Vector3(0, kHeight, 0));
    engine::Vector3 look = to - transform().position();
    // Without the height difference the mob turns level instead of tilting towards the target.
    look.y = 0;
    // Right on top of the target there is no direction to look in, so the mob keeps its rotation.
    if (glm::dot(look, look) > 1e-8f) {
      const engine::Quaternion goal = engine::Quat::LookRotation(look);
      const engine::Quaternion now = transform().rotation();
      const float angle = engine::Quat::Angle(now, goal);
      // Dividing the step by the remaining angle keeps the turning speed even: with a fixed step
      // of 0.02 s the step is 14.4 degrees, so 90 degrees off gives a fraction of 0.16, and 10
      // degrees off is capped at 1. An angle of 0 must not reach the division.
      transform().set_rotation(angle <= 0 ? goal
                                          : engine::Quat::Slerp(now, goal,
                                                                std::min(1.0f, kTurnSpeed * engine::Time::fixedDeltaTime() / angle)));
    }
    left -= engine::Time::fixedDeltaTime();
    co_await engine::WaitForFixedUpdate{};
  }
  Release(line.get());
  End();
}

void MobSkillLaserAim::Release(engine::LineRenderer* line) {
  // Entries whose line is already gone are swept out too, so a null line still tidies the list and
  // isAiming stays right.
  std::erase_if(lines_, [line](const engine::Ref<engine::LineRenderer>& l) { return !l.get() || l.get() == line; });
  if (!line) return;
  line->set_positionCount(0);
  core::PoolsManager::Despawn(&line->gameObject());
}

void MobSkillLaserAim::End() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  // The callback is taken out before it runs, so it runs once, and a new aim started from inside
  // it keeps its own callback.
  if (auto end = std::exchange(onEnd_, nullptr)) end();
}

void MobSkillLaserAim::OnDespawned() {
  StopAllCoroutines();
  // Release erases from lines_, so the loop walks a separate list that cannot change under it.
  const std::vector<engine::Ref<engine::LineRenderer>> lines = std::move(lines_);
  lines_.clear();
  for (const auto& line : lines) Release(line.get());
}

}  // namespace mobskills
