/*
 * Moves RGBA pictures between memory and PNG files, and keeps a table for each client of pictures
 * that may change while shown. Reading and writing both work on tightly packed rows of four bytes
 * a pixel. The table holds pointers to pictures owned elsewhere, each with a version, so a reader
 * that remembers the last version it saw can tell when to take the pixels again.
 */
#include "engine/render/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "engine/Context.h"
#include "engine/Log.h"

namespace engine {

std::optional<Picture> Picture::ReadPng(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 makes stb_image expand any file to four channels, so the decoded data has exactly
  // the size Blank allocates, whatever channels reports.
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

namespace {

// Appends, because the encoder may hand over its output in several pieces.
void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::string*>(context);
  bytes->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// The transparent comparator lets find take a string_view without building a string. Versions
// start at 1, so 0 never belongs to an entry that was set.
struct LivePictures {
  std::map<std::string, LiveTextures::Entry, std::less<>> entries;
  std::uint64_t next = 1;
};

}  // namespace

bool Picture::WritePng(const std::filesystem::path& path) const {
  // The buffer must match the dimensions, as the encoder reads it by them alone: a 2 by 3 picture
  // needs 24 bytes.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4) {
    Log::Error("Picture " + path.string() + ": nothing to write");
    return false;
  }
  std::string bytes;
  if (!stbi_write_png_to_func(&AppendBytes, &bytes, width, height, 4, pixels.data(), width * 4)) {
    Log::Error("Picture " + path.string() + " cannot be encoded");
    return false;
  }
  std::filesystem::path temporary = path;
  // Appended to the whole name, "a.png" giving "a.png.tmp", so the file shares path's directory
  // and the rename need not cross file systems.
  temporary += ".tmp";
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, so that a failure to flush the last bytes is seen too.
    out.close();
    if (!out) {
      Log::Error("Picture " + temporary.string() + " cannot be written");
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    Log::Error("Picture " + path.string() + " cannot replace the old file: " + error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

void LiveTextures::Set(std::string_view name, const Picture& picture) {
  LivePictures& live = ClientStatic<LivePictures>();
  Entry& entry = live.entries[std::string(name)];
  entry.picture = &picture;
  // The counter is shared by all names of the client, so a name removed and set again gets a
  // higher version than before.
  entry.version = live.next++;
}

void LiveTextures::Touch(std::string_view name) {
  LivePictures& live = ClientStatic<LivePictures>();
  const auto found = live.entries.find(name);
  if (found != live.entries.end()) found->second.version = live.next++;
}

void LiveTextures::Remove(std::string_view name) {
  LivePictures& live = ClientStatic<LivePictures>();
  const auto found = live.entries.find(name);
  if (found != live.entries.end()) live.entries.erase(found);
}

const LiveTextures::Entry* LiveTextures::Find(std::string_view name) {
  const LivePictures& live = ClientStatic<LivePictures>();
  const auto found = live.entries.find(name);
  return found == live.entries.end() ? nullptr : &found->second;
}

}  // namespace engine
