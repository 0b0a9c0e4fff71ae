#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class HeroInfoTooltip;
}

namespace heroes {

class NotEnoughTalentPointsTooltipControoler;
class TalentsSlotsController;

// One talent of the talents window: its icon (closed while blocked or above the guild level), name,
// level and level pips, and a tooltip that says why it is closed; a click learns a level for a free
// point.
class TalantItemController final : public engine::Component,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler {
 public:
  static constexpr const char* kLowLvlmsgColor = "#aa0000";
  static constexpr const char* kCurLvlmsgColor = "#B09113FF";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  // The cell's talent; the cell refreshes with the store and the bus from now on.
  void Init(const core::TalantDefinition& talant);
  void OnDestroy() override;

  void UpdateView();
  // The cell's click: it becomes the selected cell; a blocked talent, or one above the guild
  // level, learns nothing.
  void SetSelected();
  // Reported to analytics on every attempt; nothing at the last level; without a free point the
  // not-enough-points bubble shows.
  void BuyTalant(const core::TalantDefinition& talant);
  bool IsFull() const;
  int GetFreeSlotsCount() const;
  // The pad's highlight with gamepad, else the pointer's.
  void HighlineTalent(bool gamepad);
  void DeselectTalent();

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  const core::TalantDefinition* talant() const { return talant_; }
  bool isBlocked() const { return isBlocked_; }
  ui::HeroInfoTooltip* tooltip() const { return tooltip_.get(); }
  // The tooltip's lines after its header and body: what the talent still needs.
  const std::vector<std::string>& additionalLines() const { return lines_; }
  bool notEnoughPointsShown() const;
  bool highlined() const;
  bool selected() const;

 private:
  void OnTalantHasBought(const core::TalantDefinition* const& talant);
  void OnTalantItemSelect(const core::TalantDefinition* const& talant);
  void OnLanguageChange();
  void AddLine(std::string line);

  const core::TalantDefinition* talant_ = nullptr;
  bool isBlocked_ = false;
  std::uint64_t updateTalantsId_ = 0;
  std::vector<std::string> lines_;
  engine::Json talantLearnesParams_ = engine::Json::object();
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> level_;
  engine::Ref<engine::GameObject> selectedImg_;
  engine::Ref<engine::GameObject> highlineImg_;
  engine::Ref<engine::CanvasGroup> selectingBgCnvsGrp_;
  engine::Ref<TalentsSlotsController> slotsController_;
  engine::Ref<NotEnoughTalentPointsTooltipControoler> notEnoughPointsTooltip_;
  engine::Ref<ui::HeroInfoTooltip> tooltip_;
  core::Subscriptions subs_;
};

}  // namespace heroes
