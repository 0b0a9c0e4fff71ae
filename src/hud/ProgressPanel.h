#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}  // namespace engine

namespace progression {
struct QuestsConfig;
}

namespace hud {

class ProgressItem;

// The run's corner list of the day's quests that this map can advance, each with its progress,
// kept up to date as the quests count. Hidden in the first world.
class ProgressPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // Another definitions table than the shipped one.
  void set_questsConfig(const progression::QuestsConfig& config) { questsConfig_ = &config; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool isShown() const;
  const std::vector<ProgressItem*>& quests() const { return quests_; }

 private:
  static constexpr float kLateRefreshSeconds = 1.5f;

  void RefreshQuests();
  engine::Routine RefreshLater();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> questsList_;
  std::vector<ProgressItem*> quests_;
  const progression::QuestsConfig* questsConfig_ = nullptr;
  std::uint64_t progressSubscription_ = 0;
  bool tracking_ = false;
  // Progress comes on hits; the lines are rewritten once in the frame after.
  bool changed_ = false;
};

}  // namespace hud
