#include "platform/base/Log.h"
#include "playtest/Driver.h"
#include "support/ExpectedError.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tq::useTestData();

    const tq::LogListener failOnErrors([](tq::LogLevel level, std::string_view message) {
        if (level >= tq::LogLevel::Error && !tq::ExpectedError::claim(message))
            ADD_FAILURE() << "logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
