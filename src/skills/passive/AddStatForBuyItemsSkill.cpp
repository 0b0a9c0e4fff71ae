/*
 * Counts the local player's purchases and applies a stat change when the count reaches the target.
 * Setting a description starts the count again from 0.
 */
#include "src/skills/passive/AddStatForBuyItemsSkill.h"

#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/dungeon/objects/TraderEvents.h"

namespace skills {

void AddStatForBuyItemsSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<AddStatForBuyItemsSkillDescription>(description, "AddStatForBuyItemsSkill");
  changePlayerParamsEffect_ =
      myDescription_ ? NamedEffect(myDescription_->changePlayerParamsEffect, "AddStatForBuyItemsSkill") : nullptr;
  curPurchasesCount_ = 0;
}

// Purchases are the local player's: a bot's copy on the master must not count them.
void AddStatForBuyItemsSkill::OnSkillEnable(engine::GameObject&) {
  if (IsOwnPlayerHero()) subs_.Add<core::BuyItemEvent>(this, &AddStatForBuyItemsSkill::OnBuyItem);
}

void AddStatForBuyItemsSkill::OnBuyItem(const core::Untyped&) {
  if (!myDescription_) return;
  // Testing for equality makes it fire once: with purchasesCount 3 the third purchase applies the
  // change and the fourth, at 4, does not. The count moves on even without an effect.
  if (++curPurchasesCount_ != myDescription_->purchasesCount || !changePlayerParamsEffect_) return;
  ApplyStatChange(*changePlayerParamsEffect_);
}

}  // namespace skills
