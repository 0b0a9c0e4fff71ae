#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Context;

// The game's window: SDL2 with OpenGL 3 and Dear ImGui. It feeds the mouse, the keyboard, touches
// and gamepads into the context's input and event system: fingers are the input's touches and
// reach the UI as SDL's mouse events made from them; typed text goes to the selected widget; the
// pad's d-pad or left stick moves the UI selection and its south button uses it; the pad's east
// button and the phone's back button press Escape. It sets the screen size, installs its font's
// text measure, and draws the world in 3D beneath the UI tree of every canvas. Its debug overlay
// (F3 turns it on and off) adds the collider outline and writes each sprite's name over its image.
// Open fails (returns null, logged) where there is no display.
class GameWindow {
 public:
  static std::unique_ptr<GameWindow> Open(Context& context, const std::string& title, int width, int height);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Handles pending window and input events; a close request quits the context.
  void PumpEvents();
  // Draws the current frame and shows it; with a file, also writes the frame there as a PNG and
  // what it drew beside it (FrameRecordFile). Returns false (logged) when either could not be
  // written. Without rasterise the frame's UI and record are built as usual but nothing is drawn
  // or shown: a run that writes only a later frame spends no time drawing the ones before it.
  bool Render(const std::filesystem::path& screenshot = {}, bool rasterise = true);
  // The debug overlay F3 toggles; off at first.
  void SetDebugOverlay(bool on);

 private:
  struct Impl;
  explicit GameWindow(std::unique_ptr<Impl> impl);
  // The vertical sync and the screen mode the game asked for.
  void ApplyDisplaySettings();
  bool SaveFrame(const std::filesystem::path& file) const;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
