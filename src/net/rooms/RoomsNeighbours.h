#pragma once
#include <functional>
#include <string>
#include <utility>

namespace net {

// What the hub room and the room search ask of the run flow's director and of the main menu; their
// owners install the answers at start-up. Unset calls do nothing; unset answers are the quiet ones.
struct RoomsNeighbours {
  // The game scene director (GameManager).
  std::function<void()> loadCitadel;
  std::function<void()> resetCurHero;
  std::function<void(const std::string& playerName)> ignorePlayerDisconnect;
  std::function<void()> sendLeaveGameToOthers;
  std::function<void()> waitForPlayerLeaveRoom;
  std::function<void()> spawnCurrentHero;
  std::function<void(bool arrow)> setCursor;
  std::function<bool()> isHeroPicked;  // HeroManager.heroPicked is set
  // The hub's screens.
  std::function<void()> hideHUDMainUI;
  std::function<void(bool shown)> setDifficultSelectActive;
  // The main menu (MainMenuControler); menuExists false: the calls below are not made.
  std::function<bool()> menuExists;
  std::function<int()> startCount;
  std::function<bool()> isMenuLoad;
  std::function<void()> checkPlayButton;
  std::function<void(const std::string& roomName, bool test)> joinOrCreateRoom;
  std::function<void()> startLevel;
  std::function<void()> hideReadyControls;  // the ready and cancel-ready buttons and the ready counter

  static RoomsNeighbours& Get();

  template <class F, class... A>
  static void Call(const F& call, A&&... args) {
    if (call) call(std::forward<A>(args)...);
  }
  bool HeroPicked() const { return isHeroPicked && isHeroPicked(); }
  bool MenuExists() const { return menuExists && menuExists(); }
  int StartCount() const { return startCount ? startCount() : 0; }
  bool MenuLoaded() const { return isMenuLoad && isMenuLoad(); }
};

}  // namespace net
