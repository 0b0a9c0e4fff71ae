#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

// One gem's place in the gems box: its outline, and the gem once collected.
class GemSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // rotation in degrees about z.
  void SetTransform(engine::Vector2 anchoredPosition, float rotation);
  // The outline at its native size.
  void SetSlot(const std::string& sprite);
  // The place shows no outline (a gem with no box entry).
  void HideSlot();
  // The gem at its native size, hidden until ShowGem.
  void SetGem(const std::string& sprite);
  void ShowGem();

  engine::RectTransform& rectTransform() const { return *rectTransform_; }
  const engine::Image& slotImage() const { return *slotImage_; }
  const engine::Image& gemImage() const { return *gemImage_; }
  bool IsGemShown() const;

 private:
  engine::Ref<engine::Image> slotImage_;
  engine::Ref<engine::Image> gemImage_;
  engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace eventmodes::miner
