#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace modes {

// The level's difficulty grade in its colour and the number of the wave under way.
class SurvivalModeDifficultPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  const engine::Text* difficultText() const { return difficultText_.get(); }
  const engine::Text* waveText() const { return waveText_.get(); }

 private:
  void ShowWave(const int& wave);

  engine::Ref<engine::Text> difficultText_;
  engine::Ref<engine::Text> waveText_;
  core::Subscriptions subs_;
};

}  // namespace modes
