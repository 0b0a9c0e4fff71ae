#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace core {
struct LavaBotSettings;
}
namespace player {
class Health;
class MobHealth;
}  // namespace player
namespace settings {
class ParticleController;
}
namespace skills {
class LavaBotVoidZonesController;
}

namespace mobai {

// The lava bot spits its stream ahead of itself; should the bot die, the stream it laid is cut
// short on every client.
class CastLavaStream : public engine::bt::ActionTask {
 public:
  static constexpr float kParticlesSeconds = 3.0f;
  ~CastLavaStream() override;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  void Cast();
  void OnBotDie(player::Health* health);
  void Unsubscribe();
  engine::Routine DisableParticlesLater();

  engine::bt::SharedString lavaStream_;
  const core::LavaBotSettings* lavaBotSettings_ = nullptr;
  engine::Ref<settings::ParticleController> particleController_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t dieHandler_ = 0;
  engine::Ref<skills::LavaBotVoidZonesController> voidZonesController_;
};

}  // namespace mobai
