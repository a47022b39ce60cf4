#pragma once

#include <string>

namespace tq {

/// Every test fails on a logged error, unless one of these is alive and the error contains its text.
/// It also fails the test when no such error was logged.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;

    /// Whether some living expectation takes this error.
    static bool claim(std::string_view message);

private:
    std::string text_;
    bool seen_ = false;
};

}  // namespace tq
