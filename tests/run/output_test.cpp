#include <gtest/gtest.h>

#include "run/run.h"

TEST(Output, NullContextWritesNothing) {
    tamlo::WriteConsoleLine(nullptr, "x");
    SUCCEED();
}
