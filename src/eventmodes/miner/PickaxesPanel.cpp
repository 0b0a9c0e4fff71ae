/*
 * Shows the pickaxe count and forwards the plus button to a single callback. Subscribe replaces
 * that callback, so of several subscribers the last one gets the clicks.
 */
#include "src/eventmodes/miner/PickaxesPanel.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace eventmodes::miner {

void PickaxesPanel::BindWidgets(engine::WidgetTable& t) {
  using P = PickaxesPanel;
  t.Widget("countText", &P::countText_);
  t.Click("plusButton", &P::OnPlusClick);
}

// The panel's own RectTransform is what the purchase animation scales; PlayPurchaseAnimation does
// nothing if it is absent.
void PickaxesPanel::Awake() { content_ = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>()); }

void PickaxesPanel::OnDestroy() { onPlus_ = nullptr; }

void PickaxesPanel::SetCount(int count) {
  countText_->set_text(std::to_string(count));
  // Exactly 0 gets the reddish kNoneColor; other counts are white.
  countText_->set_color(count == 0 ? kNoneColor : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void PickaxesPanel::Subscribe(std::function<void()> onPlus) { onPlus_ = std::move(onPlus); }

void PickaxesPanel::OnPlusClick() {
  if (onPlus_) onPlus_();
}

void PickaxesPanel::PlayPurchaseAnimation() {
  if (!content_) return;
  auto sequence = engine::Tweens::NewSequence();
  // The panel grows to 1.5 in 0.25 s and returns to 1.0 in 0.1 s, so the sound comes after about
  // 0.35 s. The sound callback captures nothing and does not depend on the panel.
  sequence->Append(engine::Tweens::Scale(*content_, 1.5f, 0.25f));
  sequence->Append(engine::Tweens::Scale(*content_, 1.0f, 0.1f));
  sequence->AppendCallback([] {
    if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kPurchaseSound);
  });
}

}  // namespace eventmodes::miner
