#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace shop {
class OfferShopSlot;
class StarterPackTransaction;
}  // namespace shop

namespace offers {

// The shop's carousel of starter packs, one pack per world: pack n is for sale from the unlock
// of world n until "StarterPack" n is 1, a key never cleared. Only the packs the data authors
// count; worlds beyond them have no pack of their own. The carousel shows one pack at a time,
// with arrows, the price and a mark while some pack has not been in view.
class ShopStarterPack final : public engine::Component {
 public:
  static constexpr float kMoveDistance = 950;
  static constexpr float kMoveTime = 0.15f;

  static void BindWidgets(engine::WidgetTable& t);

  static bool IsPackGetted(int packNumber);
  static void SetPackAsBought(int packNumber);
  // Some pack up to the current world is not bought.
  static bool HasOffers();
  // The highest unbought pack up to the current world, or -1.
  static int GetPrevOfferNumber();
  // A price in its shortest form with the dollar sign: 4.99 reads "4.99$".
  static std::string PriceText(float price);

  ShopStarterPack();
  ~ShopStarterPack() override;

  void Awake() override;
  void Start() override;

  void OnPrefsReady();
  void OnLeftButtonClick();
  void OnRightButtonClick();
  void OnBuyClick();
  static bool IsOfferViewed(int packNumber);

  const std::vector<int>& packs() const { return packs_; }
  int curPack() const { return curPack_; }
  const std::vector<engine::Ref<shop::OfferShopSlot>>& slots() const { return slots_; }
  bool offersAlertShown() const;
  engine::Text* priceText() const { return priceText_.get(); }
  engine::Text* oldPriceText() const { return oldPriceText_.get(); }
  engine::GameObject* leftButton() const { return leftButton_.get(); }
  engine::GameObject* rightButton() const { return rightButton_.get(); }

 private:
  void OnWorldChanged(int world);
  void OnLanguageChange();
  void ClearList();
  void UpdatePrice();
  void UpdateArrows();
  void MooveLeft();
  void MooveRight();
  // Only the pack in view is drawn: the strip has no mask to hide its neighbours.
  void ShowSlotInView();
  void SetOfferAsViewed();
  void UpdateNewOffersAlerts();
  void RemovePackFromList(int packNumber);

  engine::Ref<engine::RectTransform> lineRT_;
  engine::Ref<engine::GameObject> leftButton_;
  engine::Ref<engine::GameObject> rightButton_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::Text> oldPriceText_;
  engine::Ref<engine::GameObject> offersAlert_;
  std::vector<int> packs_;
  std::vector<engine::Ref<shop::OfferShopSlot>> slots_;
  int curPack_ = 0;
  bool buying_ = false;
  std::unique_ptr<shop::StarterPackTransaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace offers
