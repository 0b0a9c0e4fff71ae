#pragma once
#include <cstddef>

#include "src/ui/offers/OfferPacksWindow.h"

namespace offers {
struct ProgressiveOfferState;
struct ProgressiveOfferTaken;
}  // namespace offers

namespace ui {

// The progressive offer in the main menu: its four packs in unlocking order, its countdown and
// its offer button; a taken pack's rewards play out on its panel, then the next pack opens.
class ProgressiveOfferWindow final : public OfferPacksWindow {
 public:
  static constexpr std::size_t kPacks = 4;

  void Start() override;
  void OnDestroy() override;

  void OnCloseClick() override;

 private:
  void OnReady(const offers::ProgressiveOfferState* const& state);
  void UpdatePacks();
  void OnTaken(const offers::ProgressiveOfferTaken& taken);
  void OnEnd() override;
  engine::Routine PlayOut(offers::ProgressiveOfferTaken taken);

  const offers::ProgressiveOfferState* state_ = nullptr;
};

}  // namespace ui
