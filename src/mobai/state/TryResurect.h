#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class AnimationEventsController;
class MobHealth;
}  // namespace player

namespace mobai {

// A knocked-down mob falls on every client and lies with resurectBarHpPercent of its health for
// resurectTime seconds; if the heroes do not finish it, it rises with resurectHp. Runs until the
// model's get-up clip reaches its end, then succeeds.
class TryResurect : public engine::bt::ActionTask {
 public:
  ~TryResurect() override { Unsubscribe(); }

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;
  void OnEnd() override;

 private:
  void OnGotUp();
  void Unsubscribe();

  engine::bt::SharedFloat resurectTime_;
  engine::bt::SharedFloat resurectHp_;
  engine::bt::SharedFloat resurectBarHpPercent_;
  // The mob's model; the mob itself when unset.
  engine::bt::SharedObject model_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<player::AnimationEventsController> events_;
  std::uint64_t subscription_ = 0;
  bool gotUp_ = false;
};

}  // namespace mobai
