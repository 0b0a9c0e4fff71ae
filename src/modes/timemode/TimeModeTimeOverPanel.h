#pragma once
#include "engine/Ref.h"
#include "src/modes/ContinueOfferPanel.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace modes {

// The time mode's one continue when the level timer runs out, its added seconds told; with the
// heroic pass the advertisement's button continues for free.
class TimeModeTimeOverPanel final : public ContinueOfferPanel {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  engine::Text* description() const { return description_.get(); }

 private:
  void OnTimeOver();
  bool IsFree() const override;
  void OnPlayOn() override;
  void SendAdsWatched() const override;

  engine::Ref<engine::Text> description_;
  engine::Ref<engine::GameObject> adsContent_;
  engine::Ref<engine::GameObject> freeContent_;
};

}  // namespace modes
