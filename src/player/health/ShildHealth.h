#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "realtime/NetworkObserver.h"
#include "src/player/health/Health.h"

namespace engine {
class MethodTable;
}

namespace player {

class MobHealth;

// A mob's separate networked shield. Hits count only on the shield's owner, which asks the master
// to remove it when it breaks; the master also removes it when the protected mob dies.
class ShildHealth final : public Health, public realtime::NetworkObserver {
 public:
  static void BindMethods(engine::MethodTable& t);

  int maxHp() const { return maxHp_; }
  MobHealth* OwnerHealth() const { return owner_.get(); }
  // Master only: keeps the mob and listens to its death.
  void set_OwnerHealth(MobHealth* mob);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;
  void OnDestroy() override;

  // amount, plus level × hpPerLevel above level 1, becomes the maximum and the hit points.
  void SetMaxHp(int amount, int level);
  void SetHealth(int h) override;
  void Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3 force, bool isCritical,
              bool isHeroSkill, const std::any* data) override;

  // Receiver, on the master.
  void ShildDestroy();

 private:
  void StopListeningToOwner();
  void StartRemoval(float delay);
  engine::Routine RemoveRoutine(float delay);

  engine::Ref<MobHealth> owner_;
  std::uint64_t ownerDieSubscription_ = 0;
  int maxHp_ = 0;
  int hpPerLevel_ = 50;
};

}  // namespace player
