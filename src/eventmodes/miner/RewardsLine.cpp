/*
 * Sizes the reward row to its slots and scrolls it by setting its anchored position. SetLineWidth
 * must run before ScrollToSlot, which computes from the slot width and count stored there.
 */
#include "src/eventmodes/miner/RewardsLine.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/WidgetTable.h"

namespace eventmodes::miner {

void RewardsLine::BindWidgets(engine::WidgetTable& t) {
  using P = RewardsLine;
  t.Widget("", &P::rectTransform_);
  t.Widget("", &P::horizontalLayoutGroup_);
}

float RewardsLine::Spacing() const { return horizontalLayoutGroup_->spacing(); }
float RewardsLine::Padding() const { return static_cast<float>(horizontalLayoutGroup_->padding().left); }

void RewardsLine::SetLineWidth(float slotWidth, int slotsCount) {
  slotWidth_ = slotWidth;
  slotsCount_ = slotsCount;
  // With slots 180 wide, spacing 20, padding 20 and 10 slots the line is 200 * 10 + 20 = 2020
  // wide.
  rectTransform_->SetSizeWithCurrentAnchors(0, (Spacing() + slotWidth) * static_cast<float>(slotsCount) + Padding());
}

// Near the end the line stops where its last slots fill the screen; elsewhere slot n is brought
// to where the first slot past mid-screen stood.
void RewardsLine::ScrollToSlot(int n) {
  const float step = slotWidth_ + Spacing();
  const float padding = Padding();
  const float lineWidth = step * static_cast<float>(slotsCount_) + padding;
  const float screen = static_cast<float>(engine::Screen::width());
  // The length of line from slot k's left edge to the end; in a 2020 wide line with a step of 200
  // and padding 20, rest(6) is 800.
  const auto rest = [&](int k) { return lineWidth - (step * static_cast<float>(k) + padding); };
  float offset = 0;
  if (rest(n) < screen) {
    if (n >= 1) {
      int found = 0;
      for (int k = n - 1; k >= 1; --k) {
        if (rest(k) >= screen) {
          found = k;
          break;
        }
      }
      offset = found > 0 ? step * static_cast<float>(found + 1) : step * static_cast<float>(n);
    }
  } else {
    int middle = slotsCount_ < 1 ? 0 : slotsCount_;
    for (int i = 0; i < slotsCount_; ++i) {
      if (step * static_cast<float>(i) + padding > screen / 2.0f) {
        middle = i;
        break;
      }
    }
    // A slot at or before the middle one leaves the line where it is.
    if (middle >= n) return;
    // On a 1080 wide screen with that same line, slot 3 at 620 is the first past 540; for n = 4
    // the shift is 200, which brings slot 4 from 820 to 620.
    offset = step * static_cast<float>(n - middle);
  }
  if (offset > 0) rectTransform_->set_anchoredPosition({-offset, 0.0f});
}

}  // namespace eventmodes::miner
