#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

// One reward of a gift day's row: its picture and its count.
class DailyGiftRewardSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetAnchoredPosition(engine::Vector2 position);
  // The picture at its native size.
  void SetIcon(const std::string& sprite);
  void SetIconPosition(engine::Vector2 position);
  // Multiplies the icon's current size, so after SetIcon a factor of the native size.
  void SetIconScale(float factor);
  void SetCount(int count);

  engine::Transform& iconTransform() const;
  const engine::Image& icon() const { return *icon_; }
  const engine::Text& countText() const { return *countText_; }

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> countText_;
};

}  // namespace eventmodes::miner
