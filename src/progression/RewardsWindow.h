#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct ProgressReward;
}
namespace engine {
class RectTransform;
class Tween;
class WidgetTable;
}  // namespace engine

namespace hud {
class ProgressGradient;
}

namespace progression {

class LevelRewardChunk;

// The account window's rewards tab: the progress pass as one line of world chunks built from the
// "LevelRewardChunk" template. Consecutive chunks overlap by kChunkOverlap, the next world's head
// over the previous one's tail; the line is as wide as the worlds opened so far. Refreshes 1 s
// after the track changes and scrolls the current (else the next) reward to the screen's middle.
class RewardsWindow final : public engine::Component {
 public:
  static constexpr float kChunkOverlap = 615;
  // From a slot's centre to the highlight's anchor.
  static constexpr float kGradientOffset = 163;

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  // A change heard while hidden, or a refresh cut short by hiding, is caught up on showing.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Redraws the line: the highlight moves under its reward at once; after 0.1 s the line slides over
  // 0.3 s to bring the target slot to the middle of the canvas, never past the line's start, and the
  // next reward's slot then pulses.
  void UpdateLine();
  // Every chunk again from the track, the events of what comes next, the line's width, then UpdateLine.
  void UpdateSlots();

  const std::vector<LevelRewardChunk*>& chunks() const { return chunks_; }
  // The target's x on the line, and the highlight's.
  float GetSlotPosition() const;
  float GetGradientPosition() const;

 private:
  // Builds the chunks once, from a track that has worlds.
  void BuildLine();
  void SetLineWidth();
  void FillEarlierChunk(std::size_t world);
  void OnLevelsRewardChange(const bool& slide);
  engine::Routine RefreshLater();
  void OnScrollEnd();
  // The chunk holding the reward, its left edge and the slot's centre from that edge.
  bool FindSlot(const core::ProgressReward& reward, float& chunkLeft, float& slotX) const;

  std::shared_ptr<engine::Tween> scroll_;
  engine::Ref<engine::RectTransform> rewardsLine_, chunksContent_;
  engine::Ref<hud::ProgressGradient> progressGradient_;
  std::vector<LevelRewardChunk*> chunks_;
  float chunkWidth_ = 0;
  int pendingRefreshes_ = 0;
  bool refreshOnEnable_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
