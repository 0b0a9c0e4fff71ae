#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// One scheme or tome of the schemes panel: closed until a run opens it, then bought once for
// tokens, which applies its perk at once.
class SchemeUIController final : public engine::Component {
 public:
  static constexpr int shcemeCost = 10;  // tokens of the store's "tokensCount"

  static void BindWidgets(engine::WidgetTable& t);

  void Init(const core::TalantDefinition& talant, bool isScheme);
  void OnDestroy() override { subs_.Clear(); }

  void UpdateView();
  // Open, not yet bought and the tokens cover the price: buys it; otherwise the not-enough tip.
  void TryApplyTalent();

  bool notEnoughShown() const;

 private:
  void OnTokensChange();

  const core::TalantDefinition* talant_ = nullptr;
  bool isScheme_ = true;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> state_;
  engine::Ref<engine::GameObject> notEnoughTooltip_;
  core::Subscriptions subs_;
};

}  // namespace heroes
