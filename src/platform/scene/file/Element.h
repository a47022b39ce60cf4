#pragma once

#include "platform/base/Error.h"

#include <string>
#include <string_view>
#include <vector>

namespace tq {

/// A mistake in scene data. Its message begins with file and line.
class SceneFileError : public Error {
public:
    using Error::Error;
};

struct SourcePlace {
    std::string_view file;  ///< Lives as long as the process.
    int line = 0;

    [[noreturn]] void fail(std::string_view message) const {
        throw SceneFileError(fmt::format("{}:{}: {}", file, line, message));
    }
};

struct Attribute {
    std::string name;
    std::string value;
    SourcePlace where;
};

/// An XML element that remembers where it was written.
struct Element {
    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    SourcePlace where;

    const Attribute* find(std::string_view attributeName) const;

    /// Empty when the attribute is missing.
    std::string_view valueOf(std::string_view attributeName) const;
    const Attribute& require(std::string_view attributeName) const;

    void set(Attribute attribute);
    void erase(std::string_view attributeName);
};

Element parseXml(std::string_view text, std::string_view file);

}  // namespace tq
