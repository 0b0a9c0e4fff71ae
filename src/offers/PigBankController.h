#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/PigBankData.h"

namespace offers {

// The crystal piggy bank: every run's tokens drop crystals into it (a quarter each until it can be
// bought, then one each, up to its cap), and after the end-of-run panel it reports its state. Kept
// across scenes; the record "PigBank" holds the crystals, whether it was bought and its period.
class PigBankController final : public engine::Component {
 public:
  static constexpr const char* kKey = "PigBank";

  void Awake() override;

  // The state, read from the record on first use.
  PigBankData& bankData();

 private:
  void Load();
  void Save() const;
  void OnTokensApply(const int& tokens);
  void OnEndGameAnimationsFinish();

  PigBankData bankData_;
  bool isSetted_ = false;
  core::Subscriptions subs_;
};

}  // namespace offers
