#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine
namespace heroes {
class AtlasPanelController;
class FreePointsUIController;
class SchemesPanelController;
class TalantsPanelController;
}  // namespace heroes

namespace ui {

// The guild master's choice: the talent tree, the schemes or the atlas of cards. Its options carry
// the count of talent levels that can be learned now and the count of new schemes.
class GuildMasterChoosePanelController final : public engine::Component {
 public:
  struct Windows {
    heroes::AtlasPanelController* atlas = nullptr;
    heroes::TalantsPanelController* talents = nullptr;
    heroes::SchemesPanelController* schemes = nullptr;
  };

  static void BindWidgets(engine::WidgetTable& t);

  // The three windows stand apart from the panel, over the hub; the option badges become theirs.
  void Setup(const Windows& windows);

  void Show();
  void Hide();
  // Every window of the guild master closes with the panel.
  void Close();
  bool shown() const;

  void ShowTalents();
  void ShowSchemes();
  void ShowAtlas();

  bool CanBuyTalents() const;
  bool IsNewScheme() const;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<heroes::FreePointsUIController> talentsBadge_;
  engine::Ref<heroes::FreePointsUIController> schemesBadge_;
  engine::Ref<heroes::AtlasPanelController> atlasPanelController_;
  engine::Ref<heroes::TalantsPanelController> talentsPanel_;
  engine::Ref<heroes::SchemesPanelController> schemesPanel_;
};

}  // namespace ui
