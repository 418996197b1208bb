#include <gtest/gtest.h>

#include "support/Harness.h"

using testing_support::EngineTest;

TEST_F(EngineTest, Boots) { Step(); }
