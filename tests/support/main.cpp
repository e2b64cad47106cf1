/*
 * Runs the tests with an App alive, unless they're only listed.
 */
#include "app/app.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    const vek::App app;
    return RUN_ALL_TESTS();
}
