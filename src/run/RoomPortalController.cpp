/*
 * Builds a portal that starts dark and inactive, then lights up through a remote call.
 * EnablePortal sends that call to all clients, where a coroutine raises the glow frame by frame
 * and SetGlow turns it into the mesh colour. Trigger contacts drive the tooltip once the portal is
 * active. The next level's start event ends it.
 */
#include "src/run/RoomPortalController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/StartNextLevelEvent.h"
#include "src/run/GameManager.h"

namespace run {

namespace {
constexpr float kRadius = 1.5f;
// The mesh's colour at full glow; a dark portal is black.
constexpr engine::Color kLitColor{0.45f, 0.85f, 1.0f};
}  // namespace

void RoomPortalController::BindMethods(engine::MethodTable& t) {
  t.Rpc("EnableEmissionRPC", &RoomPortalController::EnableEmissionRPC, engine::Sender::Owner());
}

void RoomPortalController::Build(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  auto& volume = go.AddComponent<engine::SphereCollider>();
  volume.set_radius(kRadius);
  volume.set_isTrigger(true);
  auto& mesh = go.AddComponent<engine::MeshShape>();
  // The disc is 3 units wide, matching the trigger's diameter. The lit colour given here is
  // replaced by black when Setup sets the glow to zero.
  mesh.Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(kRadius * 2.0f, 0.1f, kRadius * 2.0f), kLitColor);
  engine::GameObject& tooltip = engine::GameObject::Create<engine::RectTransform>("Tooltip", &go.transform());
  auto& group = tooltip.AddComponent<engine::CanvasGroup>();
  tooltip.AddComponent<engine::Text>();
  tooltip.AddComponent<engine::LocalizedText>().SetTerm("tkRoomPortalTooltip");
  go.AddComponent<RoomPortalController>().Setup(&mesh, &group);
}

void RoomPortalController::Setup(engine::MeshShape* mesh, engine::CanvasGroup* tooltip) {
  mesh_ = mesh;
  tooltip_ = tooltip;
  SetGlow(0.0f);
  if (tooltip_) tooltip_->set_alpha(0.0f);
}

void RoomPortalController::Awake() { subs_.Add<core::StartNextLevelEvent>(this, &RoomPortalController::OnStartNextLevel); }

void RoomPortalController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // A freshly instantiated portal starts inactive, whatever state the object held before.
  isActive_ = false;
  SetGlow(0.0f);
}

void RoomPortalController::EnablePortal() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomPortalController::EnableEmissionRPC>(realtime::RpcTarget::All);
}

void RoomPortalController::EnableEmissionRPC() {
  // A repeated call restarts the glow from zero, and stopping the old coroutine keeps two of them
  // from setting the colour in turn.
  if (lighting_) StopCoroutine(lighting_);
  lighting_ = StartCoroutine(LightUp());
}

engine::Routine RoomPortalController::LightUp() {
  // Set before the first glow step, so the tooltip can already appear while the portal is still
  // lighting up.
  isActive_ = true;
  float glow = 0.0f;
  while (glow < kEmissionVal) {
    // Scaling by frame time makes the rise take about 2 seconds at any frame rate: 2.0 at 1.0 per
    // second.
    glow += kEmissionSpeed * engine::Time::deltaTime();
    SetGlow(glow);
    co_await engine::NextFrame{};
  }
  lighting_ = {};
}

void RoomPortalController::SetGlow(float glow) {
  // Stores the raw value, which the last step may carry slightly past kEmissionVal; the colour
  // below is capped instead. A glow of 1.0 gives t = 0.5, half of each colour channel.
  emission_ = glow;
  if (!mesh_) return;
  const float t = glow >= kEmissionVal ? 1.0f : glow / kEmissionVal;
  mesh_->set_color(engine::Color{kLitColor.r * t, kLitColor.g * t, kLitColor.b * t});
}

void RoomPortalController::ShowTooltip(engine::Collider& other, bool shown) {
  if (!isActive_ || !tooltip_ || other.gameObject().layer() != engine::PhysicsLayers::Player) return;
  // Other heroes share the Player layer, so the object itself is compared with the local hero; a
  // teammate walking in or out leaves this client's tooltip alone.
  if (&other.gameObject() != GameManager::Get().GetCurrentPlayer()) return;
  tooltip_->set_alpha(shown ? 1.0f : 0.0f);
}

void RoomPortalController::OnTriggerEnter(engine::Collider& other) { ShowTooltip(other, true); }
void RoomPortalController::OnTriggerExit(engine::Collider& other) { ShowTooltip(other, false); }

void RoomPortalController::OnStartNextLevel(core::StartNextLevelEventArgs* const&) {
  auto& client = realtime::RealtimeClient::Get();
  auto* view = GetComponent<realtime::NetworkView>();
  // The master alone issues the networked destroy, so the clients do not each request it for the
  // same view.
  if (client.isMasterClient() && view) client.Destroy(*view);
}

}  // namespace run
