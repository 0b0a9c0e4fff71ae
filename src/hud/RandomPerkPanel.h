#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// The random talent's reveal: the talents' icons roll, slowing down, onto the drawn talent, then its
// perk's description and its value before and after; continue closes it. The level is the shop's
// already: closing early loses nothing.
class RandomPerkPanel final : public engine::Component {
 public:
  static constexpr float kFirstSpeed = 0.03f;
  static constexpr float kStepWait = 0.5f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  void set_chooseTime(float seconds) { chooseTime_ = seconds; }
  // How much each step's wait grows.
  void set_slowCoef(float coef) { slowCoef_ = coef; }
  void Hide();

  bool shown() const;
  const engine::Image* talentImage() const { return talentImage_.get(); }
  const engine::Button* continueButton() const { return continueButton_.get(); }

 private:
  void OnTalentChoose(const core::TalantDefinition* const& talant);
  engine::Routine Reveal(const core::TalantDefinition* talant, int level, std::string current, std::string next);

  float chooseTime_ = 3.0f;
  float slowCoef_ = 0.004f;
  float curSpeed_ = kFirstSpeed;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::GameObject> arrow_;
  engine::Ref<engine::Text> prevStat_;
  engine::Ref<engine::Text> nextStat_;
  engine::Ref<engine::Text> firstStat_;
  engine::Ref<engine::GameObject> tapToContinueText_;
  engine::Ref<engine::Image> talentImage_;
  engine::Ref<engine::Button> continueButton_;
  core::Subscriptions subs_;
};

}  // namespace hud
