#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Context;

// The game's window: SDL2 with OpenGL 3 and Dear ImGui. It feeds the mouse (and touches, as the
// mouse), the keyboard and gamepads into the context's input and event system (typed text to the
// selected widget, the pad's d-pad and south button to UI navigation), sets the screen size, and
// draws the world in 3D beneath the UI tree of every canvas (F3 adds the collider outline). Open fails (returns null,
// logged) where there is no display.
class GameWindow {
 public:
  static std::unique_ptr<GameWindow> Open(Context& context, const std::string& title, int width, int height);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Handles pending window and input events; a close request quits the context.
  void PumpEvents();
  // Draws the current frame and shows it; with a file, also writes the frame there as a PNG.
  // Returns false (logged) when the PNG could not be written.
  bool Render(const std::filesystem::path& screenshot = {});

 private:
  struct Impl;
  explicit GameWindow(std::unique_ptr<Impl> impl);
  bool SaveFrame(const std::filesystem::path& file) const;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
