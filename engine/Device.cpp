#include "engine/Device.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/Context.h"
#include "engine/Guid.h"
#include "engine/Log.h"

namespace engine {
namespace {

int ReadSystemMemoryMegabytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string name;
  long long kilobytes = 0;
  while (meminfo >> name >> kilobytes) {
    if (name == "MemTotal:") return static_cast<int>(kilobytes / 1024);
    meminfo.ignore(256, '\n');
  }
  return 4096;
}

std::string ReadOperatingSystem() {
  utsname info{};
  if (uname(&info) != 0) return "Linux";
  return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

int ReadUtcOffsetMinutes() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}

// A kept id is one line of visible ASCII; anything else is a damaged file.
bool IsUsableDeviceId(std::string_view id) {
  if (id.empty() || id.size() > 128) return false;
  for (const char c : id) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

std::string TrimmedDeviceId(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

Device::Device(const ContextOptions& options)
    : uniqueIdentifier_(ResolveIdentifier(options)),
      systemMemorySize_(ReadSystemMemoryMegabytes()),
      operatingSystem_(ReadOperatingSystem()),
      utcOffsetMinutes_(ReadUtcOffsetMinutes()) {}

Device& Device::Get() {
  return Current().device();
}

std::string Device::ResolveIdentifier(const ContextOptions& options) {
  if (!options.deviceId.empty()) return options.deviceId;
  const std::filesystem::path file = options.dataFolder / "device-id";
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string id = TrimmedDeviceId(text.str());
    if (IsUsableDeviceId(id)) return id;
    Log::Warning("Device: " + file.string() + " does not hold a usable device id; making a new one");
  }
  std::string id = NewGuid();
  std::erase(id, '-');
  std::string error;
  if (!WriteFileAtomically(file, id + "\n", error)) {
    Log::Error("Device: cannot keep the device id in " + file.string() + ": " + error);
  }
  return id;
}

std::filesystem::path Device::TemporaryFileOf(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  return temporary;
}

bool Device::WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string& error) {
  const std::filesystem::path temporary = TemporaryFileOf(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write " + temporary.string() + ": " + (n < 0 ? std::strerror(errno) : "no space written");
      ::close(fd);
      ::unlink(temporary.c_str());
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const int syncErrno = errno;
  if (::close(fd) != 0 || !synced) {
    error = "cannot flush " + temporary.string() + ": " + std::strerror(synced ? errno : syncErrno);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path.string() + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
