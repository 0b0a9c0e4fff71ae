#pragma once
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
enum class KeyCode;

// The current context's pointer routing and selection. Pointer positions are screen pixels with
// the origin at the bottom left. Hits are the drawn raycast-target graphics under the point whose
// canvas groups let rays through; the topmost (last drawn) wins.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // pixels the pointer moves before a drag begins

  static EventSystem& current();

  void PointerDown(Vector2 position, int button = 0);
  void PointerMove(Vector2 position);
  void PointerUp(Vector2 position, int button = 0);

  // Topmost first.
  std::vector<Graphic*> RaycastAll(Vector2 position) const;
  GameObject* Raycast(Vector2 position) const;
  // Whether the pointer's last position is over a UI object.
  bool IsPointerOverGameObject() const;
  // Whether the pointer's last position is over go or one of its children.
  bool IsPointerOver(const GameObject& go) const;
  // Whether a press at the point goes to a UI object that handles it (a button, a field, a drag).
  bool TakesPress(Vector2 position) const;
  Vector2 pointerPosition() const { return data_.position; }
  bool pointerDown() const { return down_; }

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);
  // Moves the selection to the nearest interactable selectable in the direction (screen axes).
  void Navigate(Vector2 direction);
  // Gamepad "use" on the selected object.
  void Submit();
  // Typed text and editing keys for the selected object (a focused input field). SendKey returns
  // whether the selected object used the key.
  void SendText(std::string_view utf8);
  bool SendKey(KeyCode key);

 private:
  void UpdateHover(GameObject* hit);

  PointerEventData data_;
  bool down_ = false;
  Ref<GameObject> selected_;
};

}  // namespace engine
