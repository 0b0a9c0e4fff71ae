#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/ui/widgets/BannerSlide.h"

namespace engine {
class CanvasGroup;
class Sequence;
class Text;
class WidgetTable;
}

namespace ui {

// A side banner with a name and a description: a short delay after Show it slides in, stays a few
// seconds and slides out, then hides. It never catches input.
class TextBanner : public engine::Component {
 public:
  static constexpr float kDelay = 0.3f;
  static constexpr float kOutX = BannerSlide::kOutX;
  // From the slide's start to the banner's hiding.
  static constexpr float kSlideTime = BannerSlide::kDuration;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Translations of the two terms, after kDelay; a second Show restarts the pass.
  void Show(const std::string& nameTerm, const std::string& descriptionTerm);
  bool isShown() const;

 protected:
  void HideNow();
  engine::Text* nameText() const { return name_.get(); }
  engine::Text* descriptionText() const { return description_.get(); }

 private:
  engine::Routine SlideLater();
  void Slide();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> description_;
  engine::Coroutine delay_;
  std::shared_ptr<engine::Sequence> slide_;
};

}  // namespace ui
