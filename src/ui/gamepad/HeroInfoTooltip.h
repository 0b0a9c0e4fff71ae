#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace ui {

// The tooltip of a hero, skill, perk, card or item element: it fills the client's one shared
// tooltip with its title, description and extra lines and anchors it to the element. The pointer
// opens it after tooltipDelay of hovering; a gamepad selection opens it at once.
class HeroInfoTooltip final : public engine::Component,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler {
 public:
  void SetTooltipDelay(float seconds) { tooltipDelay_ = seconds; }
  // Terms; an empty one leaves its line out.
  void SetHeaderLocalizationKey(std::string term) { headerLocalizationKey_ = std::move(term); }
  void SetTooltipLocalizationKey(std::string term) { tooltipLocalizationKey_ = std::move(term); }
  const std::string& headerLocalizationKey() const { return headerLocalizationKey_; }
  const std::string& tooltipLocalizationKey() const { return tooltipLocalizationKey_; }
  // Shown after the description, each as it is unless it names a term.
  void SetAdditionallDescription(std::vector<std::string> lines) { additionallDescription_ = std::move(lines); }
  const std::vector<std::string>& additionallDescription() const { return additionallDescription_; }
  void SetRare(bool isRare) { isRare_ = isRare; }
  bool isRare() const { return isRare_; }

  // Only while the pointer is in and it is not shown yet.
  void ShowTooltip();
  // Shows it afresh without looking at the pointer.
  void ShowTooltipForGamepad();
  void HideTooltip();
  // Refills it while the pointer is in.
  void UpdateTooltip();
  bool isTooltipShown() const { return isTooltipShown_; }

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  // A tooltip never stays up for an element that is gone.
  void OnDisable() override;

 private:
  engine::Routine TooltipDelayedShow();
  void OnTooltip(bool show);
  void Fill();

  bool isTooltipShown_ = false;
  float tooltipDelay_ = 0.5f;
  std::string headerLocalizationKey_;
  std::string tooltipLocalizationKey_;
  std::vector<std::string> additionallDescription_;
  bool isPointerIn_ = false;
  bool isRare_ = false;
  engine::Coroutine delayedShow_;
};

}  // namespace ui
