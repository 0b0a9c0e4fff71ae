#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/NinjaPackOfferConfig.h"
#include "src/offers/PopUpOfferType.h"

namespace offers {

struct NinjaPackOfferData {
  NinjaPackOfferConfig config;
  bool isBought = false;
  bool isShown = false;
  engine::DateTime offerBuyTime;
  engine::DateTime offerShowTime;  // the offer bar's countdown starts here
  engine::TimeSpan duration;
};

// One of the two one-time priced packs of the "tkNinja" hero: popped up once per account on the
// queue's turn, then on the offer bar for its configured hours, bought at most once. Loaded when
// the offers configuration is ready; an account without its own record takes the pack's state
// from the earlier record of both packs ("HeroOfferData_tkNinja"), which is left in the store.
class NinjaPackOffer : public engine::Component {
 public:
  static constexpr const char* kHeroName = "tkNinja";
  static constexpr const char* kOldRecordKey = "HeroOfferData_tkNinja";

  const std::optional<NinjaPackOfferData>& GetOffer() const { return offerData_; }
  PopUpOfferType offerType() const { return offerType_; }
  void SetOfferShowTime();
  void BuyOffer();
  bool IsOfferBought() const { return offerData_ && offerData_->isBought; }
  engine::DateTime GetOfferBuyTime() const { return offerData_ ? offerData_->offerBuyTime : engine::DateTime(); }

 protected:
  NinjaPackOffer(PopUpOfferType offerType, const char* key, NinjaPackOfferConfig config);
  // Called by the kept instance only.
  void Listen();
  // This pack's state in the earlier record.
  virtual void Migrate(const engine::Json& old, NinjaPackOfferData& data) const = 0;

 private:
  void Load();
  void Save() const;

  PopUpOfferType offerType_;
  const char* key_;
  NinjaPackOfferConfig config_;
  std::optional<NinjaPackOfferData> offerData_;
  core::Subscriptions subs_;
};

// The pack that unlocks the hero, with gold and crystals.
class NinjaPackOfferController final : public NinjaPackOffer {
 public:
  static constexpr const char* kKey = "NinjaPackOffer";
  static NinjaPackOfferController* Get();
  NinjaPackOfferController();
  void Awake() override;

 private:
  void Migrate(const engine::Json& old, NinjaPackOfferData& data) const override;
};

// The pack of more copies of the same hero, with gold and crystals.
class NinjaCopiesPackOfferController final : public NinjaPackOffer {
 public:
  static constexpr const char* kKey = "NinjaCopiesPackOffer";
  static NinjaCopiesPackOfferController* Get();
  NinjaCopiesPackOfferController();
  void Awake() override;

 private:
  void Migrate(const engine::Json& old, NinjaPackOfferData& data) const override;
};

}  // namespace offers
