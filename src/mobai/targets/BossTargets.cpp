/*
 * Two tasks that pick from the living heroes of a boss room. One looks the room up at every update
 * and publishes the whole list; the other keeps the room it found and draws a single hero.
 */
#include "src/mobai/targets/BossTargets.h"

#include <cstdint>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/BossSpawner.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetAllBossTargets::Load(engine::bt::TaskReader& reader) {
  reader.Field("playersTargets", playersTargets_);
  reader.Field("playersCount", playersCount_);
}

TaskStatus GetAllBossTargets::OnUpdate() {
  engine::bt::ObjectList targets;
  if (const mobskills::BossSpawner* room = mobskills::BossSpawner::GetBossSpawner(transform().position())) {
    for (engine::GameObject* hero : room->GetAllNotDeadHeroes()) targets.emplace_back(hero);
  }
  // The count is taken before the list is moved away, as a moved-from list no longer has a
  // dependable size.
  playersCount_.SetValue(static_cast<std::int32_t>(targets.size()));
  playersTargets_.SetValue(std::move(targets));
  return TaskStatus::Success;
}

void GetBossesRandomTarget::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void GetBossesRandomTarget::OnAwake() {
  const auto* view = gameObject().GetComponent<realtime::NetworkView>();
  // Seeded from the network view's id, so the same id starts the same sequence; without a view the
  // seed is 1.
  rng_ = engine::Rng(view ? static_cast<std::uint32_t>(view->viewID()) : 1u);
}

TaskStatus GetBossesRandomTarget::OnUpdate() {
  if (!roomLooked_) {
    // Set before the lookup, so a search that finds no room is not repeated and later updates
    // fail.
    roomLooked_ = true;
    room_ = mobskills::BossSpawner::GetBossSpawner(transform().position());
  }
  const mobskills::BossSpawner* room = room_.get();
  if (!room) return TaskStatus::Failure;
  room->FillNotDeadHeroes(alive_);
  if (alive_.empty()) return TaskStatus::Failure;
  target_.SetValue(alive_[static_cast<std::size_t>(rng_.Range(0, static_cast<int>(alive_.size())))]);
  return TaskStatus::Success;
}

}  // namespace mobai
