#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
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
};

}  // namespace engine
