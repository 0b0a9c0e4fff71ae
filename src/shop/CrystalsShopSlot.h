#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
class WidgetTable;
}  // namespace engine

namespace shop {

class BuyCrystalsTrasaction;

// The crystals section's packs, one button each ("pack<crystals>/buyButton"), bought through the
// store; their price labels come from the store's pack list.
class CrystalsShopSlot final : public engine::Component {
 public:
  static constexpr float kAnimationEndDelay = 1.5f;
  static constexpr int kPacks[] = {80, 500, 1200, 2500, 6500, 14000};

  CrystalsShopSlot();
  ~CrystalsShopSlot() override;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Purchase_80_crystalst() { Purchase(80); }
  void Purchase_500_crystalst() { Purchase(500); }
  void Purchase_1200_crystalst() { Purchase(1200); }
  void Purchase_2500_crystalst() { Purchase(2500); }
  void Purchase_6500_crystalst() { Purchase(6500); }
  void Purchase_14000_crystalst() { Purchase(14000); }

 private:
  void Purchase(int crystals);
  void OnBought(int crystals);
  void OnFailed();
  engine::Routine AnimationEndLater();
  engine::Transform* Pack(int crystals) const;

  // Kept until the next purchase: the store answers after the click.
  std::unique_ptr<BuyCrystalsTrasaction> transaction_;
  bool buying_ = false;
  int buyingPack_ = 0;
};

}  // namespace shop
