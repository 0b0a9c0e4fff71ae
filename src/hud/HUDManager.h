#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/ShieldBar.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class UIWindow;
class WidgetTable;
}
namespace core {
struct ChatActiveStateEventArgs;
}

namespace realtime {
struct RoomPlayer;
}

namespace hud {

class CoolDownPanelController;
class HintPanelController;
class StartLvlTooltipController;
enum class TooltipType;

// The run HUD of the scene, and the one way other subsystems reach it.
class HUDManager final : public engine::Component {
 public:
  static constexpr float kHintSeconds = 2.0f;

  static constexpr float kEndWindowSeconds = 1.0f;
  // How fast a lost shield's trail falls back (fill units a second), and below which it vanishes.
  static constexpr float kShieldSpeed = 0.5f;
  static constexpr float kShieldEmptyHp = 0.01f;

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's HUD; null in a scene without one.
  static HUDManager* Get();

  void Awake() override;
  void Start() override;
  // Writes the ping text; nothing is allocated while the ping stays the same.
  void Update() override;

  // Set by the room map's portal mark when a map teleport starts; the arrival clears it.
  bool mapIsActive() const { return mapIsActive_; }
  void SetMapIsActive(bool active) { mapIsActive_ = active; }
  // The start-of-level tooltip, and the HUD canvas' group that the loading window makes opaque.
  const engine::Ref<StartLvlTooltipController>& startLvlTooltipController() const { return startLvlTooltipController_; }
  const engine::Ref<engine::CanvasGroup>& canvasAnimatorGroup() const { return canvasAnimatorGroup_; }

  // Makes the HUD opaque; hiding ends the fader's loading screen. The subtitle flag and the picture
  // type are accepted and ignored.
  void ShowLoadWindow(bool show, bool showSubtitle, int imageType);
  // The other player's name as written; disconnected tells a lost connection from a leave.
  void ShowPlayerDisconectPanel(const std::string& playerName, bool disconnected);
  void HidePlayerDisconectPanel();

  // The room map's window: shown with the map flag set, hidden with it cleared; DisableMap takes the
  // corner map away (alpha, interaction and touches).
  void ShowMap();
  void HideMap();
  void DisableMap();
  // The end-of-run window's cue (OpenEndPanelEvent), kEndWindowSeconds after the run's win or defeat.
  void ShowEndWindow();
  // The dungeon's end without a next level: DungeonEndEvent with endVal 0.
  void ShowComingSoonWindow();
  // The run's gold, as the number.
  void SetGold(int value);
  // The HUD's own health bar: "health/max" and its fill.
  void setHeath(int health, int max);
  // The HUD bar's shield overlay, as a fraction of the maximum health.
  void SetShield(ShieldBar bar, float fill);

  // The boss bar (BossHpBarController) for the boss number; updates for another number are ignored.
  void SetBossNumber(int number);
  void ShowBossHpBar(int number);
  void HideBossHpBar(int number);
  void SetBossIcon(const std::string& sprite);
  void SetFillAmountBar(float value, int number);
  void SetDamageBar(float value, int number);
  // Accepted and ignored: the health text is not shown.
  void setHealthText(const std::string&) {}
  // The own hero's progress within its run level (0..1), and the level as "tkLvl" and the number
  // on the label and its shadow.
  void SetExperience(float fraction);
  void SetLevel(int level);
  void ShowExpPanel();
  void HideExpPanel();
  void setPingText(const std::string& text);

  // The main HUD (and the mini-map) in alpha, interaction and touch blocking; the mini-map follows
  // in alpha only when toggled.
  void HideMainUI();
  void ShowMainUI();
  void ToggleMainUI();
  bool isMainUiHide() const { return isMainUiHide_; }
  void ShowStatisticPanel();
  void HideStatisticPanel();
  // The hub's exit button: the application quits.
  void ExitCitadel();
  // Toggles the developer console for the account ids of ConsoleUsers; anyone else, or a run without
  // the console (the developer setting off): nothing. The back-quote key presses it.
  void ShowConsolPanel();
  // The toggle itself, past the account check.
  void ToggleConsole();
  // Shows the hint term for kHintSeconds to the local player (isLocal); a new hint replaces it.
  void ShowHintPanel(engine::GameObject* affected, const std::string& descriptionTerm, bool isLocal);
  // The same for a text already made of translations.
  void ShowHintText(const std::string& text);
  // The refused skill's tooltip (CoolDownPanelController::InstObject).
  void InstPanel(double value, const std::string& icon, TooltipType type);
  CoolDownPanelController* coolDownPanelController() const { return coolDownPanelController_.get(); }
  // A skill slot's cooldown of cd seconds starts now: on its action bar slot, and the main slot's
  // on the fire button too; a slot beyond the bar has none.
  void SetSkillCD(int slot, float cd);
  void ResetSkillCd(int slot);
  // Accepted and ignored: the mana bar is not shown.
  void SetSecondRes(float, float) {}
  void SetSecondResColor(engine::Color) {}
  const engine::Ref<engine::Image>& experienceBar() const { return experienceBar_; }
  const engine::Ref<engine::Text>& levelText() const { return levelText_; }
  const engine::Ref<engine::Text>& levelTextShadow() const { return levelTextShadow_; }
  const engine::Ref<engine::Text>& pingText() const { return pingText_; }

  // The HUD windows open now; never below 0 (a negative value stores 0).
  int windowsOpenCount() const { return windowsOpenCount_; }
  void set_windowsOpenCount(int count) { windowsOpenCount_ = count < 0 ? 0 : count; }
  void RemoveOpenWindow() { set_windowsOpenCount(windowsOpenCount_ - 1); }

 private:
  void OnChatActiveState(core::ChatActiveStateEventArgs* args);
  void OnMapOpen();
  void OnMapClose();
  // The guild's progress has ended: the statistics' OK comes up, unless the end-of-run window is
  // already up, which has its own.
  void OnGuildProgressEnds();
  engine::Routine HideHintLater();
  engine::Routine EndWindowLater();
  engine::UIWindow* MapWindow();

  bool mapIsActive_ = false;
  bool isMainUiHide_ = false;
  int windowsOpenCount_ = 0;
  int shownPing_ = -1;
  std::vector<std::string> consoleUsers_;
  engine::Coroutine hintRoutine_;
  void OnPlayerDisconnect(const realtime::RoomPlayer* const& player);

  core::Subscriptions subs_;
  engine::Ref<StartLvlTooltipController> startLvlTooltipController_;
  engine::Ref<CoolDownPanelController> coolDownPanelController_;
  engine::Ref<engine::CanvasGroup> canvasAnimatorGroup_;
  engine::Ref<engine::CanvasGroup> mainUICnvsGrp_;
  engine::Ref<engine::CanvasGroup> heroUICanvasGroup_;
  engine::Ref<engine::CanvasGroup> mapCanvasGroup_;
  engine::Ref<engine::CanvasGroup> consoleCanvasGroup_;
  engine::Ref<engine::CanvasGroup> statisticCanvasGroup_;
  engine::Ref<engine::GameObject> experiencePanel_;
  engine::Ref<engine::Image> experienceBar_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Text> levelTextShadow_;
  engine::Ref<engine::Text> pingText_;
  engine::Ref<HintPanelController> hintPanel_;
  engine::Ref<engine::Text> goldPanelText_;
  engine::Ref<engine::UIWindow> mapWindow_;
  engine::Coroutine endWindowRoutine_;
};

}  // namespace hud
