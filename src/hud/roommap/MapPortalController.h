#pragma once
#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}

namespace hud {

// A teleport target on the open room map: a room portal (its world position) or another hero's
// mark (where that hero stands at the click). Shown and clickable only while the map is open.
class MapPortalController final : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler {
 public:
  // Free ground for the arrival: nothing of the walls within reach.
  static constexpr std::uint32_t kDefaultMask = 1u << 8;

  void Start() override;
  void OnDestroy() override;

  void SetIcon(const std::string& sprite, engine::Color color);
  void ShowMark();
  void HideMark();
  void Activate();
  void Deactivate();
  // The click: teleports the local hero and closes the map, unless the map is shut, the hero is
  // dead, a room fight runs, the mark is the hero's own or its hero is already teleporting.
  void TryTeleport();

  engine::GameObject* Player() const { return player_.get(); }
  void set_Player(engine::GameObject* hero) { player_ = hero; }
  engine::Vector3 PortalWorldPos() const { return portalWorldPos_; }
  void set_PortalWorldPos(engine::Vector3 position) { portalWorldPos_ = position; }
  std::uint32_t mask() const { return mask_; }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 private:
  bool IsOwnMark() const;

  engine::Ref<engine::GameObject> player_;
  engine::Vector3 portalWorldPos_{0.0f};
  std::uint32_t mask_ = kDefaultMask;
  std::string simpleMark_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::CanvasGroup> borderCnvsGrp_;
  engine::Ref<engine::Image> markImage_;
  std::uint64_t onOpen_ = 0;
  std::uint64_t onClose_ = 0;
};

}  // namespace hud
