/*
 * Switches the overlay's alpha to 1 when the Photon connection drops and to 0 when a room is
 * joined, after Awake has started it hidden through SetShown.
 */
#include "src/ui/panels/ReconnectingPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void ReconnectingPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("", &ReconnectingPanel::canvasGroup_); }

void ReconnectingPanel::Awake() { canvasGroup_->SetShown(false); }
void ReconnectingPanel::OnDisconnectedFromPhoton() { canvasGroup_->set_alpha(1.0f); }
void ReconnectingPanel::OnJoinedRoom() { canvasGroup_->set_alpha(0.0f); }
float ReconnectingPanel::alpha() const { return canvasGroup_->alpha(); }

}  // namespace ui
