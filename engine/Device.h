#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct ContextOptions;

// The device the client runs on, as the game asks about it. Every value has a setter so that tests
// can play other devices.
class Device {
 public:
  explicit Device(const ContextOptions& options);

  // The current context's device.
  static Device& Get();

  // options.deviceId when given; otherwise the id kept in <dataFolder>/device-id, made there once
  // (32 lowercase hex characters) so it survives restarts.
  const std::string& uniqueIdentifier() const { return uniqueIdentifier_; }
  void set_uniqueIdentifier(std::string id) { uniqueIdentifier_ = std::move(id); }
  const std::string& model() const { return model_; }
  void set_model(std::string model) { model_ = std::move(model); }
  int systemMemorySize() const { return systemMemorySize_; }  // MB
  void set_systemMemorySize(int megabytes) { systemMemorySize_ = megabytes; }
  int graphicsMemorySize() const { return graphicsMemorySize_; }  // MB
  void set_graphicsMemorySize(int megabytes) { graphicsMemorySize_ = megabytes; }
  const std::string& operatingSystem() const { return operatingSystem_; }
  void set_operatingSystem(std::string text) { operatingSystem_ = std::move(text); }
  const std::string& systemLanguage() const { return systemLanguage_; }
  void set_systemLanguage(std::string language) { systemLanguage_ = std::move(language); }
  const std::string& region() const { return region_; }  // two-letter country code
  void set_region(std::string countryCode) { region_ = std::move(countryCode); }
  const std::string& installerName() const { return installerName_; }
  void set_installerName(std::string name) { installerName_ = std::move(name); }
  // The device time zone's offset from UTC in minutes (east positive), read at start-up.
  int utcOffset() const { return utcOffsetMinutes_; }
  void set_utcOffset(int minutes) { utcOffsetMinutes_ = minutes; }

  // Writes a temporary file beside path, flushes it to disk and renames it over path, so a crash
  // leaves either the old content or the new. On failure returns false and says why in error.
  static bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string& error);
  // The temporary file WriteFileAtomically writes beside path; one found later is a write cut short.
  static std::filesystem::path TemporaryFileOf(const std::filesystem::path& path);

 private:
  static std::string ResolveIdentifier(const ContextOptions& options);

  std::string uniqueIdentifier_;
  std::string model_ = "Desktop";
  int systemMemorySize_;
  int graphicsMemorySize_ = 1024;
  std::string operatingSystem_;
  std::string systemLanguage_ = "English";
  std::string region_ = "US";
  std::string installerName_;
  int utcOffsetMinutes_;
};

}  // namespace engine
