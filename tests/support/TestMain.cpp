#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/TempFolder.h"

// Every test process gets its own application data folder, so contexts made with default options
// never read or write the user's settings, nor each other's.
int main(int argc, char** argv) {
  testing_support::TempFolder dataHome("velmora-test-home");
  setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
