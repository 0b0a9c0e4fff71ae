#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A source of values for the named placeholders "{[NAME]}" of translated texts.
class ParameterProvider {
 public:
  virtual ~ParameterProvider() = default;
  // The value of the parameter, or none when this provider does not know the name.
  virtual std::optional<std::string> GetParameterValue(std::string_view name) = 0;
};

}  // namespace engine
