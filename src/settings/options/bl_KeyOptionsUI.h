#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/input/KeyCode.h"
#include "src/settings/options/bl_KeyInfo.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace settings {

class bl_KeyInfoUI;

// The key rebinding panel: one row per binding; after a row is picked it waits for the next held
// key, refuses one bound to another action, and stores the new key.
class bl_KeyOptionsUI final : public engine::Component {
 public:
  static constexpr const char* kRowLayout = "KeyInfoRow";

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void Update() override;

  void InstanceKeysUI();
  void ClearList();
  void DetectKey();
  void KeyDetected(engine::KeyCode key);
  // Ignored while a key is already awaited.
  void SetWaitKeyProcess(const bl_KeyInfo& info);
  void CancelWait();

  bool InteractableKey() const { return m_InterectableKey_; }
  void set_InteractableKey(bool interactable) { m_InterectableKey_ = interactable; }
  bool WaitForKey() const { return WaitForKey_; }
  const std::vector<engine::Ref<bl_KeyInfoUI>>& cacheKeysInfoUI() const { return cacheKeysInfoUI_; }
  const engine::Text* WaitKeyText() const { return WaitKeyText_.get(); }
  const engine::GameObject* WaitKeyWindowUI() const { return WaitKeyWindowUI_.get(); }

 private:
  bool DetectIfKeyIsUse_ = true;
  engine::Ref<engine::GameObject> KeyOptionPanel_;
  engine::Ref<engine::GameObject> WaitKeyWindowUI_;
  engine::Ref<engine::Text> WaitKeyText_;
  bool WaitForKey_ = false;
  std::optional<bl_KeyInfo> WaitFunctionKey_;
  std::vector<engine::Ref<bl_KeyInfoUI>> cacheKeysInfoUI_;
  bool m_InterectableKey_ = true;
};

}  // namespace settings
