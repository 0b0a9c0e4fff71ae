/*
 * Shows an event's rules text and a foldable list of its rank rewards. Either of two button events
 * carries the event in; the old rows are destroyed, new ones are built from its reward packs, and
 * the window opens with the list folded. The rewards button then animates the list between height
 * 0 and the height worked out while building. The two arrows hold the folded state, so they must
 * be switched together.
 */
#include "src/events/GameEventsRulesPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventRewardPackSlot.h"
#include "src/events/GameEventsEvents.h"
#include "src/ui/widgets/ScrollClip.h"
#include "src/ui/widgets/SButton.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {
namespace {

// An amount's slot: hidden below 1, else "x" and the amount.
void SetAmount(engine::GameObject& slot, engine::Text& text, int amount) {
  slot.SetActive(amount >= 1);
  if (amount >= 1) text.set_text("<size=23>x</size>" + std::to_string(amount));
}

// Ranks are stored from 0 and shown from 1, so a minRank of 3 with a maxRank of 10 reads "4-10".
// The first three packs show a single number. The last pack is open-ended, as in "11-...", but
// only from the fifth pack on; a fourth that is also last keeps its range.
std::string RankLabel(const GameEventRewardPack& pack, int index, int count) {
  const std::string first = std::to_string(pack.minRank + 1);
  if (index < 3) return first;
  if (index >= 4 && index == count - 1) return first + "-...";
  return first + "-" + std::to_string(pack.maxRank);
}

}  // namespace

void GameEventsRulesPanel::BindWidgets(engine::WidgetTable& t) {
  using P = GameEventsRulesPanel;
  t.Widget("content", &P::content_);
  // The same node is bound twice, once as the object to switch on and off and once as its
  // animation.
  t.Widget("content", &P::windowAnimation_);
  t.Widget("content/Frame/description", &P::descriptionText_);
  t.Widget("content/Frame/rewardsButton", &P::rewardsButton_);
  t.Click("content/Frame/rewardsButton", &P::OnRewardsButtonClick);
  t.Widget("content/Frame/rewardsButton/arrowUp", &P::arrowUp_);
  t.Widget("content/Frame/rewardsButton/arrowDown", &P::arrowDown_);
  t.Widget("content/Frame/viewport/rewardsContent", &P::rewardsContent_);
  t.Click("content/Frame/closeButton", &P::Hide);
}

const char* GameEventsRulesPanel::DescriptionTerm(const GameEventChallengeData& event) {
  switch (event.eventType) {
    case GameEventType::heroic_challenge: return "tkRulesAndRewardsDescription";
    case GameEventType::last_stand_win_streak: return "tkSurvivalWinStreakRulesAndRewardsDescription";
    // Plain last stand and the remaining kinds share this text.
    default: return "tkSurvivalRulesAndRewardsDescription";
  }
}

void GameEventsRulesPanel::Awake() {
  // Scrolling is added in code to the list's parent and runs vertically only. If the parent is no
  // RectTransform, the panel still works but does not scroll.
  auto* viewport = dynamic_cast<engine::RectTransform*>(rewardsContent_->parent());
  if (viewport) {
    auto& scroll = viewport->gameObject().AddComponent<engine::ScrollRect>();
    scroll.set_content(rewardsContent_.get());
    scroll.set_horizontal(false);
    viewport->gameObject().AddComponent<ui::ScrollClip>();
  }
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  // Both events end in the same handler, so either button rebuilds the list.
  subs_.Add<OnHeroicChallengeRulesButtonClickEvent>(this, &GameEventsRulesPanel::SetSlotsAndShow);
  subs_.Add<OnHeroicChallengeInfoButtonClickEvent>(this, &GameEventsRulesPanel::SetSlotsAndShow);
}

void GameEventsRulesPanel::OnDestroy() { subs_.Clear(); }

bool GameEventsRulesPanel::isShown() const { return content_->activeSelf(); }
bool GameEventsRulesPanel::isUnfolded() const { return arrowUp_->activeSelf(); }

// Rows are built from the last pack to the first, so walking backwards returns the best rank
// first.
std::vector<GameEventRewardPackSlot*> GameEventsRulesPanel::rows() const {
  std::vector<GameEventRewardPackSlot*> best;
  for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) best.push_back(it->get());
  return best;
}

