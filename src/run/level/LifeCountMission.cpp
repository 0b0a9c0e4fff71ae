#include "src/run/level/LifeCountMission.h"

#include "engine/Format.h"
#include "src/player/health/HealthEvents.h"

namespace run {

void LifeCountMission::OnStarted() {
  ShowLives();
  // Each hero's fall reaches every client, the master among them, which runs the missions.
  subs_.Add<player::PlayerDieEvent>(this, &LifeCountMission::OnDie);
}

void LifeCountMission::OnDie(const player::PlayerDieEventArgs&) {
  --lifeCount_;
  ShowLives();
  if (lifeCount_ <= 0) Failed();
}

void LifeCountMission::ShowLives() { UpdateTitle(engine::Format("{0} ({1})", title(), lifeCount_)); }

void LifeCountMission::OnDestroy() {
  subs_.Clear();
  Mission::OnDestroy();
}

}  // namespace run
