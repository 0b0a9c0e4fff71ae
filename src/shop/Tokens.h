#pragma once

namespace shop {

// The tokens of the current run, kept on the device.
class Tokens {
 public:
  static int GetSimpleTokensGetted();
  static void SaveSimpleTokensGetted(int val);
};

}  // namespace shop