void GameEventsRulesPanel::SetSlotsAndShow(const std::shared_ptr<GameEventChallengeData>& event) {
  if (!event) return;
  descriptionText_->set_text(engine::Localization::Translate(DescriptionTerm(*event)));
  for (const engine::Ref<GameEventRewardPackSlot>& slot : slots_) {
    // A row can already be gone with its object, so the reference is checked before destroying it.
    if (GameEventRewardPackSlot* live = slot.get()) engine::Destroy(live->gameObject());
  }
  slots_.clear();
  // Only the height is cleared. The width is kept, and the arrows below are set to match the
  // folded list.
  rewardsContent_->set_sizeDelta({rewardsContent_->sizeDelta().x, 0.0f});
  arrowDown_->SetActive(true);
  arrowUp_->SetActive(false);

  const std::vector<GameEventRewardPack>& packs = event->rewardsPacks;
  const int count = static_cast<int>(packs.size());
  float y = 0.0f;
  // The last pack sits at 0 and each better one goes higher. With rows 156 high, the third one
  // built is at twice 156 plus twice the spacing.
  for (int i = count - 1; i >= 0; --i) {
    engine::GameObject* made = engine::Layouts::Instantiate(packSlotTemplate_, rewardsContent_.get());
    auto* slot = made ? made->GetComponent<GameEventRewardPackSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error("GameEventsRulesPanel: no " + packSlotTemplate_ + " layout with its row");
      // Every row uses the same layout, so the loop ends here; rows already built stay and are
      // counted below.
      break;
    }
    auto& rect = static_cast<engine::RectTransform&>(slot->transform());
    if (!slots_.empty()) y += rect.height() + kRowSpacing;
    rect.set_anchoredPosition({0.0f, y});

    const GameEventRewardPack& pack = packs[static_cast<std::size_t>(i)];
    slot->rankImage().gameObject().SetActive(i < 3);
    // The medal array has three entries, so this check also bounds its index.
    if (i < 3) {
      const std::string* medals[] = {&slot->goldRankSprite, &slot->silverRankSprite, &slot->bronzeRankSprite};
      slot->rankImage().set_sprite(*medals[i]);
    }
    slot->rankText().set_text(RankLabel(pack, i, count));
    SetAmount(slot->goldSlot(), slot->goldText(), pack.gold);
    SetAmount(slot->crystalsSlot(), slot->crystalsText(), pack.crystals);
    SetAmount(slot->heroCopiesSlot(), slot->heroCopiesText(), pack.heroCopies);
    SetAmount(slot->ingotsSlot(), slot->ingotsText(), pack.ingots);
    const std::string* icon = GameEventRewardPackSlot::ItemIcon(pack.itemQuality, slot->goldtItemIcon, slot->epicItemIcon,
                                                                slot->rareItemIcon, slot->commonItemIcon);
    // No icon for the pack's item quality means no random item, and its slot is hidden.
    slot->randomItemSlot().SetActive(icon != nullptr);
    if (icon) slot->itemIcon().set_sprite(*icon);
    slots_.emplace_back(*slot);
  }
  const auto rows = static_cast<float>(slots_.size());
  // Spacing lies only between rows: three rows give 468 plus two spacings. Zero rows are handled
  // apart, as the formula would give a negative height.
  contentSize_ = rows > 0 ? 156.0f * rows + kRowSpacing * rows - kRowSpacing : 0.0f;
  Show();
}

void GameEventsRulesPanel::Show() {
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void GameEventsRulesPanel::Hide() {
  // Captures a reference to the content and not the panel, because the animation may finish after
  // the object is gone. The content stays active until then so the animation can be seen.
  windowAnimation_->PlayHideAnimation([content = content_] {
    if (engine::GameObject* live = content.get()) live->SetActive(false);
  });
}

void GameEventsRulesPanel::OnRewardsButtonClick() {
  // A visible down arrow means the list is folded, so this click opens it.
  const bool unfold = arrowDown_->activeSelf();
  arrowDown_->SetActive(!unfold);
  arrowUp_->SetActive(unfold);
  Unfold(unfold ? contentSize_ : 0.0f);
}

void GameEventsRulesPanel::Unfold(float height) {
  // The button stays off until the resize completes, so a second click cannot start an opposing
  // one midway.
  rewardsButton_->SetInteractable(false);
  const float width = rewardsContent_->sizeDelta().x;
  engine::UiTweens::SizeDelta(*rewardsContent_, {width, height}, kFoldSeconds)
      ->SetLink(*this)
      .OnComplete([button = rewardsButton_] {
        if (ui::SButton* live = button.get()) live->SetInteractable(true);
      });
}

}  // namespace events
