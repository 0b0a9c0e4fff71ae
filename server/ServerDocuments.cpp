/*
 * Turns a folder of JSON files into one filled ServerDocuments value. The config file is read
 * first and supplies the version strings and the optional day that dates the events document; the
 * other files are then parsed, and all but the events are dumped back to text. A file that cannot
 * be opened or parsed throws, so the caller gets a complete value or none.
 */
#include "server/ServerDocuments.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/Json.h"

namespace server {

namespace {

engine::Json ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // The false argument turns off parse exceptions: bad syntax comes back as a discarded value, and
  // the error below can name the file.
  engine::Json json = engine::Json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) throw std::runtime_error(path.string() + ": not valid JSON");
  return json;
}

std::string Text(const engine::Json& config, const std::filesystem::path& path, const char* field) {
  if (!config.contains(field) || !config[field].is_string()) {
    throw std::runtime_error(path.string() + ": " + field + ": expected a string");
  }
  return config[field].get<std::string>();
}

}  // namespace

ServerDocuments ServerDocuments::Load(const std::filesystem::path& folder) {
  ServerDocuments documents;
  const std::filesystem::path configPath = folder / "config.json";
  const engine::Json config = ReadFile(configPath);
  if (!config.is_object()) throw std::runtime_error(configPath.string() + ": expected an object");
  documents.configVersion = Text(config, configPath, "configVersion");
  documents.expeditionConfigVersion = Text(config, configPath, "expeditionConfigVersion");
  documents.minGameVersion = Text(config, configPath, "minGameVersion");
  documents.tcpOnVersion = Text(config, configPath, "tcpOnVersion");
  // Parsing and dumping again checks the syntax at load time and drops the whitespace between
  // tokens.
  auto document = [&folder](const char* name) { return ReadFile(folder / name).dump(); };
  documents.battlePassConfig = document("battlePassConfig.json");
  // Stays empty when the key is absent; a key that is present but is not a string or not a day
  // fails the load.
  std::optional<std::int64_t> eventsWrittenOn;
  if (config.contains("eventsWrittenOn")) {
    eventsWrittenOn = EventsDocument::DayOf(Text(config, configPath, "eventsWrittenOn"));
    if (!eventsWrittenOn) throw std::runtime_error(configPath.string() + ": eventsWrittenOn: expected \"dd.MM.yyyy\"");
  }
  documents.events = EventsDocument(ReadFile(folder / "eventsConfig.json"), eventsWrittenOn);
  documents.abTestsConfig = document("abTests.json");
  documents.prohibitedDevicesConfig = document("prohibitedDevices.json");
  documents.offersConfig = document("offersConfig.json");
  documents.expeditionConfig = document("expeditions.json");
  return documents;
}

}  // namespace server
