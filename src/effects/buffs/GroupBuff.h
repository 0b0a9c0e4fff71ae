#pragma once
#include <vector>

#include "src/effects/buffs/BuffBase.h"

namespace effects {

// Gives a set of buffs at once. Ended early it ends them too; ended by its timer they run on.
class GroupBuff final : public BuffBase {
 public:
  std::vector<const BuffBase*> group;

  void LinkAssets(const engine::DataReader& entry, const BuffAssets& assets) override;
  void ForceStop() override;

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<GroupBuff>(*this); }
  void OnStart() override;

 private:
  std::vector<std::shared_ptr<BuffBase>> groupInstanses_;
};

}  // namespace effects
