#pragma once

namespace ui {

// The input actions the gamepad layer of the interface reads: the d-pad (and the arrow keys)
// move, south (and Return) uses, east (and Escape) goes back. The left stick moves too, read
// beside the actions since an action binds buttons only.
struct PadActions {
  static constexpr const char* kUp = "UiUp";
  static constexpr const char* kDown = "UiDown";
  static constexpr const char* kLeft = "UiLeft";
  static constexpr const char* kRight = "UiRight";
  static constexpr const char* kUse = "UiUse";
  static constexpr const char* kBack = "UiBack";
  // The shoulders (and Page Up and Down) change a window's tab.
  static constexpr const char* kPrevTab = "UiPrevTab";
  static constexpr const char* kNextTab = "UiNextTab";
  // The pad's view (share) button opens and closes the pad's help; no key does.
  static constexpr const char* kHelp = "UiHelp";

  // Adds them to the current client's actions.
  static void Register();
};

}  // namespace ui
