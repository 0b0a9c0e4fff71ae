/*
 * Shows one element's text in the shared tooltip, after a delay for the pointer or at once for a
 * gamepad. Both ways end in OnTooltip, which clears, refills, anchors and shows it.
 * isTooltipShown_ records that this element opened the tooltip, and delayedShow_ holds the pending
 * wait, which leaving or disabling cancels.
 */
#include "src/ui/gamepad/HeroInfoTooltip.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Tooltip.h"

namespace ui {

using Style = engine::Tooltip::LineStyle;

void HeroInfoTooltip::OnPointerEnter(engine::PointerEventData&) {
  // Entering again restarts the wait, so no more than one delayed show is pending.
  if (delayedShow_) StopCoroutine(delayedShow_);
  delayedShow_ = StartCoroutine(TooltipDelayedShow());
  isPointerIn_ = true;
}

void HeroInfoTooltip::OnPointerExit(engine::PointerEventData&) {
  if (delayedShow_) StopCoroutine(delayedShow_);
  delayedShow_ = {};
  isPointerIn_ = false;
  HideTooltip();
}

void HeroInfoTooltip::OnDisable() {
  if (delayedShow_) StopCoroutine(delayedShow_);
  delayedShow_ = {};
  isPointerIn_ = false;
  HideTooltip();
}

engine::Routine HeroInfoTooltip::TooltipDelayedShow() {
  co_await engine::WaitForSeconds{tooltipDelay_};
  // The wait is over, so the handle is dropped before a later exit could try to stop it.
  delayedShow_ = {};
  ShowTooltip();
}

void HeroInfoTooltip::ShowTooltip() {
  if (isTooltipShown_ || !isPointerIn_) return;
  isTooltipShown_ = true;
  OnTooltip(true);
}

void HeroInfoTooltip::ShowTooltipForGamepad() {
  if (isTooltipShown_) HideTooltip();
  isTooltipShown_ = true;
  OnTooltip(true);
}

void HeroInfoTooltip::HideTooltip() {
  // The tooltip is shared: without this check, an element that never opened it could close another
  // one's.
  if (!isTooltipShown_) return;
  isTooltipShown_ = false;
  engine::Tooltip::Get().Hide();
}

void HeroInfoTooltip::UpdateTooltip() {
  // Hiding first clears isTooltipShown_, which would otherwise make ShowTooltip return without
  // refilling.
  HideTooltip();
  ShowTooltip();
}

void HeroInfoTooltip::OnTooltip(bool show) {
  engine::Tooltip& tooltip = engine::Tooltip::Get();
  tooltip.Hide();
  if (!show) return;
  Fill();
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) tooltip.AnchorTo(*rect);
  tooltip.Show();
}

void HeroInfoTooltip::Fill() {
  engine::Tooltip& tooltip = engine::Tooltip::Get();
  tooltip.Clear();
  if (isRare_) {
    if (!headerLocalizationKey_.empty()) {
      tooltip.AddLine(Style::RareTitle, headerLocalizationKey_);
      // The extra line needs both keys: a rare element with a header but no description gets its
      // title alone.
      if (!tooltipLocalizationKey_.empty()) tooltip.AddLine(Style::Rare, "tkRare");
    }
  } else if (!headerLocalizationKey_.empty()) {
    tooltip.AddLine(Style::Title, headerLocalizationKey_);
  }
  if (!tooltipLocalizationKey_.empty()) tooltip.AddLine(Style::Description, tooltipLocalizationKey_);
  for (const std::string& line : additionallDescription_) {
    if (!line.empty()) tooltip.AddLine(Style::Description, line);
  }
}

}  // namespace ui
