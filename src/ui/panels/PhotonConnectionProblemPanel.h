#pragma once
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/net/connection/PhotonCallbacks.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}  // namespace engine

namespace ui {

// Tells the player the realtime service could not be reached or was lost. A disconnect the
// connection manager starts itself is no failure; a room lost during a run is told once the menu
// it returns to has faded in.
class PhotonConnectionProblemPanel final : public net::PhotonCallbacks {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // By the run director, when the room connection is lost, before it returns to the menu.
  static void SetAsDisconnectedFromPhoton();
  // By the connection manager, before a disconnect it starts itself.
  static void SetAsManualDisconnect();

  void Awake() override;
  void OnDisconnectedFromPhoton() override;

  bool isShown() const;
  bool isDisconnectShown() const;
  bool isConnectionFailedShown() const;

 private:
  void OnFailedConnect();
  void OnFadeOut();
  void Show(bool disconnect);
  void Hide();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> disconnectPanel_;
  engine::Ref<engine::GameObject> connectionFailedPanel_;
  core::Subscriptions subs_;
};

}  // namespace ui
