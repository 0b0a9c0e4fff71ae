/*
 * Unpacks a compressed body through a fixed chunk into out, checking the size before each append.
 * Failure leaves out empty.
 */
#include "server/BodyInflater.h"

#include <zlib.h>

#include <algorithm>

namespace server {

BodyInflater::Result BodyInflater::Inflate(std::string_view input, bool gzip, std::size_t limit, std::string& out) {
  z_stream z{};
  // 16 + 15: a gzip header and the largest window
  if (inflateInit2(&z, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK) return Result::Damaged;
  out.clear();
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  z.avail_in = static_cast<uInt>(input.size());
  char chunk[16384];
  int rc = Z_OK;
  Result result = Result::Ok;
  while (rc != Z_STREAM_END) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof(chunk);
    rc = inflate(&z, Z_NO_FLUSH);
    // All input is supplied up front, so Z_BUF_ERROR (no progress possible) means it was cut short
    // and counts as Damaged.
    if (rc != Z_OK && rc != Z_STREAM_END) {
      result = Result::Damaged;
      break;
    }
    const std::size_t produced = sizeof(chunk) - z.avail_out;
    // Output of exactly limit bytes passes. With a limit of 20000, a second full chunk would make
    // 32768 and is refused.
    if (out.size() + produced > limit) {
      result = Result::TooLarge;
      break;
    }
    out.append(chunk, produced);
    if (rc == Z_OK && produced == 0 && z.avail_in == 0) {
      result = Result::Damaged;  // truncated
      break;
    }
  }
  inflateEnd(&z);
  if (result != Result::Ok) out.clear();
  return result;
}

}  // namespace server
