#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// One talent of the talents window: its icon (closed while blocked or above the guild level),
// name and level; a click learns a level for a free point.
class TalantItemController final : public engine::Component {
 public:
  static constexpr float kNotEnoughPointsTime = 1.5f;

  static void BindWidgets(engine::WidgetTable& t);

  void Init(const core::TalantDefinition& talant);
  void OnDestroy() override;

  void UpdateView();
  // The cell's click: a blocked talent, or one above the guild level, ignores it.
  void SetSelected();
  // Nothing at the last level; without a free point the not-enough-points tip shows.
  void BuyTalant(const core::TalantDefinition& talant);

  const core::TalantDefinition* talant() const { return talant_; }
  bool isBlocked() const { return isBlocked_; }
  bool notEnoughPointsShown() const;

 private:
  void OnTalantHasBought(const core::TalantDefinition* const& talant);
  engine::Routine HideNotEnoughPoints();

  const core::TalantDefinition* talant_ = nullptr;
  bool isBlocked_ = false;
  std::uint64_t updateTalantsId_ = 0;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> level_;
  engine::Ref<engine::GameObject> notEnoughPointsTooltip_;
  core::Subscriptions subs_;
};

}  // namespace heroes
