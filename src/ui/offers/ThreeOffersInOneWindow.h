#pragma once
#include <cstddef>
#include <map>
#include <vector>

#include "src/shop/RewardData.h"
#include "src/ui/offers/OfferPacksWindow.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine
namespace offers {
struct ThreeInOneOfferState;
}

namespace ui {

// The three-in-one offer in the main menu: three packs, each with its buy button, a buy-all
// button, the countdown and the offer button; the bought packs play out panel by panel.
class ThreeOffersInOneWindow final : public OfferPacksWindow {
 public:
  static constexpr std::size_t kPacks = 3;

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void OnDestroy() override;

  engine::Text* allPrice() const { return allPrice_.get(); }

  void OnCloseClick() override;
  void OnBuyAllClick();

 private:
  void OnReady(const offers::ThreeInOneOfferState* const& state);
  void OnBought(const std::map<int, std::vector<shop::RewardData>>& packs);
  void OnEnd() override;
  engine::Routine PlayOut(std::map<int, std::vector<shop::RewardData>> packs);

  engine::Ref<engine::Text> allPrice_;
  engine::Ref<engine::GameObject> buyAllButton_;
};

}  // namespace ui
