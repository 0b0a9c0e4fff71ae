#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class HeroInfoTooltip;
}

namespace heroes {

class SchemeSelectController;

// One scheme or tome of a schemes grid: closed until a run opens it, then bought once for tokens,
// which applies its perk at once. Its tooltip names it and tells what it does.
class SchemeUIController final : public engine::Component {
 public:
  enum class State { close = 0, open = 1, purchased = 2 };

  static constexpr int shcemeCost = 10;  // tokens of the store's "tokensCount"
  static constexpr const char* kTokensKey = "tokensCount";
  static int GetSchemeCost() { return shcemeCost; }

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // The grid's terms: the header of a closed cell and the opening words of an open scheme.
  void Init(const core::TalantDefinition& talant, bool isScheme, std::string closeItemDescription,
            std::string openItemDescription);

  State GetState() const { return curState_; }
  const core::TalantDefinition* talantDefinition() const { return talantDefinition_; }
  // Called after each purchase.
  void OnSchemeBuy(std::function<void()> callback) { onSchemeBuy_.push_back(std::move(callback)); }

  void UpdateState();
  // Open, not bought and the tokens cover the price: buys it; too few tokens: the not-enough tip.
  void TryApplyTalent();
  void UpdateUi(bool bought);
  // The pad's highlight: the frame and the tooltip at once.
  void Highlight();
  void Deselect();
  void OnLanguageChange();

  ui::HeroInfoTooltip* tooltip() const { return tooltip_.get(); }
  bool notEnoughShown() const;
  bool selected() const;

 private:
  void ShowClosed();
  void ShowOpen(bool bought);

  State curState_ = State::close;
  bool isScheme_ = true;
  const core::TalantDefinition* talantDefinition_ = nullptr;
  std::string closeItemDescription_;
  std::string openItemDescription_;
  engine::Ref<engine::CanvasGroup> checkMarkCnvsGrp_;
  engine::Ref<engine::Image> blockImage_;
  engine::Ref<engine::Image> talentImg_;
  engine::Ref<engine::Image> howerImg_;
  engine::Ref<engine::GameObject> priceObj_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::GameObject> notEnoughTalenPointsTooltip_;
  engine::Ref<SchemeSelectController> selectController_;
  engine::Ref<ui::HeroInfoTooltip> tooltip_;
  std::vector<std::function<void()>> onSchemeBuy_;
  core::Subscriptions subs_;
};

}  // namespace heroes
