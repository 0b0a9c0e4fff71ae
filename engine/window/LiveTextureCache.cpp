/*
 * Turns named pictures held in memory into GL textures, uploading only when needed. Texture finds
 * the picture, reuses the stored texture while its version matches, and otherwise refreshes it in
 * place, so a name keeps its texture id until Clear.
 */
#include "engine/window/LiveTextureCache.h"

#include <SDL_opengl.h>

#include "engine/render/Picture.h"

namespace engine {

LiveTextureCache::~LiveTextureCache() { Clear(); }

void LiveTextureCache::Clear() {
  for (auto& [name, uploaded] : textures_) {
    if (uploaded.id) glDeleteTextures(1, &uploaded.id);
  }
  textures_.clear();
}

std::uintptr_t LiveTextureCache::Texture(std::string_view name) {
  const LiveTextures::Entry* live = LiveTextures::Find(name);
  // A missing or empty picture gives 0, but a texture uploaded earlier under that name stays
  // stored for its return.
  if (!live || !live->picture || live->picture->width <= 0 || live->picture->height <= 0) return 0;
  const Picture& picture = *live->picture;
  auto found = textures_.find(name);
  if (found == textures_.end()) found = textures_.emplace(std::string(name), Uploaded{}).first;
  Uploaded& uploaded = found->second;
  if (uploaded.id && uploaded.version == live->version) return uploaded.id;
  if (!uploaded.id) {
    glGenTextures(1, &uploaded.id);
    glBindTexture(GL_TEXTURE_2D, uploaded.id);
    // GL's default minifying filter expects mipmaps, and none are uploaded, so without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    glBindTexture(GL_TEXTURE_2D, uploaded.id);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // A new entry starts at 0 by 0, so its first upload allocates storage. Later versions of the
  // same size only replace the pixels.
  if (uploaded.width != picture.width || uploaded.height != picture.height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    uploaded.width = picture.width;
    uploaded.height = picture.height;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  uploaded.version = live->version;
  return uploaded.id;
}

}  // namespace engine
