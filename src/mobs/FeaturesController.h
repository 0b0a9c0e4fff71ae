#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobType.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace mobs {

class MobController;
class MobFeature;

// Holds and runs an elite's or miniboss's features. Every client attaches the same ones a short
// while after the mob's creation, by the numbers its spawn area or boss room gives; the master
// alone runs them, one acting at a time, and each shows its action to all with one remote call.
class FeaturesController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kAttachDelay = 0.25f;

  static void BindMethods(engine::MethodTable& t);

  // Master: the feature numbers an elite (or common) or a miniboss gets in this mode and world.
  static std::vector<int> GetRandomFeatures(MobType kind);
  // Up to count distinct numbers of the candidates, each pick below(n) in [0, n).
  template <class Below>
  static std::vector<int> DrawFeatures(const std::vector<int>& candidates, int count, Below&& below) {
    std::vector<int> left = candidates;
    std::vector<int> drawn;
    for (int i = 0; i < count && !left.empty(); ++i) {
      const int at = below(static_cast<int>(left.size()));
      drawn.push_back(left[static_cast<std::size_t>(at)]);
      left.erase(left.begin() + at);
    }
    return drawn;
  }

  // A boss room's elite attaches these instead of its area's.
  void SetBossFeatureNumber(std::vector<int> numbers) { bossFeaturesNumbers_ = std::move(numbers); }
  bool isActive() const { return isActive_; }
  // Attached features in order; an empty entry stands for a feature that adds no component.
  const std::vector<engine::Ref<MobFeature>>& features() const { return curFeatures_; }

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void Update() override;
  void OnDestroy() override;
  void OnDespawned();

 private:
  engine::Routine Attaching();
  // Adds, number by number, every feature of the mode's list with that number.
  void Attach(const std::vector<int>& numbers);
  // A boss fight's: the map's features whose number is listed, in the map's order.
  void AttachInMapOrder(const std::vector<int>& numbers);
  void DeleteFeatures();
  void Unhook();

  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<MobController> mobController_;
  std::vector<engine::Ref<MobFeature>> curFeatures_;
  engine::Ref<MobFeature> activeFeature_;
  bool isActive_ = false;
  std::vector<int> bossFeaturesNumbers_;
  std::uint64_t dieListener_ = 0;
  std::uint64_t despawnListener_ = 0;
  engine::Coroutine attaching_;
};

}  // namespace mobs
