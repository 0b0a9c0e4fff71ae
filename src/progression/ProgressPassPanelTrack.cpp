// The progress pass panel's track: its slots by reward type, their marks and the slide.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/ProgressPassPanel.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/LevelRewardsData.h"
#include "src/progression/progresspass/ProgressPassSlot.h"
#include "src/run/GameManager.h"

namespace progression {
namespace {

using core::ProgressRewardType;

constexpr float kSlideDelay = 0.1f;
constexpr float kSlideTime = 0.3f;

// By ProgressRewardType value: {plain, premium}.
constexpr std::array<std::pair<const char*, const char*>, 8> kPrefabs = {{
    {ProgressPassPanel::kFirstSlot, "ProgressPassFirstSlotPremium"},
    {"ProgressPassResourceSlot", "ProgressPassResourceSlotPremium"},
    {"ProgressPassWorldSlot", "ProgressPassWorldSlotPremium"},
    {"ProgressPassChestSlot", "ProgressPassChestSlotPremium"},
    {"ProgressPassQuestsSlot", "ProgressPassQuestsSlotPremium"},
    {"ProgressPassGameModeSlot", "ProgressPassGameModeSlotPremium"},
    {"ProgressPassItemSlot", "ProgressPassItemSlotPremium"},
    {"ProgressPassHeroSlot", "ProgressPassHeroSlotPremium"},
}};

const char* LastPrefab() {
  return backend::ABTestManager::IsPremiumProgressPass() ? "ProgressPassLastSlotPremium" : ProgressPassPanel::kLastSlot;
}

// The cast is unchecked: a slot layout's root must carry a RectTransform.
float Width(const ProgressPassSlot& slot) {
  return static_cast<const engine::RectTransform&>(slot.transform()).width();
}

}  // namespace

const char* ProgressPassPanel::GetPrefab(ProgressRewardType type) {
  // The enum value is the index into kPrefabs, so the table's order must follow the enum. A
  // negative value turns into a huge index and gives null like any other value past the end.
  const auto index = static_cast<std::size_t>(type);
  if (index >= kPrefabs.size()) return nullptr;
  return backend::ABTestManager::IsPremiumProgressPass() ? kPrefabs[index].second : kPrefabs[index].first;
}

// x is where the slot's left edge goes. On failure nothing is added to slots_ and null comes back,
// so the caller can carry on without a gap.
ProgressPassSlot* ProgressPassPanel::AddSlot(const char* layout, const LevelRewardData& entry, int number, float x) {
  engine::GameObject* go = engine::Layouts::Instantiate(layout, &slotsContent_->transform());
  ProgressPassSlot* slot = go ? go->GetComponent<ProgressPassSlot>() : nullptr;
  if (!slot) {
    engine::Log::Error(std::string("Progress pass track: the layout \"") + layout + "\" gives no slot");
    // An instance without the slot component would otherwise stay on the strip, unknown to slots_.
    if (go) engine::Destroy(*go);
    return nullptr;
  }
  // Side by side from the strip's left edge, each at its own width.
  auto& rect = static_cast<engine::RectTransform&>(go->transform());
  rect.set_anchorMin({0, 0.5f});
  rect.set_anchorMax({0, 0.5f});
  // The anchored position places the pivot, so the pivot's share of the width is added. At x 300,
  // a slot 200 wide with pivot 0.5 is placed at 400 and its left edge falls on 300.
  rect.set_anchoredPosition({x + rect.width() * rect.pivot().x, rect.anchoredPosition().y});
  // The slot is handed the address of the controller's entry; UpdateSlots later reads the state
  // back through rewardData().
  slot->SetRewardData(&entry);
  slot->SetNumber(number);
  slot->DeactivateGetButton();
  slot->UpdateSlotUI();
  slots_.emplace_back(slot);
  return slot;
}

void ProgressPassPanel::Build() {
  // Makes repeated calls harmless: Start, each opening and the delayed refresh may all ask for the
  // track.
  if (!slots_.empty()) return;
  const LevelRewardsController* pass = LevelRewardsController::Get();
  // World 0 needs at least one entry, because the first slot is bound to it.
  if (!pass || pass->GetRewards().empty() || pass->GetRewards().front().rewardsData.empty()) {
    engine::Log::Info("Progress pass track: the pass has no entries yet; the track waits");
    return;
  }
  const std::vector<LevelRewardsData>& worlds = pass->GetRewards();
  const int lastWorldIndex = core::WorldsData::GetWorldsCount() - 1;
  // Configuration 1 shows the track through to the final world; any other value stops at the world
  // GetWorldNumber gives.
  int lastShown = backend::ABTestManager::state().progressPassLengthConfigNumber == 1 ? lastWorldIndex
                                                                                      : core::WorldsData::GetWorldNumber();
  if (lastShown >= static_cast<int>(worlds.size())) {
    engine::Log::Error("Progress pass track: world " + std::to_string(lastShown) + " has no rewards; the track ends at world " +
                       std::to_string(worlds.size() - 1));
    // With three worlds of rewards and lastShown at 3, the track ends at index 2. The check above
    // rules out an empty list, so this cannot go below 0.
    lastShown = static_cast<int>(worlds.size()) - 1;
  }
  const LevelRewardData& firstEntry = worlds.front().rewardsData.front();
  ProgressPassSlot* first = AddSlot(GetPrefab(ProgressRewardType::empty), firstEntry, 0, 0);
  // slots_ is still empty here, so a later Build tries again.
  if (!first) return;
  float width = Width(*first);
  int number = 1;
  for (int w = 0; w <= lastShown; ++w) {
    for (const LevelRewardData& entry : worlds[static_cast<std::size_t>(w)].rewardsData) {
      // Only an opening entry of type empty is left to the first slot; one of another type also
      // gets a slot of its own.
      const ProgressRewardType type = entry.reward->rewardType;
      // The first slot stands for world 0's opening entry.
      if (&entry == &firstEntry && type == ProgressRewardType::empty) continue;
      // Compared with the final world of the game, not the last one shown, so a shortened track
      // ends in an ordinary world slot.
      const char* layout = type == ProgressRewardType::newMap && w == lastWorldIndex ? LastPrefab() : GetPrefab(type);
      if (!layout) {
        engine::Log::Error("Progress pass track: reward " + std::to_string(entry.reward->ID) + " has type " +
                           std::to_string(static_cast<int>(type)) + " without a slot; left out");
        continue;
      }
      ProgressPassSlot* slot = AddSlot(layout, entry, number, width);
      if (!slot) continue;
      // Number and width advance only for slots really made. Widths of 300, 200 and 200 put the
      // left edges at 0, 300 and 500 and make the strip 700 wide.
      ++number;
      width += Width(*slot);
    }
  }
  rewardsLine_->SetSizeWithCurrentAnchors(0, width);
  rewardsLine_->set_anchoredPosition({0, rewardsLine_->anchoredPosition().y});
  UpdateSlots(true);
}

void ProgressPassPanel::DropSlots() {
  // Stopped first, so that the slide neither goes on moving an emptied strip nor reports its end.
  if (slide_) slide_->Kill();
  for (const engine::Ref<ProgressPassSlot>& slot : slots_) {
    if (slot) engine::Destroy(slot->gameObject());
  }
  // Build does nothing while slots_ has elements, so emptying it is what allows a new track.
  slots_.clear();
  nextRewardSlot_ = nullptr;
  currentRewardSlot_ = nullptr;
}

void ProgressPassPanel::UpdateSlots(bool isScrolling) {
  if (slots_.empty() || !slots_.front()) return;
  nextRewardSlot_ = slots_.front();
  currentRewardSlot_ = nullptr;
  // linePoint_ is the strip position to slide to. It starts with the first slot's right edge at
  // mid-view, then loses the full width of each leading done slot and half that of the slot to
  // centre. With a view of 1000, a first slot of 300 and others of 200, two done slots before a
  // current one give 200, -200 and finally -300; that slot's centre at 800 then lands on 500.
  linePoint_ = mainCanvasRectTransform_->width() * 0.5f - Width(*slots_.front());
  slots_.front()->UpdateSlotUI();
  const bool levelStarted = run::GameManager::levelRuns() >= 1;
  // A hero level reached ahead of an open task leaves a done slot past it: only the leading done
  // slots move the track, so it centres on the first reward not yet collected.
  bool leading = true;
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    ProgressPassSlot* slot = slots_[i].get();
    if (!slot || !slot->rewardData()) continue;
    // A slot that was current at the last refresh must not keep animating; the current case below
    // starts it again.
    slot->StopCurrentRewardAnimation();
    const LevelRewardData& entry = *slot->rewardData();
    // World rewards, and refreshes before any level run, leave the recorded number alone.
    const bool recordable = entry.reward->rewardType != ProgressRewardType::newMap && levelStarted;
    switch (entry.state) {
      case LevelRewardState::done:
        slot->DeactivateGetButton();
        slot->ShowLeftProgressBar();
        slot->ShowNumerGoldBg();
        slot->ShowChecker();
        slot->HideObjective();
        // The bar between two slots is drawn in halves, so the slot before also lights its right
        // one. The loop starts at 1, which keeps i - 1 valid.
        if (ProgressPassSlot* before = slots_[i - 1].get()) before->ShowRightProgressBar();
        if (!leading) break;
        if (i + 1 == slots_.size()) {
          // With the whole track collected there is no next slot; clearing it also skips the
          // half-width step after the loop.
          linePoint_ = -rewardsLine_->width();
          nextRewardSlot_ = nullptr;
        } else {
          linePoint_ -= Width(*slot);
          nextRewardSlot_ = slots_[i + 1];
        }
        break;
      case LevelRewardState::current:
        slot->ActivateGetButton();
        slot->ShowLeftProgressBar();
        slot->HideObjective();
        if (ProgressPassSlot* before = slots_[i - 1].get()) before->ShowRightProgressBar();
        leading = false;
        linePoint_ -= 0.5f * Width(*slot);
        currentRewardSlot_ = slot;
        slot->PlayCurrentRewardAnimation();
        // Records the slot's index on the track, which the panel compares after a run. Later slots
        // overwrite earlier ones: a current slot 4 and a canGet slot 6 leave 6.
        if (recordable) SetRewardNumber(static_cast<int>(i));
        break;
      case LevelRewardState::canGet:
        // The Get button is not switched on here; only the current slot gets it, which keeps
        // collection in order.
        leading = false;
        if (recordable) SetRewardNumber(static_cast<int>(i));
        break;
      case LevelRewardState::notReached:
      case LevelRewardState::next:
        leading = false;
        break;
    }
  }
  // A current slot has already taken off its own half width in the switch, so this applies only
  // when the next slot is the one to centre.
  if (!currentRewardSlot_ && nextRewardSlot_) linePoint_ -= 0.5f * Width(*nextRewardSlot_);
  if (isScrolling) ScrollToCurrent();
}

void ProgressPassPanel::ScrollToCurrent() {
  // Refreshes and openings can follow closely; without this, two slides would pull the strip to
  // different targets.
  if (slide_) slide_->Kill();
  slide_ = engine::UiTweens::AnchorPosX(*rewardsLine_, linePoint_, kSlideTime);
  slide_->SetDelay(kSlideDelay).OnComplete([this] { OnScrollEnd(); });
}

void ProgressPassPanel::OnScrollEnd() {
  // Decided when the slide ends, from the slots as they are then. A waiting current reward has its
  // own animation, so the next one stays still.
  if (nextRewardSlot_ && !currentRewardSlot_) nextRewardSlot_->PlayNextRewardAnimation();
}

}  // namespace progression
