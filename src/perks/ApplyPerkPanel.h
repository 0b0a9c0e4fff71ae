#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/widgets/BannerSlide.h"

namespace engine {
class CanvasGroup;
class Sequence;
class Text;
class WidgetTable;
}

namespace perks {

struct PerkApplyEventArgs;

// The banner that slides in from the left for a perk taken now: its name and description for a
// few seconds, then it slides out. Entering a door hides it at once.
class ApplyPerkPanel final : public engine::Component {
 public:
  static constexpr float kDelay = 0.3f;
  static constexpr float kOutX = ui::BannerSlide::kOutX;
  // From the slide's start to the banner's hiding.
  static constexpr float kSlideTime = ui::BannerSlide::kDuration;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Translations of the two terms, after kDelay.
  void Show(const std::string& nameTerm, const std::string& descriptionTerm);
  bool isShown() const;
  engine::Text* perkName() const { return perkName_.get(); }
  engine::Text* perkDescription() const { return perkDescription_.get(); }

 private:
  void OnPerkApply(const PerkApplyEventArgs& args);
  void HideNow();
  engine::Routine SlideLater();
  void Slide();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> perkName_;
  engine::Ref<engine::Text> perkDescription_;
  engine::Coroutine delay_;
  std::shared_ptr<engine::Sequence> slide_;
  core::Subscriptions subs_;
};

}  // namespace perks
