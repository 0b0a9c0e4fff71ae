#pragma once
#include <cstdint>
#include <functional>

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
}

namespace shop {

struct GoldRewardArgs;

// The gold wallet: the stored amounts "Gold" and "LevelGold" (the gold account level-ups granted and
// the wallet has not banked yet), and a gold counter, which banks the level gold each time the
// store is ready. Writes are skipped when nothing changes. Every grant and spend is computed from
// the stored gold; the counter lags it only by the coins still in the air.
class Gold : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static std::int64_t GetCurrentGold();
  static void SetCurrentGold(std::int64_t val);
  static int GetLevelGold();
  static void SetLevelGold(int val);
  // Adds to the stored gold and publishes GoldChangeEvent; 0 does nothing.
  static void Add(int amount);
  // Reloads the registered counter from the store.
  static void UpdateGold();
  // Lowers the registered counter only; the caller stores.
  static void ReduceGoldLocaly(int amount);
  static Gold* Get();

  // Spends from the stored gold and lowers the counter; the caller has tested the balance. A
  // negative amount is logged and spends nothing.
  void ReduceGold(int amount);
  // Where banked level gold starts to fly from (the account level display); none: the counter.
  void set_levelPoint(engine::Transform* point);

  std::int64_t curGold() const { return curGold_; }
  engine::Text* goldText() const { return goldText_.get(); }
  engine::Transform* coinPoint() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnNetPrefsReady();
  void OnGoldReward(const GoldRewardArgs& args);
  void OnGoldPurchased(const GoldRewardArgs& args);
  void OnCoinLanded(const int& value);
  void OnGoldChange();
  void OnTalentBuy(const int& cost) { ReduceGold(cost); }
  void OnDailyOfferBuy(const offers::DailyOfferPayment& payment);
  void OnPanelPressed();
  // Stores the grant unless its publisher did, then flies it from the given position.
  void Grant(int amount, engine::Vector3 from, bool alreadyStored, std::function<void()> onSpawnEnd);
  void Fly(std::int64_t amount, engine::Vector3 from, std::function<void()> onSpawnEnd);
  void Reload();
  void RefreshText();

  engine::Ref<engine::Text> goldText_;
  engine::Ref<engine::Transform> coinPoint_;
  engine::Ref<engine::Transform> levelPoint_;
  std::int64_t curGold_ = 0;
  // Granted and stored, not yet landed on the counter.
  std::int64_t inFlight_ = 0;
  // The counter's pulse when a coin lands; by hand, so a landing allocates nothing.
  static constexpr float kPulseTime = 0.2f;
  float pulse_ = kPulseTime;
  core::Subscriptions subs_;
};

}  // namespace shop
