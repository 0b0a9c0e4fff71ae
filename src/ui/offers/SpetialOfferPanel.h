#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/PopUpOfferType.h"

namespace core {
struct StarterPacks;
}
namespace engine {
class DateTime;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace shop {
class StarterPackTransaction;
}

namespace ui {

class WindowUIAnimation;

// The chapter pack pop-up of the menu's offer queue: the current world's pack (or an earlier one
// still unbought) with its gold, crystals and chests, shown once per world as a celebration of the
// player's progress and then at most once a day after a level was started in the launch.
class SpetialOfferPanel final : public engine::Component {
 public:
  static constexpr const char* kShowedKey = "ShowedSpetialOffers";
  static constexpr const char* kNextShowKey = "NextOfferShowTime";

  static void BindWidgets(engine::WidgetTable& t);

  SpetialOfferPanel();
  ~SpetialOfferPanel() override;

  static bool IsOfferBought();
  static engine::DateTime GetOfferBuyTime();

  void Start() override;

  bool isShown() const { return isShown_; }
  int curPackNum() const { return curPackNum_; }
  engine::Text* title1() const { return title1_.get(); }
  engine::Text* titleFirstOffer() const { return titleFirstOffer_.get(); }
  engine::Text* chestContains() const { return chestContains_.get(); }
  engine::Text* chestDescription() const { return chestDescription_.get(); }
  engine::Text* itemsCount() const { return itemsCount_.get(); }
  engine::Text* newPrice() const { return newPrice_.get(); }

  void OnBuyClick();
  void OnCloseClick();

 private:
  void OnShowNext(offers::PopUpOfferType type);
  // Shows the pack, or tells the queue at once that there is nothing to show.
  void SetSlots();
  void Fill(int packNumber);
  void SetFirstOfferLayout();
  void SetCelebrationLayout();
  engine::Routine WaitAndShow();
  void Hide();
  void Done();

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> goldSlotBg_;
  engine::Ref<engine::Image> crystalsSlotBg_;
  engine::Ref<engine::Text> title1_;
  engine::Ref<engine::Text> title2_;
  engine::Ref<engine::Text> titleFirstOffer_;
  engine::Ref<engine::Text> gold_;
  engine::Ref<engine::Text> crystals_;
  engine::Ref<engine::Text> chestContains_;
  engine::Ref<engine::Text> chestDescription_;
  engine::Ref<engine::Text> itemsCount_;
  engine::Ref<engine::Text> heroesCopiesCount_;
  engine::Ref<engine::Text> goldCoins_;
  engine::Ref<engine::Text> oldPrice_;
  engine::Ref<engine::Text> newPrice_;
  int curPackNum_ = 0;
  bool isShown_ = false;
  bool buying_ = false;
  std::unique_ptr<shop::StarterPackTransaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace ui
