/*
 * Keeps a number, writes it as text after every change and shows or hides it through the alpha of
 * its canvas group.
 */
#include "src/shop/chests/RewardsCount.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace shop {

void RewardsCount::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &RewardsCount::group_);
  t.Widget("count", &RewardsCount::count_);
}

void RewardsCount::SetCount(int n) {
  rewardsCount_ = n;
  Refresh();
}

void RewardsCount::Reduce() {
  --rewardsCount_;
  Refresh();
}

void RewardsCount::Refresh() {
  if (engine::Text* text = count_.get()) text->set_text(std::to_string(rewardsCount_));
}

void RewardsCount::Show() {
  if (engine::CanvasGroup* g = group_.get()) g->set_alpha(1);
}

// Only the alpha changes, so the number stays and SetCount or Reduce still update the text while
// it is hidden.
void RewardsCount::Hide() {
  if (engine::CanvasGroup* g = group_.get()) g->set_alpha(0);
}

bool RewardsCount::shown() const {
  const engine::CanvasGroup* g = group_.get();
  return g && g->alpha() > 0;
}

}  // namespace shop
