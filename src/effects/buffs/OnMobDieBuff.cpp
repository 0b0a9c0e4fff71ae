#include "src/effects/buffs/OnMobDieBuff.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/core/data/GameEffect.h"
#include "src/mobs/RoomMobsManager.h"

namespace effects {

OnMobDieBuff::OnMobDieEffect OnMobDieBuff::ReadOnMobDieEffect(const engine::DataReader& value) {
  const std::string text = value.As<std::string>();
  if (text == "vampirism") return OnMobDieEffect::vampirism;
  if (text == "vampirismImproved") return OnMobDieEffect::vampirismImproved;
  value.Fail("expected \"vampirism\" or \"vampirismImproved\"");
}

std::vector<OnMobDieBuff*>& OnMobDieBuff::Running() {
  static std::vector<OnMobDieBuff*> running;
  return running;
}

OnMobDieBuff::~OnMobDieBuff() {
  if (listener_ != 0) Withdraw();
}

void OnMobDieBuff::Withdraw() {
  if (listener_ != 0) mobs::RoomMobsManager::onMobDie().Unsubscribe(listener_);
  listener_ = 0;
  std::vector<OnMobDieBuff*>& running = Running();
  running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

void OnMobDieBuff::OnStart() {
  std::vector<OnMobDieBuff*>& running = Running();
  if (std::find(running.begin(), running.end(), this) == running.end()) running.push_back(this);
  if (onMobDieEffect == OnMobDieEffect::vampirismImproved) {
    std::vector<OnMobDieBuff*> basic;
    for (OnMobDieBuff* other : running) {
      if (other->onMobDieEffect == OnMobDieEffect::vampirism) basic.push_back(other);
    }
    for (OnMobDieBuff* other : basic) {
      other->Withdraw();
      other->ForceStop();
    }
  }
  BuffBase::OnStart();
  if (listener_ != 0) return;
  listener_ = mobs::RoomMobsManager::onMobDie().Subscribe([this](player::MobHealth*, std::int32_t killerViewId) {
    engine::GameObject* target = affectedObject();
    const auto* view = target ? target->GetComponent<realtime::NetworkView>() : nullptr;
    if (!view || view->viewID() != killerViewId || !gameEffect) return;
    gameEffect->Apply(*target, nullptr, nullptr, {});
  });
}

void OnMobDieBuff::OnEnd() {
  Withdraw();
  BuffBase::OnEnd();
}

}  // namespace effects
