#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace offers {

struct PigBankData;

// The end-of-run window of an unbought piggy bank: after its proceed button it counts the run's
// crystals into the bank's bar, then tells the end-of-run panel it is done.
class PigBankEndGameWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The shown count's next step while that many crystals remain to count.
  static int FillStep(int remaining);

  void Awake() override;
  void Update() override;

  engine::GameObject* content() const { return content_.get(); }
  engine::Text* currrentCrystalsText() const { return currrentCrystalsText_.get(); }
  engine::Image* progressBar() const { return progressBar_.get(); }
  ui::SButton* proceedButton() const { return proceedButton_.get(); }
  // The count has reached its end; the window stays a moment, then leaves the panel below free.
  bool filled() const { return filled_; }

 private:
  void OnStateCheck(PigBankData* const& data);
  void Proceed();
  void Show(int value);
  engine::Routine Appear(int start, int added);
  engine::Routine Fill(int shown, int remaining);

  PigBankData* bankData_ = nullptr;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> title_;
  engine::Ref<engine::RectTransform> pigPanel_;
  engine::Ref<engine::RectTransform> progressPanel_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Text> currrentCrystalsText_;
  engine::Ref<engine::Text> firstCrystalsValueText_;
  engine::Ref<engine::Text> lastCrystalsValueText_;
  engine::Ref<ui::SButton> proceedButton_;
  engine::Ref<engine::RectTransform> rays_;
  bool raysTurning_ = false;
  bool filled_ = false;
  core::Subscriptions subs_;
};

}  // namespace offers
