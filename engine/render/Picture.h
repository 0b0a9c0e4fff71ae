#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// An RGBA picture in memory, rows from the top, four bytes a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static Picture Blank(int width, int height) {
    return Picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
  }
  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }

  // A PNG file decoded to RGBA; none when it is missing or not a picture (logged).
  static std::optional<Picture> ReadPng(const std::filesystem::path& path);
  // Encodes the picture as PNG into a temporary file beside path and renames it over path, so a
  // crash leaves the old file or the new one, never half of one. False, logged, on failure.
  bool WritePng(const std::filesystem::path& path) const;
};

// Pictures that code changes while they show, by the name an image or raw image draws them under,
// per client. The owner sets its picture, touches it after writing pixels, and removes it before
// the picture goes away.
class LiveTextures {
 public:
  struct Entry {
    const Picture* picture = nullptr;
    std::uint64_t version = 0;  // grows on every Set and Touch
  };
  static void Set(std::string_view name, const Picture& picture);
  static void Touch(std::string_view name);
  static void Remove(std::string_view name);
  // Null when nothing shows under that name.
  static const Entry* Find(std::string_view name);
};

}  // namespace engine
