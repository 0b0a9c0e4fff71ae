#include "engine/render/Picture.h"

#include <stb_image.h>

#include <cstring>

#include "engine/Log.h"

namespace engine {

std::optional<Picture> Picture::ReadPng(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  if (!data) {
    Log::Error("Picture " + path.string() + " cannot be read: " + stbi_failure_reason());
    return std::nullopt;
  }
  Picture picture = Blank(width, height);
  std::memcpy(picture.pixels.data(), data, picture.pixels.size());
  stbi_image_free(data);
  return picture;
}

}  // namespace engine
