#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/PigBankData.h"
#include "src/shop/BuyCrystalsTrasaction.h"

namespace offers {

// The crystal piggy bank: every run's tokens drop crystals into it (a quarter each until it can be
// bought, then one each, up to its cap), and after the end-of-run panel it reports its state. The
// main menu's window announces it each time it starts, and buys its content in the store once.
// Kept across scenes; the record "PigBank" holds the crystals, whether it was bought and its period.
class PigBankController final : public engine::Component {
 public:
  static constexpr const char* kKey = "PigBank";

  static constexpr const char* kProductPack = "pig_bank";
  static constexpr float kAnimationEndDelay = 1.6f;

  void Awake() override;

  // The state, read from the record on first use.
  PigBankData& bankData();

 private:
  void Load();
  std::string Record(bool isBought) const;
  void Save() const;
  void OnTokensApply(const int& tokens);
  void OnEndGameAnimationsFinish();
  void OnWindowAppear();
  void OnBuy();
  void OnBought(int crystals);
  engine::Routine AnimationEndLater();

  PigBankData bankData_;
  bool isSetted_ = false;
  bool buying_ = false;
  std::unique_ptr<shop::BuyCrystalsTrasaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace offers
