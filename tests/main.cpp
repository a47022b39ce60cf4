/*
 * Runs all the tests, or, for two special command lines, acts as a small child process that exits
 * with a given code or waits for a signal.
 */
#include "platform/base/Log.h"
#include "playtest/Driver.h"
#include "support/ExpectedError.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <string_view>

#include <unistd.h>

int main(int argc, char** argv) {
    // What HelperProcessTest starts.
    if (argc == 3 && argv[1] == std::string_view("--exit-with"))
        return std::atoi(argv[2]);
    if (argc == 2 && argv[1] == std::string_view("--wait-to-be-stopped"))
        return ::pause();

    testing::InitGoogleMock(&argc, argv);
    tq::useTestData();

    // Has to outlive RUN_ALL_TESTS, so that errors logged during the tests are heard.
    const tq::LogListener failOnErrors([](tq::LogLevel level, std::string_view message) {
        if (level >= tq::LogLevel::Error && !tq::ExpectedError::claim(message))
            ADD_FAILURE() << "logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
