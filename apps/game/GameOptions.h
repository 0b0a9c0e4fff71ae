#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "src/scenes/LocalServers.h"

// What the game's command line asks for.
struct GameOptions {
  bool headless = false;
  bool help = false;
  long long frames = -1;  // stop after this many frames; -1 runs until quit
  std::string screenshot; // a PNG of the last frame goes here; needs a window
  bool testPanel = false; // shows the UI test panel over the scenes
  bool debugOverlay = false;  // the window starts with its debug overlay (colliders, sprite names) on
  bool secondPlayer = false;  // a second client of this process joins the run (SecondPlayer)
  std::string scene;      // the scene the game is taken to first; frames count from its arrival
  long long heroLevel = 0; // once the own hero is there, it rises to this level as experience raises it
  std::string moment;     // what happens in the run once the hero stands in it (RunMoment)
  std::string desktopPersona;  // signed in to the desktop game store under this name (the desktop build); empty: no store
  int windowWidth = 1280;
  int windowHeight = 720;
  std::filesystem::path dataFolder;  // the device's data (settings, device id, local progress); empty: the default
  scenes::ServerSettings servers;
  std::string error;      // set when the command line is wrong

  static GameOptions Parse(const std::vector<std::string>& args);
  static const char* Usage();
};
