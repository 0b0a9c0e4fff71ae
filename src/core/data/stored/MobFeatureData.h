#pragma once
#include <memory>

namespace engine {
class DataReader;
}  // namespace engine

namespace core {

// Which feature class a MobFeatureData is; the mobs' feature applier switches on it.
enum class MobFeatureKind { None, Bomber, Defiler, Freeze, Plague, ProjectileOnHit, ShieldMob, Speed, Teleport };

// An elite feature's numbers; mobs::MobFeatureApplier equips a mob with the matching behaviour.
class MobFeatureData {
 public:
  explicit MobFeatureData(MobFeatureKind kind = MobFeatureKind::None) : kind_(kind) {}
  virtual ~MobFeatureData() = default;

  int number = 0;  // the feature's identity, exchanged between clients

  MobFeatureKind kind() const { return kind_; }

 private:
  MobFeatureKind kind_;
};

}  // namespace core
