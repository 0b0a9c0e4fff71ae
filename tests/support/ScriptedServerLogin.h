#pragma once
#include <gtest/gtest.h>

#include "tests/support/LocalGameServer.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// One client logged in to the local server through a scripted one in front of it.
class ScriptedServerLogin : public ::testing::Test {
 protected:
  ScriptedServerLogin();
  void Ready() { ready_ = true; }

  LocalGameServer local;
  ScriptedGameServer scripted{local.server()};
  TestWorld world{1};

 private:
  bool ready_ = false;
};

}  // namespace testing_support
