#pragma once
#include <memory>
#include <vector>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The elite features to draw from and how many an elite or a miniboss gets in each world
// (data/mobs/FeaturesMap.json). Pools name features by number.
class FeaturesMap {
 public:
  static const FeaturesMap& Get();
  static FeaturesMap FromData(const engine::DataReader& reader);

  std::vector<int> eliteFeaturesCounts;  // by world
  std::vector<int> eliteHardFeaturesCounts;
  std::vector<int> minibossFeaturesCounts;
  std::vector<int> minibossHardFeaturesCounts;
  const MobFeatureData* testFeature = nullptr;  // when set, every featured mob gets it instead
  std::vector<const MobFeatureData*> featues;
  std::vector<const MobFeatureData*> featuesSurvivalMode;

  // nullptr when no feature has that number.
  const MobFeatureData* FindByNumber(int number) const;

 private:
  std::vector<std::shared_ptr<const MobFeatureData>> all_;
};

}  // namespace core
