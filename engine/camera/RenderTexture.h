#pragma once
#include <string>

namespace engine {

// A picture a camera draws into instead of the screen, named so a RawImage can show it. Headless
// it is only its size; the window keeps the pixels.
struct RenderTexture {
  std::string name;
  int width = 0;
  int height = 0;
};

}  // namespace engine
