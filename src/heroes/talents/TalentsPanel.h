#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// The random talent shop of the talents window: gold buys a draw of a talent level, announced for
// the reveal; the level is applied once the reveal is confirmed. The price rises with every
// purchase ("CostIndex", device-local); the account level caps the levels learned.
class TalentsPanel final : public engine::Component {
 public:
  static constexpr std::array<int, 4> kCostTable{500, 1000, 2000, 4000};
  static constexpr const char* kCostIndexKey = "CostIndex";

  static void BindWidgets(engine::WidgetTable& t);
  static TalentsPanel* Get();

  void Awake() override;

  // Enough gold for the price, and the account level + 1 at least the talent levels learned.
  bool CanBuyTalent() const;
  void BuyTalent();
  // The reveal's continue: the drawn talent gains its level.
  void ApplyTalent();
  void UpdateUI();

  int price() const;
  const core::TalantDefinition* curentTalent() const { return curentTalent_; }

 private:
  int curCostIndex_ = 0;
  const core::TalantDefinition* curentTalent_ = nullptr;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::GameObject> price_;
  engine::Ref<engine::GameObject> notEnoughLevelText_;
};

}  // namespace heroes
