#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchTracker.h"
#include "tests/support/TestWorld.h"

namespace engine {
class GameObject;
class Transform;
}

namespace testing_support {

// What a player of one client has: a finger on the on-screen stick, the mouse on widgets and the
// keyboard, fed as the window feeds them (mouse to the input state and the UI's pointer routing,
// fingers to the game only).
class PlayerHands {
 public:
  PlayerHands(TestWorld& world, int client);

  // Presses and releases the mouse on the middle of the first shown widget at "Root/child/...";
  // false when none is there or another is drawn over it.
  bool Click(const std::string& path);
  // The same on that widget, found by the caller in the client's context.
  bool Click(engine::GameObject& widget);
  // Whether a click on the shown widget (on its middle, or at a point given as fractions of its width
  // and height from its lower-left corner) lands on it, and where; in the client's context.
  static bool OnTop(engine::Transform* widget, engine::Vector2& at, engine::Vector2 fraction = engine::Vector2(0.5f, 0.5f));
  // Why Click on path would miss, for a failure's message: not found, hidden, or the widget drawn
  // over it; empty when it would hit.
  std::string Obstacle(const std::string& path) const;
  // Clicks the widget once it shows on top (up to limitSeconds), closing the event start panel
  // when it pops up over the menu meanwhile.
  bool ClickWhenShown(const std::string& path, double limitSeconds);
  // As Click, at a point of the widget given as fractions of its width and height from its
  // lower-left corner.
  bool ClickWithin(const std::string& path, engine::Vector2 fraction);
  // For a failure's message: the path of what takes a press on the middle of the widget at path
  // (the widget's own part when nothing is drawn over it; empty when nothing takes it).
  std::string OnTopOf(const std::string& path) const;
  // Holds the mouse on the widget until Release.
  bool Press(const std::string& path);
  void Release();
  // The main menu's entry sequence pops up the day's progress pack on a new account's first entry:
  // waits for it (up to limitSeconds), lets its show play, closes it and lets it fade. False when it
  // never showed.
  bool CloseProgressPackPopUp(double limitSeconds);
  // The menu announces a game event that has started with a start panel (the board's or the
  // events'): closes one when it stands on top; true when it clicked.
  bool CloseEventStartPopUp();
  // Clicks the menu's events button once it is on top (up to limitSeconds), closing meanwhile by its
  // own button each entry pop-up that stands over the menu: a started event's announcement, the chest
  // event's intro, the day's progress pack.
  bool PressTheEventsButton(double limitSeconds);
  // Clicks the end-of-run panel's exit once it shows (up to limitSeconds), first proceeding through
  // the hero's power-up page and the piggy bank's window when they come up over the panel.
  bool ExitTheEndPanel(double limitSeconds);
  // After a run's end: proceeds through whichever of the statistics, the guild's note and the end
  // panel show, then exits the end panel, all within the limit.
  bool LeaveTheRunsEnd(double limitSeconds);
  // Presses the chest opening's next button while the opening shows (up to limitSeconds), through
  // each chest's items to its summary, which it closes. False when it never showed or still shows.
  bool OpenTheChestsShown(double limitSeconds);
  // Holds a finger on the stick pushed along a world direction on the ground; a zero direction
  // lifts it.
  void Steer(engine::Vector3 direction);
  // Presses a key now and lets it go a frame later.
  void Tap(engine::KeyCode key);
  // Types text on the keyboard: it goes to the focused text field, as the window sends it.
  void Type(const std::string& text);

 private:
  engine::GameObject* FindOnTop(const std::string& path, engine::Vector2& at,
                                engine::Vector2 fraction = engine::Vector2(0.5f, 0.5f)) const;
  void Down(engine::Vector2 at);
  // Press at a point of the widget given as fractions of its width and height from its lower-left corner.
  bool PressWithin(const std::string& path, engine::Vector2 fraction);
  // A click's end: the press holds for a frame, then the release for one. False when nothing was pressed.
  bool ReleaseAfterPress(bool pressed);

  TestWorld& world_;
  int client_;
  engine::TouchTracker fingers_;
  bool fingerDown_ = false;
  engine::Vector2 pressedAt_{0, 0};
  bool pressed_ = false;
  engine::KeyCode tapped_ = engine::KeyCode::None;
  int tapFrames_ = 0;
};

}  // namespace testing_support
