#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

class ChestAnimator;

// A chest model on the opening stage: a labelled box whose lid opens on the next button.
class ChestAnimation final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;
  // The model's name on its label and its colour ("#RRGGBB"; white when unreadable).
  void SetLook(const std::string& model, const std::string& color);
  ChestAnimator* chestAnimator() const { return chestAnimator_.get(); }

 private:
  void OnOpenClick();
  void OnOpenEnd();

  engine::Ref<ChestAnimator> chestAnimator_;
  engine::Ref<engine::Image> body_;
  engine::Ref<engine::Text> label_;
  std::uint64_t openEndHandler_ = 0;
  core::Subscriptions subs_;
};

}  // namespace shop
