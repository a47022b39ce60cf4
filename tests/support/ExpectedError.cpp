/*
 * Keeps a list of the living expectations, which claim searches for each message, under a mutex
 * that guards the list and the seen marks.
 */
#include "support/ExpectedError.h"

#include <gtest/gtest.h>

#include <mutex>

namespace tq {
namespace {

std::mutex mutex;
std::vector<ExpectedError*> expectations;

}  // namespace

ExpectedError::ExpectedError(std::string text) : text_(std::move(text)) {
    const std::scoped_lock lock(mutex);
    expectations.push_back(this);
}

ExpectedError::~ExpectedError() {
    const std::scoped_lock lock(mutex);
    std::erase(expectations, this);
    EXPECT_TRUE(seen_) << "no error was logged that contains: " << text_;
}

bool ExpectedError::claim(std::string_view message) {
    const std::scoped_lock lock(mutex);
    bool claimed = false;
    // The loop does not stop at the first match, so one error can satisfy several expectations
    // whose texts it contains.
    for (ExpectedError* expectation : expectations)
        if (message.find(expectation->text_) != std::string_view::npos)
            claimed = expectation->seen_ = true;
    return claimed;
}

}  // namespace tq
