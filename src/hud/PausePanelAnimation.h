#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/hud/PopIn.h"

namespace engine {
class CanvasGroup;
class Sequence;
class WidgetTable;
}

namespace hud {

class PerkSlot;

// The pause window's appear: its three buttons and its pause title pop in together, the
// current-perks title after the pause title, then the perk slots one after another.
class PausePanelAnimation final : public engine::Component {
 public:
  // Between two slots starting.
  static constexpr float kSlotStep = 0.03f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // onEnd may be empty; it runs once the last slot has settled.
  void Play(const std::vector<engine::Ref<PerkSlot>>& slots, std::function<void()> onEnd);
  void Stop();

 private:
  enum Part { kPauseTitle, kPerksTitle, kHomeButton, kPlayButton, kSoundButton, kPartCount };
  // The part's group, on the object that scales.
  engine::CanvasGroup* Group(Part part) const;
  std::shared_ptr<engine::Sequence> PopPart(Part part);
  engine::Routine PlayingSlots(std::function<void()> onEnd);

  engine::Ref<engine::CanvasGroup> pauseTitle_;
  engine::Ref<engine::CanvasGroup> perksTitle_;
  engine::Ref<engine::CanvasGroup> homeButton_;
  engine::Ref<engine::CanvasGroup> playButton_;
  engine::Ref<engine::CanvasGroup> soundButton_;
  PopInLook look_;
  std::array<float, kPartCount> startScales_{1, 1, 1, 1, 1};
  std::vector<engine::Ref<PerkSlot>> slots_;
  std::vector<std::shared_ptr<engine::Sequence>> running_;
  engine::Coroutine slotsRoutine_;
};

}  // namespace hud
