/*
 * Keeps the screen state of the current client context and answers queries from it. The window
 * reports size, safe area and modes through the setters. A wish for another resolution travels the
 * other way: SetResolution parks it until TakeResolutionRequest collects it, and width and height
 * follow only when SetSize is called.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <utility>

#include "engine/Context.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1280;
  int height = 720;
  bool hasSafeArea = false;
  Rect safeArea;
  std::vector<Resolution> modes;
  bool fullScreen = false;
  // Holds the newest wish only: a second SetResolution before it is taken replaces the first.
  std::optional<Resolution> request;
};

}  // namespace

int Screen::width() { return ClientStatic<ScreenState>().width; }
int Screen::height() { return ClientStatic<ScreenState>().height; }
Vector2 Screen::size() { return {static_cast<float>(width()), static_cast<float>(height())}; }

Rect Screen::safeArea() {
  const ScreenState& s = ClientStatic<ScreenState>();
  // Until SetSafeArea is called the area follows the screen size; from then on a resize leaves the
  // stored area as it is.
  return s.hasSafeArea ? s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

Screen::Orientation Screen::orientation() {
  // A square screen counts as landscape.
  return height() > width() ? Orientation::Portrait : Orientation::Landscape;
}

void Screen::SetSize(int width, int height) {
  ScreenState& s = ClientStatic<ScreenState>();
  // Never below 1, so the size can be used as a divisor.
  s.width = std::max(1, width);
  s.height = std::max(1, height);
}

void Screen::SetSafeArea(const Rect& area) {
  ScreenState& s = ClientStatic<ScreenState>();
  s.safeArea = area;
  s.hasSafeArea = true;
}

const std::vector<Resolution>& Screen::resolutions() { return ClientStatic<ScreenState>().modes; }

void Screen::SetResolutions(std::vector<Resolution> modes) { ClientStatic<ScreenState>().modes = std::move(modes); }

Resolution Screen::currentResolution() { return {width(), height()}; }

bool Screen::fullScreen() { return ClientStatic<ScreenState>().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  ScreenState& s = ClientStatic<ScreenState>();
  // fullScreen() reports the new mode at once, before the window has taken the request.
  s.fullScreen = fullScreen;
  s.request = Resolution{std::max(1, width), std::max(1, height)};
}

std::optional<Resolution> Screen::TakeResolutionRequest() {
  // Empties the request as it is read, so the next call returns none until SetResolution is called
  // again.
  return std::exchange(ClientStatic<ScreenState>().request, std::nullopt);
}

}  // namespace engine
