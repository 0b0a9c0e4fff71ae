#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/StarterPacks.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// One starter pack's cell in the shop's offers section: its gold, crystals and chests, what a chest
// holds, and whether the player has had it in view.
class OfferShopSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // "These chests contain:" and the chest's name with its count, or the one chest's texts.
  static void WriteChestTexts(engine::Text& chestContains, engine::Text& chestDescription, int chestsCount);

  void SetReward(const core::StarterPacks::StarterPackReward& reward) { reward_ = reward; }
  void SetOfferNumber(int number) { offerNumber_ = number; }
  int GetOfferNumber() const { return offerNumber_; }
  bool IsViewed() const { return isViewed_; }
  void SetAsViewed() { isViewed_ = true; }
  void UpdateUI();
  int GetEpicsCount() const { return 1; }
  int GetRaresCount() const { return 1; }
  int GetCommonsCount() const { return 1; }
  // The chest's most gold times the chests; 0, logged, for a chest the data does not know.
  int GetCoinsCount() const;

  engine::Text* goldText() const { return gold_.get(); }
  engine::Text* chestDescription() const { return chestDescription_.get(); }

 private:
  engine::Ref<engine::Text> gold_;
  engine::Ref<engine::Text> crystals_;
  engine::Ref<engine::Text> epics_;
  engine::Ref<engine::Text> rares_;
  engine::Ref<engine::Text> commons_;
  engine::Ref<engine::Text> goldCoins_;
  engine::Ref<engine::Text> chestDescription_;
  engine::Ref<engine::Text> chestContains_;
  core::StarterPacks::StarterPackReward reward_;
  int offerNumber_ = 0;
  bool isViewed_ = false;
};

}  // namespace shop
