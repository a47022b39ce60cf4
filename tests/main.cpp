#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "support/ExpectedError.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tq::assets::addRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-data");

    const tq::LogListener failOnErrors([](tq::LogLevel level, std::string_view message) {
        if (level >= tq::LogLevel::Error && !tq::ExpectedError::claim(message))
            ADD_FAILURE() << "logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
