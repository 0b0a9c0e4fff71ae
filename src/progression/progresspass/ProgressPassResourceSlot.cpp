/*
 * Shows a reward's gold and crystals, each with its own picture and count, and leaves the granting
 * to GrantProgressResources. The same pictures serve as the starting points from which the granted
 * amounts fly.
 */
#include "src/progression/progresspass/ProgressPassResourceSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ProgressReward.h"
#include "src/progression/progresspass/ProgressRewardGrant.h"

namespace progression {
namespace {

// The tag sizes only the x: 50 gives "<size=40>x</size>50", with the number left at the text's own
// size.
std::string Count(int amount) { return "<size=40>x</size>" + std::to_string(amount); }

const engine::Transform* From(const engine::Ref<engine::GameObject>& picture) {
  return picture ? &picture->transform() : nullptr;
}

}  // namespace

void ProgressPassResourceSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassResourceSlot;
  ProgressPassRewardSlot::BindWidgets(t);
  BindGlow(t);
  t.Widget("content/gold", &S::goldImage_);
  t.Widget("content/gold/count", &S::countText_);
  t.Widget("content/crystals", &S::crystalsImage_);
  t.Widget("content/crystals/count", &S::crystalsCountText_);
}

// Each amount beside its own picture, so a reward of both shows both; a reward of neither keeps
// the template's look.
void ProgressPassResourceSlot::ShowReward() {
  const core::ProgressReward& shown = *reward();
  if (shown.gold < 1 && shown.crystals < 1) return;
  // Both pictures are set either way, so a refresh also hides one shown before: gold 100 and
  // crystals 0 show x100 and hide the crystals.
  SetShown(goldImage_, shown.gold >= 1);
  SetShown(crystalsImage_, shown.crystals >= 1);
  if (shown.gold >= 1) SetText(countText_, Count(shown.gold));
  if (shown.crystals >= 1) SetText(crystalsCountText_, Count(shown.crystals));
}

// The base calls this only after IsCollectable has found a reward, so the dereference needs no
// check here.
bool ProgressPassResourceSlot::Grant() { return GrantProgressResources(*reward(), From(goldImage_), From(crystalsImage_)); }

}  // namespace progression
