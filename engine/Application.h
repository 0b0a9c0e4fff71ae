#pragma once
#include <string>


namespace engine {

// The running application as game code sees it, for the current context.
struct Application {
  // "major.minor.patch" of this build.
  static std::string version();
  static std::string persistentDataPath();
  static bool isFocused();
  static bool isPaused();
  // Asks the application to quit: components hear OnApplicationQuit and the frame loop stops.
  static void Quit();
  static bool isQuitting();
  static int targetFrameRate();
  static void set_targetFrameRate(int fps);
};

}  // namespace engine
