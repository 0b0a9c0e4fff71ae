/*
 * Data path, focus, pause and quit calls go to the context current on the calling thread, so one
 * must be current; the target frame rate is only stored and read back here, starting at 60.
 */
#include "engine/Application.h"

#include "engine/Context.h"

namespace engine {

namespace {
struct FrameRate {
  int target = 60;
};
}  // namespace

std::string Application::version() { return GAME_VERSION; }
std::string Application::persistentDataPath() { return Current().options().dataFolder.string(); }
bool Application::isFocused() { return Current().focused(); }
bool Application::isPaused() { return Current().paused(); }
void Application::Quit() { Current().Quit(); }
bool Application::isQuitting() { return Current().quitRequested(); }
int Application::targetFrameRate() { return ClientStatic<FrameRate>().target; }
void Application::set_targetFrameRate(int fps) { ClientStatic<FrameRate>().target = fps; }

}  // namespace engine
