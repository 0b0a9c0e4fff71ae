/*
 * Loads JSON data files, turns them into typed values and keeps the finished tables for the life
 * of the process. A relative path is resolved under the data root, parsed and wrapped in a
 * DataReader, which checks type and range as values are read and makes child readers that carry
 * the file name and a growing field path. A failed check throws DataError with both, so the
 * message points at the exact value. The asset cache is the shared state: its mutex is held for
 * lookup and insertion, but not while a file is read or a table is built.
 */
#include "engine/DataAssets.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <typeindex>
#include <utility>

namespace engine {
namespace {

// "heroes[2]" and "health" give "heroes[2].health"; at the file's root the base is empty and the
// field stands alone, without a leading dot.
std::string JoinDataPath(std::string_view base, std::string_view field) {
  if (base.empty()) return std::string(field);
  std::string path(base);
  path += '.';
  path += field;
  return path;
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest is the reason.
std::string ParseErrorReason(const Json::parse_error& e) {
  std::string_view text = e.what();
  if (const auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
  return std::string(text);
}

struct DataAssetCache {
  std::mutex mutex;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> tables;
};

DataAssetCache& AssetCache() {
  static DataAssetCache* cache = new DataAssetCache;  // never destroyed: references stay valid to the end
  return *cache;
}

}  // namespace

// The base class is initialised first, so the message is put together before file, field and
// reason are moved into the members.
DataError::DataError(std::string file, std::string field, std::string reason)
    : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + reason),
      file_(std::move(file)),
      field_(std::move(field)),
      reason_(std::move(reason)) {}

DataReader::DataReader(const Json& json, std::string file, std::string path)
    : json_(&json), file_(std::move(file)), path_(std::move(path)) {}

const Json& DataReader::RequireObject() const {
  if (!json_->is_object()) Fail("expected an object");
  return *json_;
}

// A value that is not an object counts as having no fields, so Optional returns its fallback
// there, while Child fails.
bool DataReader::Has(std::string_view field) const {
  if (!json_->is_object()) return false;
  const auto it = json_->find(field);
  return it != json_->end() && !it->is_null();
}

DataReader DataReader::Child(std::string_view field) const {
  const Json& object = RequireObject();
  const auto it = object.find(field);
  if (it == object.end()) Fail(field, "missing");
  return DataReader(*it, file_, FieldPath(field));
}

std::size_t DataReader::size() const {
  if (!json_->is_array()) Fail("expected an array");
  return json_->size();
}

// size() runs first, so a non-array fails as such before the index is looked at. A bad index is
// reported at the array's own path, a bad element at "heroes[2]".
DataReader DataReader::At(std::size_t index) const {
  if (index >= size()) Fail("has no element " + std::to_string(index));
  return DataReader((*json_)[index], file_, path_ + "[" + std::to_string(index) + "]");
}

void DataReader::Fail(std::string_view field, std::string_view reason) const {
  throw DataError(file_, FieldPath(field), std::string(reason));
}

void DataReader::Fail(std::string_view reason) const {
  throw DataError(file_, path_, std::string(reason));
}

std::string DataReader::FieldPath(std::string_view field) const {
  return JoinDataPath(path_, field);
}

bool DataReader::AsBool() const {
  if (!json_->is_boolean()) Fail("expected true or false");
  return json_->get<bool>();
}

std::int64_t DataReader::AsInteger(std::int64_t min, std::int64_t max) const {
  std::int64_t value = 0;
  // Tested before is_number_integer, which is also true for unsigned values. Comparing while still
  // unsigned keeps a number above the int64 range from wrapping to a negative one.
  if (json_->is_number_unsigned()) {
    const auto wide = json_->get<std::uint64_t>();
    if (wide > static_cast<std::uint64_t>(max)) Fail("out of range");
    value = static_cast<std::int64_t>(wide);
  } else if (json_->is_number_integer()) {
    value = json_->get<std::int64_t>();
  } else if (json_->is_number_float()) {
    // Authors write 5.0 for 5; a fraction is a mistake.
    const double number = json_->get<double>();
    if (std::trunc(number) != number) Fail("expected a whole number");
    // Converting a double outside the int64 range is undefined, so the limit sits slightly inside
    // 2^63, about 9.223e18.
    if (number < -9.2e18 || number > 9.2e18) Fail("out of range");
    value = static_cast<std::int64_t>(number);
  } else {
    Fail("expected a number");
  }
  if (value < min || value > max) Fail("out of range");
  return value;
}

double DataReader::AsDouble() const {
  if (!json_->is_number()) Fail("expected a number");
  return json_->get<double>();
}

float DataReader::AsFloat() const {
  const double value = AsDouble();
  // Checked while still a double: 1e39 fails here instead of going through a cast that cannot
  // represent it.
  if (std::fabs(value) > std::numeric_limits<float>::max()) Fail("out of range");
  return static_cast<float>(value);
}

std::string DataReader::AsString() const {
  if (!json_->is_string()) Fail("expected a string");
  return json_->get<std::string>();
}

Vector3 DataReader::AsVector(int dimensions) const {
  static constexpr std::string_view kAxes[] = {"x", "y", "z"};
  Vector3 v(0.0f);
  if (json_->is_array()) {
    if (json_->size() != static_cast<std::size_t>(dimensions)) {
      Fail(dimensions == 2 ? "expected [x, y]" : "expected [x, y, z]");
    }
    for (int i = 0; i < dimensions; ++i) v[i] = At(static_cast<std::size_t>(i)).AsFloat();
  } else if (json_->is_object()) {
    // Goes through Required, so a missing axis is reported under its own path, such as
    // "position.y". Other keys in the object are ignored.
    for (int i = 0; i < dimensions; ++i) v[i] = Required<float>(kAxes[i]);
  } else {
    Fail(dimensions == 2 ? "expected [x, y] or {\"x\", \"y\"}" : "expected [x, y, z] or {\"x\", \"y\", \"z\"}");
  }
  return v;
}

Vector2 DataReader::AsVector2() const {
  const Vector3 v = AsVector(2);
  return {v.x, v.y};
}

Vector3 DataReader::AsVector3() const {
  return AsVector(3);
}

std::filesystem::path DataAssets::Root() {
  // An empty variable counts as unset. It is read on every call, so a change takes effect at the
  // next load.
  if (const char* overridden = std::getenv("GAME_DATA_DIR"); overridden && *overridden) return overridden;
  return GAME_DATA_DIR;
}

namespace {

// The file's name in messages ("data/heroes.json") and its place on disk; paths leading out of the
// root are refused.
std::pair<std::string, std::filesystem::path> ResolveDataFile(std::string_view relativePath) {
  // Normalised first so that inner ".." steps cancel out: "a/../b" becomes "b" and is accepted,
  // while "a/../../b" becomes "../b" and is caught by its first element.
  const std::filesystem::path relative = std::filesystem::path(relativePath).lexically_normal();
  const std::string name = "data/" + relative.generic_string();
  if (relativePath.empty() || relative.is_absolute() || relative.has_root_name() ||
      (!relative.empty() && *relative.begin() == "..")) {
    throw DataError("data/" + std::string(relativePath), "", "path leads out of the data folder");
  }
  return {name, DataAssets::Root() / relative};
}

}  // namespace

Json DataAssets::LoadJson(std::string_view relativePath) {
  const auto [name, file] = ResolveDataFile(relativePath);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw DataError(name, "", "file not found");
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Catches a file that exists but could not be opened. An empty file passes and is then reported
  // as malformed JSON.
  if (!in.good() && !in.eof()) throw DataError(name, "", "cannot be read");
  try {
    return Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    throw DataError(name, "", "malformed JSON: " + ParseErrorReason(e));
  }
}

const void* DataAssets::LoadCached(std::string_view relativePath, const std::type_info& type, Builder build) {
  const auto [name, file] = ResolveDataFile(relativePath);
  // The key holds the full path, so the same relative path under another root gets its own entry,
  // as does the same file read as another type.
  auto key = std::make_pair(file.string(), std::type_index(type));
  DataAssetCache& cache = AssetCache();
  {
    std::lock_guard lock(cache.mutex);
    if (const auto it = cache.tables.find(key); it != cache.tables.end()) return it->second.get();
  }
  // Built without the lock, so a table's FromData may load other tables; if two threads race, the
  // first table stored wins and the other is dropped.
  const Json json = LoadJson(relativePath);
  // The reader points at the local json, so the table must not keep the reader. If build throws,
  // nothing has been stored.
  std::shared_ptr<const void> table = build(DataReader(json, name));
  std::lock_guard lock(cache.mutex);
  return cache.tables.emplace(std::move(key), std::move(table)).first->second.get();
}

}  // namespace engine
