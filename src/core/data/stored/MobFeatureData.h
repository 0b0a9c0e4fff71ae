#pragma once
#include <memory>

namespace engine {
class DataReader;
class GameObject;
}  // namespace engine
namespace mobs {
class MobFeature;
}

namespace core {

// An elite feature: ApplyFeature equips a mob with the matching behaviour and its numbers.
class MobFeatureData {
 public:
  virtual ~MobFeatureData() = default;

  int number = 0;  // the feature's identity, exchanged between clients

  // The added feature component, or nullptr; the base adds nothing.
  virtual mobs::MobFeature* ApplyFeature(engine::GameObject& objectToApply) const;
};

}  // namespace core
