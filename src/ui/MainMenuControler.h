#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class DateTime;
class PlayingSound;
class CanvasGroup;
class Text;
class Value;
class WidgetTable;
}  // namespace engine
namespace core {
struct CardsEndLoadEventArgs;
struct NameEnterEventArgs;
}  // namespace core
namespace perks {
struct GenetatedHero;
}

namespace ui {

// The main menu: the party leader's play and ready controls, the party start on the room's master
// and the run start. Answers the room search's and the hub's calls to the menu (net::HubMenu).
class MainMenuControler final : public engine::Component {
 public:
  static constexpr std::uint8_t START_LEVEL_EVENT = 0;
  static constexpr const char* menuMusic = "mainMenuBg";
  static constexpr const char* skeletonPackScene = "Modular_scene";
  // The local time of the launch's first cards load, as "27.12.2026 9:05:03".
  static std::string LaunchTimeText(const engine::DateTime& localTime);

  // Cards loads handled by menu controllers in this process; the room search names its rooms by it.
  static int startCount();

  static void BindWidgets(engine::WidgetTable& t);

  // The icon of the catalogue hero with that name term; none (empty) for a name it lacks.
  static std::string GetHeroIcon(const std::string& heroName);
  // The hero the next run starts with, as the analytics report it: the hub's pick with its start
  // perks, else the roster's current hero without any.
  static perks::GenetatedHero RunHero();
  // Whether the lobby lists a room of exactly that name.
  static bool IsRoomExists(const std::string& roomName);
  // The own hub room: "room of " + name + the next number no listed room has, for 3 players.
  static void CreateRoom();

  // True once the hero-pick menus are open.
  bool isMenuLoad() const { return isMenuLoad_; }
  // The login panel's hand-over: once the lobby is joined (looked at each frame) the start menu
  // shows, which in this menu is also its hero-pick screen.
  void ActivateStartMenu();
  // Once per controller: the hero-pick menus are open, so the play controls follow the lobby and
  // the party from now on.
  void ShowHeroSelectScreen();
  void set_isMenuLoad(bool loaded) { isMenuLoad_ = loaded; }

  engine::Button* readyToPlayButton() const { return readyToPlayButton_.get(); }
  engine::Button* cancelReadyToPlayButton() const { return cancelReadyToPlayButton_.get(); }
  engine::CanvasGroup* readyToPlayButtonCnvsGrp() const { return readyToPlayButtonCnvsGrp_.get(); }
  engine::Text* readyCountText() const { return readyCountText_.get(); }
  engine::CanvasGroup* playButtonCanvas() const { return playButtonCanvas_.get(); }
  engine::CanvasGroup* connectingToLobbyCanvas() const { return connectingToLobbyCanvas_.get(); }

  void Awake() override;
  void OnDestroy() override;

  // Once the store holds "PlayerName": into the lobby "Lobby" in the stored region (written as 0,
  // "eu", on a first launch); connected already, only the nickname is set again. Starts the
  // connection watch once.
  void ConnectToPhoton();
  // For the party leader once the menu has loaded: "connecting" outside the lobby, the play (and
  // in a party the ready) button inside, interactive unless an invitation is pending.
  void CheckPlayButton();
  // On the room's master: sets the start's room properties and raises the start event to all.
  void JoinOrCreateRoom(const std::string& roomName, bool test);
  // Once per controller: into a run room and on to "Generated".
  void StartLevel();
  // The ready and cancel-ready buttons and the ready counter.
  void HideReadyControls();
  // Loads "Modular_scene" where the build has it; this game ships no such scene, so the menu
  // logs and stays.
  void OpenSkeletonPack();

 private:
  void OnCardsLoad(core::CardsEndLoadEventArgs* const&);
  void OnNameEnter(core::NameEnterEventArgs* const&);
  void SetMainSettings();
  // Records "Loggined" with the desktop store's name of the player (empty outside that build).
  void OnLoginNameEntered();
  engine::Routine EnterLobbyWait();
  engine::Routine ActivateStartMenuInLobby();
  // A lost room service brings up the login panel's problem overlay, at most every 10 s.
  engine::Routine WatchConnection();
  void OnGetStartLevelEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender);
  void SendStartLevelEvent();
  void RemoveStartLevelHandler();
  engine::Routine StartLevelRoutine();

  bool isMenuLoad_ = false;
  bool isSelectHeroScreen_ = false;
  engine::Coroutine startMenuActivation_;
  engine::Ref<engine::Button> readyToPlayButton_;
  engine::Ref<engine::Button> cancelReadyToPlayButton_;
  engine::Ref<engine::CanvasGroup> readyToPlayButtonCnvsGrp_;
  engine::Ref<engine::Text> readyCountText_;
  engine::Ref<engine::CanvasGroup> playButtonCanvas_;
  engine::Ref<engine::CanvasGroup> connectingToLobbyCanvas_;
  std::uint64_t startLevelHandler_ = 0;
  bool runStartLevel_ = false;
  bool watchingConnection_ = false;
  engine::Ref<engine::PlayingSound> music_;
  core::Subscriptions subs_;
};

}  // namespace ui
