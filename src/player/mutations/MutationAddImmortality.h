#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/player/mutations/Mutation.h"

namespace core {
struct PlayerGetDamageEventArgs;
}

namespace player {

class PlayerHealth;

// A hit on the hero after a quiet spell makes it immune for immortalTime seconds; hits while it
// is immune start nothing.
class MutationAddImmortality final : public Mutation {
 public:
  void Init(const MutationDescription& description) override;
  bool isRun() const { return isRun_; }

 private:
  void OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args);
  engine::Routine Immortality();

  float immortalTime_ = 0;
  bool isRun_ = false;
  engine::Ref<PlayerHealth> health_;
  core::Subscriptions subs_;
};

}  // namespace player
