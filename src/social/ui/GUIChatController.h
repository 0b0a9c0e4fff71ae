/*
 * Declares a UI component that keeps the open state of a chat input line, whether the pointer is
 * over the panel, and the handles of two coroutines. Other code reads this state through inline
 * getters, while the in-game flag is set from outside. The engine's widget types and the console
 * event's arguments are only forward-declared, so a source file that calls into them must include
 * their headers itself.
 */
#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct ConsolStatusChangedArgs;
}
namespace engine {
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

// The desktop build's chat overlay: Return opens its input line and closes it again. It carries no
// messages; it tells the game the player is typing, and in a game scene holds the own hero still.
class GUIChatController final : public engine::Component,
                                public engine::IPointerEnterHandler,
                                public engine::IPointerExitHandler {
 public:
  static constexpr float kActivityCheckInterval = 0.5f;
  static constexpr float kHistoryAlpha = 0.25f;
  static constexpr float kClosedHistoryTextAlpha = 0.1f;
  static constexpr int kFadeSteps = 20;
  static constexpr int kFadeStepFrames = 10;

  static void BindWidgets(engine::WidgetTable& t);

  // Set by the scene that holds the overlay: a game scene switches the own hero's controls.
  void set_isInGame(bool inGame) { isInGame_ = inGame; }
  bool isInGame() const { return isInGame_; }
  bool isHidden() const { return isHidden_; }
  bool isConsolActive() const { return isConsolActive_; }
  float showChatTime() const { return showChatTime_; }

  const std::string& addressor() const;
  void set_addressor(const std::string& text);

  void Awake() override;
  void Start() override;
  void Update() override;

  void Show();
  void HideChat(bool smooth);
  void HideChatInGame();
  void ShowChatTextField();
  // Needs both flags: the initial pair false and false gives false, enter without exit gives true,
  // and a set exit flag gives false even while the enter flag is still set.
  bool IsPointerOnPanel() const { return isPointerEnter_ && !isPointerExit_; }
  static std::string GetTranslate(const std::string& term);

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 private:
  void PublishActive(bool active);
  void SetHeroControls(bool on);
  void SetTooltipShown(bool shown);
  void HideInput();
  void SetCatchesPointer(bool on);
  void RestartFade();
  // Takes the arguments as a pointer, which is what lets their struct stay forward-declared in
  // this header.
  void OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args);
  engine::Routine ActivityCheck();
  engine::Routine HideChatRoutine();

  engine::Ref<engine::GameObject> chatPanel_;
  engine::Ref<engine::Image> chatField_;
  engine::Ref<engine::ScrollRect> chatFieldScroll_;
  engine::Ref<engine::Text> chatText_;
  engine::Ref<engine::GameObject> chatScroll_;
  engine::Ref<engine::Image> inputPanel_;
  engine::Ref<engine::InputField> inputFieldChat_;
  engine::Ref<engine::Text> addressorField_;
  engine::Ref<engine::Image> tooltipPanel_;
  engine::Ref<engine::Text> tooltipText_;

  engine::Color adressorColor_ = engine::Color(1, 1, 1, 1);
  engine::Color tooltipPanelColor_;
  engine::Color tooltipTextColor_;
  float showChatTime_ = 4;
  // Setting it through set_isInGame only stores the flag; that call switches no controls by
  // itself.
  bool isInGame_ = false;
  // Starts in agreement with isConsolActive_: hidden and not active.
  bool isHidden_ = true;
  bool isConsolActive_ = false;
  bool isPointerEnter_ = false;
  bool isPointerExit_ = false;
  // Kept apart from activityCheck_, so either routine can be stopped without touching the other.
  engine::Coroutine hideChatCoroutine_;
  engine::Coroutine activityCheck_;
  core::Subscriptions subs_;
};

}  // namespace social
