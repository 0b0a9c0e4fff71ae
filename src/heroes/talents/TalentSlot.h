#pragma once
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// A talent's slot: its icon and a level number on a background that a highlight tints. The random
// talent shop lists the talents gained with one each; a talent cell's level pips are slots too.
class TalentSlot final : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr engine::Color kHighlineColor = engine::Color::FromBytes(0xFF, 0xD3, 0x6B);

  static void BindWidgets(engine::WidgetTable& t);

  void SetImage(std::string sprite);
  void SetValue(int value);
  void set_talantDefinition(const core::TalantDefinition* talant) { talantDefinition_ = talant; }
  const core::TalantDefinition* talantDefinition() const { return talantDefinition_; }

  // Announces the click (OnTalentClick), then tints itself: the shop's handler clears the previous
  // highlight first, which may be this slot's own.
  void OnPointerClick(engine::PointerEventData& data) override;
  void Highlight();
  // The background back to its authored colour.
  void DisableHighLine();
  bool highlighted() const { return highlighted_; }
  // A cell's pips leave the pointer to the cell beneath them.
  void SetPointerTarget(bool target);

 private:
  engine::Ref<engine::Image> bgImage_;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Text> value_;
  // The authored colour, kept at the first tint.
  std::optional<engine::Color> bgColor_;
  const core::TalantDefinition* talantDefinition_ = nullptr;
  bool highlighted_ = false;
};

}  // namespace heroes
