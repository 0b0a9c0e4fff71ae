#pragma once
#include <cstdint>

#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace skills {

class AddStatForBuyItemsSkillDescription;

// A permanent stat change at the purchasesCount-th item the player buys from traders, once.
class AddStatForBuyItemsSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;

  std::int32_t curPurchasesCount() const { return curPurchasesCount_; }

 private:
  void OnBuyItem(const core::Untyped& payload);

  const AddStatForBuyItemsSkillDescription* myDescription_ = nullptr;
  const effects::GameEffect* changePlayerParamsEffect_ = nullptr;
  std::int32_t curPurchasesCount_ = 0;
  core::Subscriptions subs_;
};

}  // namespace skills
