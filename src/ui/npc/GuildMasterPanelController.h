#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class UIWindow;
class WidgetTable;
}  // namespace engine
namespace hud {
class AttentionMark;
}

namespace ui {

class GuildMasterChoosePanelController;

// The hub's guild master window: his open trigger shows it with the choice of talents, schemes and
// atlas, his close trigger hides it. The mark over him says talents can be learned or a new scheme
// waits; it hides while the window is up.
class GuildMasterPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The mark hangs over the guild master in the world, made apart from the window.
  void set_guildMasterAttentionMark(hud::AttentionMark* mark);

  void ShowPanel();
  void HidePanel();
  void UpdateAttentionMark();
  bool isOpen() const { return isOpen_; }
  GuildMasterChoosePanelController& choosePanel() const { return *choosePanel_; }

 private:
  void OnGuildMasterUIEvent(const bool& open);
  void OnHideWindow();

  engine::Ref<GuildMasterChoosePanelController> choosePanel_;
  engine::Ref<engine::UIWindow> window_;
  engine::Ref<hud::AttentionMark> guildMasterAttentionMark_;
  bool isOpen_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
