#include "src/shop/MinerPackTransaction.h"

#include <utility>

namespace shop {

MinerPackTransaction::MinerPackTransaction(std::string packId, std::vector<items::Reward> rewards,
                                           SpecialOfferType tier, Failure onTransactionFailure,
                                           Success onTransactionSuccess)
    : RewardsPackOfferTransaction({"miner_pack", "BuyMinerPack", "buy_miner_pack"}, std::move(packId),
                                  std::move(rewards), tier, std::move(onTransactionFailure),
                                  std::move(onTransactionSuccess)) {}

}  // namespace shop
