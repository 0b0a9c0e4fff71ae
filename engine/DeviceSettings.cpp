#include "engine/DeviceSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

// On disk each key maps to a one-member object naming its type, {"int": 3}, {"float": 0.5} or
// {"string": "text"}, so ints and floats stay apart; non-finite floats are written as "NaN",
// "Infinity" and "-Infinity".
class DeviceSettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  explicit DeviceSettingsStore(Context& context) : file_(context.options().dataFolder / "settings.json") {
    Load();
    context.AddPhaseHook(FramePhase::EndOfFrame, [this] {
      if (dirty_) Save();
    });
  }
  ~DeviceSettingsStore() {
    if (dirty_) Save();
  }
  DeviceSettingsStore(const DeviceSettingsStore&) = delete;
  DeviceSettingsStore& operator=(const DeviceSettingsStore&) = delete;

  template <class T>
  const T* Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : std::get_if<T>(&it->second.value);
  }

  void Set(std::string_view key, Value value) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
      entries_.emplace(std::string(key), Entry{std::move(value), nextOrder_++});
    } else if (SameValue(it->second.value, value)) {
      return;
    } else {
      it->second.value = std::move(value);
    }
    dirty_ = true;
  }

  bool Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

  std::vector<std::string> KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it) {
      keys.push_back(it->first);
    }
    return keys;
  }

  void Delete(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
  }

  void Clear() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
  }

  bool Save() {
    std::string error;
    if (Device::WriteFileAtomically(file_, Serialize(), error)) {
      dirty_ = false;
      lastError_.clear();
      return true;
    }
    if (error != lastError_) {
      // Logged once per distinct failure; the values stay in memory and the next save retries.
      Log::Error("DeviceSettings: cannot save " + file_.string() + ": " + error);
      lastError_ = std::move(error);
    }
    return false;
  }

  bool dirty() const { return dirty_; }

 private:
  struct Entry {
    Value value;
    std::uint64_t order;  // keys are written in the order they were first set
  };

  static bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
      const float y = std::get<float>(b);
      return std::isnan(*x) ? std::isnan(y) : *x == y && std::signbit(*x) == std::signbit(y);
    }
    return a == b;
  }

  static Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
  }

  static bool FloatFromJson(const Json& json, float& value) {
    if (json.is_number()) {
      const double number = json.get<double>();
      if (std::fabs(number) > std::numeric_limits<float>::max()) return false;
      value = static_cast<float>(number);
      return true;
    }
    if (!json.is_string()) return false;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") value = std::numeric_limits<float>::quiet_NaN();
    else if (text == "Infinity") value = std::numeric_limits<float>::infinity();
    else if (text == "-Infinity") value = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
  }

  // The stored form of one entry, or nothing when it is not one this store writes.
  static std::optional<Value> ValueFromJson(const Json& entry) {
    if (entry.size() != 1) return std::nullopt;
    const std::string& type = entry.begin().key();
    const Json& json = entry.begin().value();
    if (type == "int" && json.is_number_integer()) {
      constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
      if (json.is_number_unsigned()) {
        if (json.get<std::uint64_t>() > kMax) return std::nullopt;
        return Value{static_cast<int>(json.get<std::uint64_t>())};
      }
      const auto wide = json.get<std::int64_t>();
      if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return std::nullopt;
      return Value{static_cast<int>(wide)};
    }
    if (type == "float") {
      float value = 0;
      if (FloatFromJson(json, value)) return Value{value};
      return std::nullopt;
    }
    if (type == "string" && json.is_string()) return Value{json.get<std::string>()};
    return std::nullopt;
  }

  std::string Serialize() const {
    std::vector<const std::pair<const std::string, Entry>*> ordered;
    ordered.reserve(entries_.size());
    for (const auto& entry : entries_) ordered.push_back(&entry);
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->second.order < b->second.order; });

    Json root = Json::object();
    for (const auto* entry : ordered) {
      Json& slot = root[entry->first];
      std::visit(
          [&slot](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) slot = {{"int", value}};
            else if constexpr (std::is_same_v<T, float>) slot = {{"float", FloatToJson(value)}};
            else slot = {{"string", value}};
          },
          entry->second.value);
    }
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  }

  void Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::string text;
    {
      std::ifstream in(file_, std::ios::binary);
      std::stringstream buffer;
      buffer << in.rdbuf();
      if (!in.good() && !in.eof()) return SetAside("cannot be read");
      text = buffer.str();
    }
    Json root;
    try {
      root = Json::parse(text);
    } catch (const Json::parse_error& e) {
      return SetAside(std::string("is not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) return SetAside("does not hold an object of settings");
    for (const auto& [key, entry] : root.items()) {
      if (!entry.is_object()) return SetAside("setting \"" + key + "\" is not an object naming its type");
    }
    for (const auto& [key, entry] : root.items()) {
      if (auto value = ValueFromJson(entry)) {
        entries_.emplace(key, Entry{std::move(*value), nextOrder_++});
      } else {
        Log::Warning("DeviceSettings: " + file_.string() + ": skipping setting \"" + key + "\" of unknown type " +
                     entry.dump(-1, ' ', false, Json::error_handler_t::replace));
      }
    }
  }

  // Keeps a damaged file for inspection and starts empty.
  void SetAside(const std::string& reason) {
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    Log::Error("DeviceSettings: " + file_.string() + " " + reason + "; " +
               (ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside.string()) +
               " and starting with no settings");
    entries_.clear();
  }

  std::filesystem::path file_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::uint64_t nextOrder_ = 0;
  bool dirty_ = false;
  std::string lastError_;
};

DeviceSettingsStore& SettingsStore() {
  return ClientStatic<DeviceSettingsStore>();
}

}  // namespace

int DeviceSettings::GetInt(std::string_view key, int defaultValue) {
  const int* value = SettingsStore().Find<int>(key);
  return value ? *value : defaultValue;
}

float DeviceSettings::GetFloat(std::string_view key, float defaultValue) {
  const float* value = SettingsStore().Find<float>(key);
  return value ? *value : defaultValue;
}

std::string DeviceSettings::GetString(std::string_view key, std::string defaultValue) {
  const std::string* value = SettingsStore().Find<std::string>(key);
  return value ? *value : defaultValue;
}

std::optional<std::string> DeviceSettings::FindString(std::string_view key) {
  const std::string* value = SettingsStore().Find<std::string>(key);
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

void DeviceSettings::SetInt(std::string_view key, int value) {
  SettingsStore().Set(key, value);
}

void DeviceSettings::SetFloat(std::string_view key, float value) {
  SettingsStore().Set(key, value);
}

void DeviceSettings::SetString(std::string_view key, std::string_view value) {
  SettingsStore().Set(key, std::string(value));
}

bool DeviceSettings::HasKey(std::string_view key) {
  return SettingsStore().Has(key);
}

void DeviceSettings::DeleteKey(std::string_view key) {
  SettingsStore().Delete(key);
}

std::vector<std::string> DeviceSettings::KeysStartingWith(std::string_view prefix) {
  return SettingsStore().KeysStartingWith(prefix);
}

void DeviceSettings::DeleteAll() {
  SettingsStore().Clear();
}

bool DeviceSettings::Save() {
  DeviceSettingsStore& store = SettingsStore();
  return !store.dirty() || store.Save();
}

}  // namespace engine
