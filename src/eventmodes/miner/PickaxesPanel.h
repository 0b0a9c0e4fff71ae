#pragma once
#include <functional>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

// The miner panel's pickaxes counter with its plus button.
class PickaxesPanel final : public engine::Component {
 public:
  static constexpr const char* kLayout = "PickaxesPanel";
  static constexpr engine::Color kNoneColor{1.0f, 0.32941177f, 0.32941177f, 1.0f};
  static constexpr const char* kPurchaseSound = "itemStatChange";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void SetCount(int count);
  // The plus button calls it, replacing the earlier one.
  void Subscribe(std::function<void()> onPlus);
  void PlayPurchaseAnimation();

 private:
  void OnPlusClick();

  engine::Ref<engine::Text> countText_;
  engine::Ref<engine::RectTransform> content_;
  std::function<void()> onPlus_;
};

}  // namespace eventmodes::miner
