#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// Inflates a gzip or deflate request body, refusing it as soon as the output would pass a limit.
class BodyInflater {
 public:
  enum class Result { Ok, TooLarge, Damaged };

  // gzip: a gzip member; otherwise a zlib (deflate) stream.
  static Result Inflate(std::string_view input, bool gzip, std::size_t limit, std::string& out);
};

}  // namespace server
