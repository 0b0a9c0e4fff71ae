#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace eventmodes::miner {

class PickaxesPanel;

// The pop-up over the miner panel that sells pickaxes for crystals or for adverts, with the
// adverts left today or, with none left, the time until they come back.
class PickaxesShop final : public engine::Component {
 public:
  static constexpr const char* kLayout = "PickaxesShop";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // The buy buttons call these, replacing earlier ones.
  void Set(std::function<void()> onWatchAd, std::function<void()> onBuyForCrystals, int crystalsPrice,
           int pickaxesForCrystals);
  void UpdateUI(int viewsLeft, engine::TimeSpan remaining);
  void Show();
  void Hide();
  bool isShown() const { return shown_; }
  // The panel's plus button opens this shop.
  void ShopButtonSubscribe(PickaxesPanel& panel);
  engine::Vector3 GetAnimationStartPoint() const;

 private:
  void OnWatchAdClick();
  void OnBuyForCrystalsClick();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Text> crystalsPriceText_;
  engine::Ref<engine::Text> pickaxesForCrystals_;
  engine::Ref<engine::Text> adCountText_;
  engine::Ref<engine::GameObject> timerPanel_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Transform> animationPoint_;
  std::function<void()> onWatchAd_;
  std::function<void()> onBuyForCrystals_;
  bool shown_ = false;
  int shownViews_ = -1;  // the count adCountText holds; rebuilt only when it changes
};

}  // namespace eventmodes::miner
