#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/talents/TalentsShopData.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class GameObject;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace heroes {

class TalentSlot;

// The random talent shop of the talents window: gold buys a draw of a talent level, which is
// applied at once and announced for the reveal. The first draws follow the authored list; a talent
// at its last level is never drawn. The price rises with every purchase; the account level caps
// the levels learned. Both indices are device-local ("TalentIndex", "CostIndex").
class TalentsPanel final : public engine::Component {
 public:
  static constexpr const char* kTalentIndexKey = "TalentIndex";
  static constexpr const char* kCostIndexKey = "CostIndex";
  static constexpr const char* kTalentSlotTemplate = "TalentSlot";

  static void BindWidgets(engine::WidgetTable& t);
  static TalentsPanel* Get();

  void Awake() override;
  void OnDestroy() override;

  // The authored data by default; another table and list (tests) take effect at once.
  void set_data(const TalentsShopData& data);

  // Enough gold for the price, the account level + 1 at least the talent levels learned, and a
  // talent with a level left.
  bool CanBuyTalent() const;
  void BuyTalent();
  void ShowTalentDescription(TalentSlot* const& slot);
  void DisableHighline();
  void UpdateUI();

  int price() const;
  // The talent of the last purchase, none before one.
  const core::TalantDefinition* curentTalent() const { return curentTalent_; }
  TalentSlot* SlotOf(const std::string& talentName) const;

 private:
  // The talents the shop sells (not schemes nor tomes), and the authored first ones among them;
  // an unknown name is logged and left out.
  void ResolveTalents();
  bool AnyTalentLeft() const;
  const core::TalantDefinition* Draw();
  void Pay(int amount);
  // The drawn talent gains its level and its perk.
  void ApplyTalent(const core::TalantDefinition& talant);
  void InstantiateTalentSlot(const core::TalantDefinition& talant, int level);
  // The talent's slot shows its level; a talent gained for the first time gets one.
  void RefreshSlot(const core::TalantDefinition& talant);
  void OnTalentLevelsChange();

  TalentsShopData data_;
  std::vector<const core::TalantDefinition*> talents_;
  std::vector<const core::TalantDefinition*> talentList_;
  int curCostIndex_ = 0;
  int curTalentIndex_ = 0;
  std::map<std::string, engine::Ref<TalentSlot>, std::less<>> currentTalents_;
  const core::TalantDefinition* curentTalent_ = nullptr;
  engine::Ref<TalentSlot> currentHighlineTalent_;
  engine::Ref<engine::Transform> content_;
  engine::Ref<engine::GameObject> price_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::GameObject> notEnoughLevelText_;
  engine::Ref<engine::GameObject> allLearnedText_;
  std::uint64_t updateTalantsId_ = 0;
  core::Subscriptions subs_;
};

}  // namespace heroes
