#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/BombBotSettings.h"

namespace engine {
class Collider;
class GameObject;
class MethodTable;
}  // namespace engine
namespace effects {
class CurrentBuffs;
}
namespace player {
class Health;
class PlayerPerks;
}  // namespace player

namespace mobai {

// The bomb a bomb bot arms on itself: on every client it marks the blast's circle and ticks ever
// faster; when its fuse ends the master blows it, which hurts each client's own hero and pets (and
// the master's bot heroes), hides the bot's model and kills it. Killing the bot first defuses it.
// While armed the bot shrugs off control buffs and perks.
class BombBotController final : public engine::Component {
 public:
  // One blast hurts at most this many; the rest of a crowd is spared rather than searched for.
  static constexpr std::size_t kMaxVictims = 16;
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template; the shipped asset otherwise.
  void SetSettings(const core::BombBotSettings& settings) {
    settings_ = settings;
    authored_ = true;
  }
  const core::BombBotSettings& settings() const { return settings_; }

  // Master: arms the bomb for that bot on every client.
  void Run(engine::GameObject& owner);
  // Every client (master): arms it for the bot with that view id.
  void RunRPC(std::int32_t ownerViewId);
  // Every client (master): the blast with that damage.
  void ExplodeRPC(std::int32_t damage);

  engine::GameObject* owner() const { return owner_.get(); }
  engine::GameObject* zone() const { return zone_.get(); }
  bool isTicking() const { return static_cast<bool>(bombTimer_); }

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Fuse();
  void OnOwnerDied();
  void ReleaseOwner();
  void DespawnZone();
  void DamageInReach(int damage);

  core::BombBotSettings settings_;
  engine::Ref<engine::GameObject> owner_;
  engine::Ref<player::Health> ownerHealth_;
  engine::Ref<effects::CurrentBuffs> ownerBuffs_;
  engine::Ref<player::PlayerPerks> ownerPerks_;
  engine::Ref<engine::GameObject> zone_;
  engine::Coroutine bombTimer_{};
  std::uint64_t dieListener_ = 0;
  bool authored_ = false;
  // Kept between blasts, so that a blast allocates nothing.
  std::vector<engine::Collider*> inReach_;
};

}  // namespace mobai
