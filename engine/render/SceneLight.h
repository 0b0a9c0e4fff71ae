#pragma once
#include <string>

#include "engine/Color.h"

namespace engine {

// The current client's main light and ambient colours. The window lights what it draws with them:
// the light's colour on the faces turned to it, the sky, equator and ground colours blended by
// where a face points. The cookie is kept for a renderer that projects one; a headless client keeps
// it all and draws nothing. The defaults light a scene as a neutral white light over grey ambient.
struct SceneLight {
  Color color{1, 1, 1, 1};
  std::string cookie;
  float cookieSize = 0;
  Color skyColor{0.35f, 0.35f, 0.35f, 1};
  Color equatorColor{0.35f, 0.35f, 0.35f, 1};
  Color groundColor{0.35f, 0.35f, 0.35f, 1};

  static const SceneLight& Get();
  static void Set(const SceneLight& light);
};

}  // namespace engine
