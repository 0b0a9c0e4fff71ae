#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace offers {
struct DailyOfferPayment;
struct HeroSkinOfferData;
}  // namespace offers

namespace shop {

struct CrystalsRewardArgs;

// The crystal wallet: bought "Crystals" and earned "CrystalsEarned", whose sum the player sees and
// spends, bought first; and a crystal counter. Writes are skipped when nothing changes. The shown
// total is class-wide, so it follows the store with no counter on screen.
class Crystals : public engine::Component {
 public:
  struct Spent {
    int buyed = 0;
    int earned = 0;
  };

  static void BindWidgets(engine::WidgetTable& t);
  static Crystals* Get();

  static int GetBuyedCrystals();
  static void SetBuyedCrystals(int val);
  static void AddBuyed(int amount);
  static int GetEarnedCrystals();
  // A rise is reported to analytics as crystals earned from source.
  static void SetEarnedCrystals(int val, const std::string& source);
  static void AddEarned(int amount, const std::string& source);
  static std::int64_t GetAllCrystals();
  static bool CanBuy(int price);
  // Bought crystals first, then earned; a price above the total empties both and is not charged
  // in full; a negative price is logged and spends nothing. Neither refreshes the counter nor
  // publishes.
  static Spent ReduceCrystals(int price);
  // Reloads the shown total, then publishes CrystalsCountChangedEvent.
  static void UpdateCrystals();
  // The total the counters show.
  static std::int64_t curCount();

  engine::Text* crystalsText() const { return crystalsText_.get(); }
  engine::Transform* GetCrystalsAnimationEndPoint() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnNetPrefsReady();
  void OnCrystalsReward(const CrystalsRewardArgs& args);
  void OnCrystalLanded(const int& value);
  void OnPanelPressed();
  void OnDailyOfferBuy(const offers::DailyOfferPayment& payment);
  void OnHeroSkinOfferBuy(const offers::HeroSkinOfferData& offer);
  void RefreshText();

  engine::Ref<engine::Text> crystalsText_;
  engine::Ref<engine::Transform> crystalsPoint_;
  static constexpr float kPulseTime = 0.2f;
  float pulse_ = kPulseTime;
  core::Subscriptions subs_;
};

}  // namespace shop
