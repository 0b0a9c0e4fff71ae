#pragma once
#include "src/offers/NinjaPackOfferConfig.h"
#include "src/shop/StoreOfferTransaction.h"

namespace player {
struct HeroConfig;
}

namespace shop {

// A hero pack bought in the store: "Gold", "Crystals" and the hero's record with the pack's copies
// added to his points (a hero not owned joins with them), in one batch. The ninja pack and the
// ninja copies pack are its two kinds.
class HeroPackOfferTransaction : public StoreOfferTransaction {
 public:
  // Without the slot or the roster, or for a pack with a negative part, fails at once.
  void StartTransaction();

 protected:
  struct Kind {
    const char* product;
    const char* source;
    const char* eventName;
    const char* altName;
  };
  HeroPackOfferTransaction(Kind kind, offers::NinjaPackOfferConfig offerConfig, const player::HeroConfig& heroConfig,
                           Callback onTransactionSuccess, Callback onTransactionFailure);

 private:
  void GenerateReward();

  Kind kind_;
  offers::NinjaPackOfferConfig offerConfig_;
  const player::HeroConfig& heroConfig_;
};

}  // namespace shop
