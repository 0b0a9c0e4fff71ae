/*
 * Loads the key bindings shortly after start and announces rebinding through one shared signal.
 * The static functions need no component instance, because the signal lives in client-wide
 * storage; RebindKey changes the binding and then publishes it.
 */
#include "src/settings/options/ZiviRedirExtension.h"

#include "engine/Context.h"
#include "engine/Signal.h"
#include "engine/input/InputActions.h"
#include "src/settings/options/bl_Input.h"

namespace settings {
namespace {

struct RebindListeners {
  engine::Signal<const std::string&, const std::string&> rebindEvent;
};

engine::Signal<const std::string&, const std::string&>& RebindEvent() {
  return engine::ClientStatic<RebindListeners>().rebindEvent;
}

}  // namespace

void ZiviRedirExtension::Start() { StartCoroutine(LoadBindings()); }

engine::Routine ZiviRedirExtension::LoadBindings() {
  co_await engine::WaitForSeconds{0.5f};
  // The instance is looked up after the wait, so one created during that half second is still
  // found.
  if (bl_Input* input = bl_Input::Instance()) input->InitInput();
}

void ZiviRedirExtension::RebindKey(std::string_view action, engine::KeyCode key) {
  // Binding comes first, so a listener that queries the input manager already finds the new key.
  engine::InputActions::Get().BindPrimaryKey(action, key);
  Publish(action, key);
}

void ZiviRedirExtension::Publish(std::string_view action, engine::KeyCode key) {
  RebindEvent().Emit(std::string(action), GetHotKeyName(key));
}

std::uint64_t ZiviRedirExtension::Subscribe(Listener listener) { return RebindEvent().Subscribe(std::move(listener)); }

void ZiviRedirExtension::Unsubscribe(std::uint64_t id) { RebindEvent().Unsubscribe(id); }

std::string ZiviRedirExtension::GetHotKeyName(engine::KeyCode key) {
  using engine::KeyCode;
  const int code = static_cast<int>(key);
  // Relies on consecutive digit codes: Alpha7 minus Alpha0 gives "7".
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return std::to_string(code - static_cast<int>(KeyCode::Alpha0));
  if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9) {
    return "Num " + std::to_string(code - static_cast<int>(KeyCode::Keypad0));
  }
  if (key == KeyCode::Mouse0) return "LMB";
  if (key == KeyCode::Mouse1) return "RMB";
  return engine::KeyCodeName(key);
}

}  // namespace settings
