#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The window's GL textures of the current client's live pictures (LiveTextures), uploaded again
// whenever a picture's version moved. Lives and dies while the window's GL context is current.
class LiveTextureCache {
 public:
  LiveTextureCache() = default;
  LiveTextureCache(const LiveTextureCache&) = delete;
  LiveTextureCache& operator=(const LiveTextureCache&) = delete;
  ~LiveTextureCache();

  // The texture for the name, 0 when no live picture shows under it.
  std::uintptr_t Texture(std::string_view name);
  // Deletes every texture.
  void Clear();

 private:
  struct Uploaded {
    unsigned int id = 0;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
  };
  std::map<std::string, Uploaded, std::less<>> textures_;
};

}  // namespace engine
