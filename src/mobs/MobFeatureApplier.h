#pragma once

namespace core {
class MobFeatureData;
}
namespace engine {
class GameObject;
}

namespace mobs {

class MobFeature;

// Equips mobs with the behaviour of elite feature data, by the data's kind.
class MobFeatureApplier {
 public:
  // The added feature component, or nullptr: a feature of kind None adds nothing, and the speed
  // feature changes the mob's stats (an error when it has none) without adding a component.
  static MobFeature* ApplyFeature(const core::MobFeatureData& data, engine::GameObject& objectToApply);
};

}  // namespace mobs
