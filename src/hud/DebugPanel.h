#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace hud {

// The developers' run panel: take the room's mastership, make the own hero immortal. Only a
// developer build gives it, and only to the account ids of ConsoleUsers.
class DebugPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // Whether the current account gets the panel in this build.
  static bool IsAllowed();

  void Awake() override;

  void OnOpenClick();
  void OnCloseClick();
  // Nothing when this client already is the master.
  void OnGetmasterClick();
  // Nothing without a local hero.
  void OnImmortalClick();

  bool isOpen() const;

 private:
  void SetShown(bool shown);

  engine::Ref<engine::CanvasGroup> panel_;
};

}  // namespace hud
