#pragma once
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "src/shop/SpecialOfferTransaction.h"
#include "src/ui/offers/SpecialOfferSlotBase.h"

namespace engine {
class WidgetTable;
}

namespace events {

// One special offer of the event shop. Bought, it credits the offer's golden tickets (5 without
// a ticket reward) to the current event on the game server, kept until the server accepts them,
// and plays what it granted one reward after another without waiting for that credit: chests in
// the chest sequence, items and hero parts in their panels, coins and crystals flying 1.5 s apart,
// then the tickets' flight.
class GameEventSpecialOfferSlot final : public ui::SpecialOfferSlotBase {
 public:
  static constexpr float kRewardWait = 1.5f;
  static constexpr int kTicketsWithoutReward = 5;

  static void BindWidgets(engine::WidgetTable& t);

  GameEventSpecialOfferSlot();
  ~GameEventSpecialOfferSlot() override;

  void OnBuyClick() override;
  // The count of the offer's first golden tickets reward, else 5.
  static int TicketsCount(const offers::SpecialOfferConfig& config);

 private:
  void OnTransactionSuccess(const std::vector<shop::SpecialRewardData>& rewards);
  void OnTransactionFail();
  engine::Routine GettingRewards(std::vector<shop::SpecialRewardData> rewards);

  bool buying_ = false;
  int ticketsCount_ = kTicketsWithoutReward;
  std::unique_ptr<shop::SpecialOfferTransaction> transaction_;
};

}  // namespace events
