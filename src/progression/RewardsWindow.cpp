/*
 * Shows the worlds' rewards as one line of overlapping chunks, keeps the slots current and scrolls
 * to the reward that matters now. BuildLine makes the chunks once; UpdateSlots refreshes them,
 * announces the next step on the event bus and hands over to UpdateLine, which moves the gradient
 * and starts the scroll. When the scroll ends, the next reward's slot is animated. Reward changes
 * are applied a second later while the window is active and put off until OnEnable while it is
 * hidden.
 */
#include "src/progression/RewardsWindow.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/ProgressGradient.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/LevelRewardChunk.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/progresspass/RewardSlot.h"
#include "src/progression/progresspass/RewardsWindowEvents.h"

namespace progression {
namespace {

constexpr const char* kChunkTemplate = "LevelRewardChunk";

const std::vector<LevelRewardsData>* Track() {
  const LevelRewardsController* pass = LevelRewardsController::Get();
  return pass ? &pass->GetRewards() : nullptr;
}

// Takes the anchored position as the centre: x 300 and width 200 give a left edge of 200.
float Left(const engine::RectTransform& rect) { return rect.anchoredPosition().x - rect.width() / 2; }

}  // namespace

void RewardsWindow::BindWidgets(engine::WidgetTable& t) {
  // The gradient and the chunks sit under rewardsLine, so scrolling that one rect carries them
  // along.
  t.Widget("viewport/rewardsLine", &RewardsWindow::rewardsLine_);
  t.Widget("viewport/rewardsLine/progressGradient", &RewardsWindow::progressGradient_);
  t.Widget("viewport/rewardsLine/chunksContent", &RewardsWindow::chunksContent_);
}

void RewardsWindow::Start() {
  subs_.Add<OnLevelsRewardsChangeEvent>(this, &RewardsWindow::OnLevelsRewardChange);
  BuildLine();
}

void RewardsWindow::OnDestroy() {
  subs_.Clear();
  if (scroll_) scroll_->Kill();
}

void RewardsWindow::BuildLine() {
  const std::vector<LevelRewardsData>* track = Track();
  // Chunks are made once. Without a track or a content rect nothing is built, and the calls from
  // UpdateSlots and UpdateLine try again.
  if (!chunks_.empty() || !track || track->empty() || !chunksContent_) return;
  const std::vector<core::WorldsData::WorldData>* worlds = nullptr;
  try {
    worlds = &core::WorldsData::Get().worlds;
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Rewards window: the worlds are not read; no names or pictures: ") + error.what());
  }
  // Slots are numbered along the line: world by world, in each world's order.
  int firstNumber = 0;
  for (std::size_t i = 0; i < track->size(); ++i) {
    engine::GameObject* go = engine::Layouts::Instantiate(kChunkTemplate, chunksContent_.get());
    LevelRewardChunk* chunk = go ? go->GetComponent<LevelRewardChunk>() : nullptr;
    if (!chunk) {
      engine::Log::Error("Rewards window: the layout \"LevelRewardChunk\" gives no chunk; the line stops at world " +
                         std::to_string(i));
      // The object has not reached chunks_, so nothing else here would remove it.
      if (go) engine::Destroy(*go);
      break;
    }
    // Laid out by hand so that each chunk's head lies over the previous one's tail.
    auto& rect = static_cast<engine::RectTransform&>(go->transform());
    chunkWidth_ = rect.width();
    // With a width of 800 and an overlap of 100, chunk 0 is centred at 400 and chunk 1 at 1100.
    // Chunk 1 then starts at 700, 100 before chunk 0 ends.
    rect.set_anchoredPosition({static_cast<float>(i) * (chunkWidth_ - kChunkOverlap) + chunkWidth_ / 2, rect.anchoredPosition().y});
    chunk->SetSlots((*track)[i], firstNumber);
    // Just the rewards that got a slot are counted: five slots and four rewards move the next
    // chunk's first number on by 4.
    firstNumber += static_cast<int>(std::min(chunk->slots().size(), (*track)[i].rewardsData.size()));
    if (worlds && i < worlds->size()) chunk->SetWorld((*worlds)[i].worldName, (*worlds)[i].sprite);
    if (i + 1 == track->size()) chunk->SetAsLast();
    chunk->UpdateSlots((*track)[i]);
    chunks_.push_back(chunk);
    // Has to follow push_back, as FillEarlierChunk ignores a world whose chunk is not in chunks_
    // yet.
    FillEarlierChunk(i);
  }
  SetLineWidth();
  if (rewardsLine_) rewardsLine_->set_anchoredPosition({0, rewardsLine_->anchoredPosition().y});
}

void RewardsWindow::FillEarlierChunk(std::size_t world) {
  const std::vector<LevelRewardsData>* track = Track();
  if (world == 0 || !track || world >= track->size() || world >= chunks_.size()) return;
  const auto& entries = (*track)[world].rewardsData;
  // The earlier bar is filled once that whole chunk is done and the first reward of this world is
  // done as well.
  if (chunks_[world - 1]->isAllDone() && !entries.empty() && entries.front().state == LevelRewardState::done) {
    chunks_[world - 1]->FillBar(1);
  }
}

void RewardsWindow::SetLineWidth() {
  if (!rewardsLine_) return;
  const float opened = static_cast<float>(core::WorldsData::GetWorldNumber());
  // The line is as wide as the worlds up to the current one. With width 800, overlap 100 and world
  // 2 that is 800 * 3 - 100 * 2 = 2200. chunkWidth_ comes from BuildLine, so that has to run
  // first.
  rewardsLine_->SetSizeWithCurrentAnchors(0, chunkWidth_ * (opened + 1) - kChunkOverlap * opened);
}

void RewardsWindow::OnEnable() {
  if (!refreshOnEnable_) return;
  refreshOnEnable_ = false;
  UpdateSlots();
}

void RewardsWindow::OnDisable() {
  // Refreshes still waiting are struck off and replaced by a single one at the next OnEnable.
  if (pendingRefreshes_ == 0) return;
  pendingRefreshes_ = 0;
  refreshOnEnable_ = true;
}

void RewardsWindow::OnLevelsRewardChange(const bool&) {
  if (!gameObject().activeInHierarchy()) {
    refreshOnEnable_ = true;
    return;
  }
  ++pendingRefreshes_;
  StartCoroutine(RefreshLater());
}

engine::Routine RewardsWindow::RefreshLater() {
  co_await engine::WaitForSeconds{1};
  // OnDisable may have set the count to zero during the wait, so it is not taken below that.
  if (pendingRefreshes_ > 0) --pendingRefreshes_;
  UpdateSlots();
}

void RewardsWindow::UpdateSlots() {
  BuildLine();
  const LevelRewardsController* pass = LevelRewardsController::Get();
  const std::vector<LevelRewardsData>* track = Track();
  if (!pass || !track) return;
  for (std::size_t i = 0; i < chunks_.size() && i < track->size(); ++i) {
    chunks_[i]->UpdateSlots((*track)[i]);
    FillEarlierChunk(i);
  }
  auto& bus = core::GlobalEventManager::Get();
  // One of three events goes out: a next reward comes first, then one that can be got, and the
  // last event is sent when there is neither.
  if (const core::ProgressReward* next = pass->GetNextReward()) {
    // A newMap reward gives 5, which no remainder of 5 can be, so it stays distinct; another
    // reward with ID 12 gives 2.
    bus.GetEvent<NextRewardEvent>().Publish({next, next->rewardType == core::ProgressRewardType::newMap ? 5 : next->ID % 5});
  } else if (const core::ProgressReward* canGet = pass->GetCanGetReward()) {
    bus.GetEvent<CanGetRewardEvent>().Publish({canGet, canGet->ID % 5});
  } else {
    bus.GetEvent<AllRewrdsGettedEvent>().Publish();
  }
  SetLineWidth();
  UpdateLine();
}

bool RewardsWindow::FindSlot(const core::ProgressReward& reward, float& chunkLeft, float& slotX) const {
  for (const LevelRewardChunk* chunk : chunks_) {
    const float x = chunk->GetSlotXPosition(reward);
    // A negative x means that the chunk does not hold the reward, while 0 is a valid place. When
    // no chunk has it, the two outputs are left unchanged.
    if (x < 0) continue;
    chunkLeft = Left(static_cast<const engine::RectTransform&>(chunk->transform()));
    slotX = x;
    return true;
  }
  return false;
}

float RewardsWindow::GetSlotPosition() const {
  const LevelRewardsController* pass = LevelRewardsController::Get();
  if (chunks_.empty() || !pass) return 0;
  const auto& last = static_cast<const engine::RectTransform&>(chunks_.back()->transform());
  const core::ProgressReward* target = pass->GetCurrentReward();
  if (!target) target = pass->GetNextReward();
  // With no reward to aim at, the line goes to the centre of the last chunk.
  if (!target) return last.anchoredPosition().x;
  float chunkLeft = 0;
  float slotX = 0;
  if (FindSlot(*target, chunkLeft, slotX)) return chunkLeft + slotX;
  // The target has no slot, as when the line was cut short, so the last slot built stands in for
  // it.
  return Left(last) + chunks_.back()->GetLastSlotPosition();
}

float RewardsWindow::GetGradientPosition() const {
  const LevelRewardsController* pass = LevelRewardsController::Get();
  if (!pass) return 0;
  const core::ProgressReward* target = pass->GetCurrentReward();
  // Falls back on the last done reward, where GetSlotPosition falls back on the next one, so the
  // gradient does not run ahead to a reward still to come.
  if (!target) target = pass->GetLastDoneReward();
  float chunkLeft = 0;
  float slotX = 0;
  if (!target || !FindSlot(*target, chunkLeft, slotX)) return 0;
  return chunkLeft + slotX + (target->rewardType == core::ProgressRewardType::newMap ? 0 : kGradientOffset);
}

void RewardsWindow::UpdateLine() {
  BuildLine();
  engine::RectTransform* line = rewardsLine_.get();
  if (!line) return;
  if (hud::ProgressGradient* gradient = progressGradient_.get()) gradient->SetPosition(GetGradientPosition());
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  const auto* canvasRect = canvas ? canvas->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  const float halfCanvas = canvasRect ? canvasRect->width() / 2 : 0.0f;
  const float x = GetSlotPosition() - halfCanvas;
  // A slot at 950 with half a canvas of 540 moves the line to -410, which centres the slot. A slot
  // at 300 would need +240, so the line stays at 0 and no gap opens on its left.
  const float target = x < 0 ? 0.0f : -x;
  // The earlier scroll is stopped first, or two tweens would write the same position.
  if (scroll_) scroll_->Kill();
  // The callbacks run in later frames, so they hold a Ref and test it before use instead of
  // keeping the raw pointer.
  engine::Ref<engine::RectTransform> lineRef(line);
  scroll_ = engine::Tweens::To<float>(
      [lineRef] { return lineRef ? lineRef->anchoredPosition().x : 0.0f; },
      [lineRef](float value) {
        if (engine::RectTransform* rect = lineRef.get()) rect->set_anchoredPosition({value, rect->anchoredPosition().y});
      },
      target, 0.3f);
  scroll_->SetDelay(0.1f).SetLink(*line);
  scroll_->OnComplete([self = engine::Ref<RewardsWindow>(this)] {
    if (RewardsWindow* window = self.get()) window->OnScrollEnd();
  });
}

void RewardsWindow::OnScrollEnd() {
  const LevelRewardsController* pass = LevelRewardsController::Get();
  // Asked again here because the next reward may have changed since the scroll began.
  const core::ProgressReward* next = pass ? pass->GetNextReward() : nullptr;
  if (!next) return;
  for (LevelRewardChunk* chunk : chunks_) {
    if (RewardSlot* slot = chunk->GetSlot(*next)) {
      slot->NextRewardAnimation();
      return;
    }
  }
}

}  // namespace progression
