#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct Chest;
}
namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// The shop's pop-up on one chest: its name, picture, content and guarantee counters; it sells the
// chest for crystals (a purchase view), describes it (an information view) or shows the big ads
// chest's progress. A purchase hands the rolled rewards to the chest opening.
class BuyChestPanel final : public engine::Component {
 public:
  static constexpr float kOffset = 53;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const;
  const core::Chest* chest() const { return chest_; }
  // The description text a chest without its own gets: its rare, epic and gold chances in colour.
  static std::string BuildDescriptionText(const core::Chest& chest);

 private:
  void OnBuyChestClick(const core::Chest* const& chest);
  void OnChestInfoClick(const core::Chest* const& chest);
  void OnBigAdsChestClick(const core::Chest* const& chest);
  void SetHeader(const core::Chest& chest);
  void SetCounterText(const core::Chest& chest);
  void PlaceDescription(bool raised);
  void TryBuy();
  void Hide();
  void Show();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Text> chestName_;
  engine::Ref<engine::Text> chestsOpensGuarantedItemText_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::Text> listDescriptionText_;
  engine::Ref<engine::GameObject> descriptionPanel_;
  engine::Ref<engine::GameObject> listDescriptionPanel_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::Image> chestImage_;
  engine::Ref<engine::GameObject> chestsLeftPanel_;
  engine::Ref<engine::GameObject> bigAdsChestPanel_;
  engine::Ref<engine::Text> bigAdsChestTip_;
  engine::Ref<engine::Image> progress_;
  engine::Ref<engine::Text> progressVal_;
  engine::Ref<engine::GameObject> buyButton_;
  engine::Ref<engine::GameObject> okButton_;
  engine::Vector2 descriptionPosition_{0, 0};
  engine::Vector2 listDescriptionPosition_{0, 0};
  engine::Vector2 buyButtonPosition_{0, 0};
  engine::Vector2 chestImagePosition_{0, 0};
  const core::Chest* chest_ = nullptr;
  engine::Ref<engine::Text> activeDescriptionLabel_;
  engine::Ref<engine::GameObject> activeDescriptionPanel_;
  core::Subscriptions subs_;
};

}  // namespace shop
