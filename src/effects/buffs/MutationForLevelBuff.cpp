/*
 * Listens to the level-ups of the buff's target on its owner's client and applies the mutation
 * effect when enough have been counted, from the first start until OnEnd unsubscribes.
 */
#include "src/effects/buffs/MutationForLevelBuff.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/player/hero/Experience.h"

namespace effects {

void MutationForLevelBuff::OnStart() {
  BuffBase::OnStart();
  engine::GameObject* target = affectedObject();
  // A repeated start keeps the running count and the one subscription.
  if (!target || levelUpListener_) return;
  experience_ = target->GetComponent<player::Experience>();
  const auto* view = target->GetComponent<realtime::NetworkView>();
  player::Experience* experience = experience_.get();
  if (!experience || !view || !view->isMine()) return;
  levelCounter_ = 0;
  levelUpListener_ = experience->levelUp.Subscribe([self = weak_from_this()](int) {
    if (const std::shared_ptr<BuffBase> buff = self.lock()) static_cast<MutationForLevelBuff&>(*buff).OnLevelUp();
  });
}

void MutationForLevelBuff::OnLevelUp() {
  // With levelCount 3 the calls count 1, 2, then 3, which resets to 0 and applies; a levelCount of
  // 1 or less applies at each call.
  if (++levelCounter_ < levelCount) return;
  levelCounter_ = 0;
  engine::GameObject* target = affectedObject();
  if (randomMutationEffect && target) randomMutationEffect->Apply(*target, nullptr, nullptr, {});
}

void MutationForLevelBuff::OnEnd() {
  if (player::Experience* experience = experience_.get(); experience && levelUpListener_) {
    experience->levelUp.Unsubscribe(levelUpListener_);
  }
  levelUpListener_ = 0;
  BuffBase::OnEnd();
}

}  // namespace effects
