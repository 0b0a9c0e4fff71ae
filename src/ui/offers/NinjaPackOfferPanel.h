#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace offers {
class NinjaPackOffer;
struct NinjaPackOfferData;
}  // namespace offers
namespace player {
struct HeroConfig;
}
namespace shop {
class HeroPackOfferTransaction;
}

namespace ui {

class WindowUIAnimation;

// A ninja pack's window in the main menu: popped up once on the queue's turn, then opened from its
// offer bar button or tab while its hours last. The two packs differ in what they show and in what
// follows a purchase.
class NinjaPackPanel : public engine::Component {
 public:
  static constexpr const char* kButtonIcon = "Heroes/Offers/HeroUnlock/OfferButtonImages/tkNinja";

  static void BindWidgets(engine::WidgetTable& t);

  ~NinjaPackPanel() override;

  void Start() override;

  bool isShown() const { return placement_.isShown(); }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* heroPointsText() const { return heroPointsText_.get(); }
  engine::Text* newPrice() const { return newPrice_.get(); }

  void OnBuyClick();
  void OnCloseClick();

 protected:
  explicit NinjaPackPanel(offers::PopUpOfferType offerType);

  virtual offers::NinjaPackOffer* Controller() const = 0;
  virtual void PublishCheck() const = 0;
  virtual void PublishButtonClick() const = 0;
  virtual std::string TimerText(const offers::NinjaPackOfferData& data) const = 0;
  virtual std::string CopiesText(int copies) const = 0;
  using Callback = std::function<void()>;
  virtual std::unique_ptr<shop::HeroPackOfferTransaction> MakeTransaction(const player::HeroConfig& hero,
                                                                          Callback success, Callback failure) = 0;
  // After the grant is written: the pack's own presentation, ending with Bought().
  virtual void OnTransactionSuccess(const player::HeroConfig& hero) = 0;

  // Records the purchase; a pop-up hides and goes on with the queue, a window in the frame stays.
  void Bought();
  engine::GameObject* perks() const { return perks_.get(); }

 private:
  void OnQueueTurn(const offers::PopUpOfferType& offerType);
  void UpdateUI();
  void AddBarButton();
  void OpenFromButton();

  offers::PopUpOfferType offerType_;
  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::GameObject> perks_;
  engine::Ref<engine::Image> perk1Icon_;
  engine::Ref<engine::Text> perk1NameText_;
  engine::Ref<engine::Image> perk2Icon_;
  engine::Ref<engine::Text> perk2NameText_;
  engine::Ref<engine::Image> heroIcon_;
  engine::Ref<engine::Text> heroPointsText_;
  engine::Ref<engine::Text> goldText_;
  engine::Ref<engine::Text> crystalsText_;
  engine::Ref<engine::Text> oldPrice_;
  engine::Ref<engine::Text> newPrice_;
  OfferWindowPlacement placement_;
  bool isOpenByButton_ = false;
  bool buying_ = false;
  std::unique_ptr<shop::HeroPackOfferTransaction> transaction_;
  core::Subscriptions subs_;
};

// The pack that unlocks the hero: its perks, and a countdown held at 23H:59 while a day or more is left.
class NinjaPackOfferPanel final : public NinjaPackPanel {
 public:
  NinjaPackOfferPanel();

 private:
  offers::NinjaPackOffer* Controller() const override;
  void PublishCheck() const override;
  void PublishButtonClick() const override;
  std::string TimerText(const offers::NinjaPackOfferData& data) const override;
  std::string CopiesText(int copies) const override;
  std::unique_ptr<shop::HeroPackOfferTransaction> MakeTransaction(const player::HeroConfig& hero, Callback success,
                                                                  Callback failure) override;
  void OnTransactionSuccess(const player::HeroConfig& hero) override;
};

// The pack of more copies: no perks, a countdown of one day from its first show.
class NinjaCopiesPackOfferPanel final : public NinjaPackPanel {
 public:
  NinjaCopiesPackOfferPanel();

  void Start() override;

 private:
  offers::NinjaPackOffer* Controller() const override;
  void PublishCheck() const override;
  void PublishButtonClick() const override;
  std::string TimerText(const offers::NinjaPackOfferData& data) const override;
  std::string CopiesText(int copies) const override;
  std::unique_ptr<shop::HeroPackOfferTransaction> MakeTransaction(const player::HeroConfig& hero, Callback success,
                                                                  Callback failure) override;
  void OnTransactionSuccess(const player::HeroConfig& hero) override;
};

}  // namespace ui
