#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>
#include <string>

namespace tq {

/// Names a file that describes a tree of objects: "rockets/usual" is `assets/rockets/usual.xml`.
/// The file is parsed once, when the first copy is made. References inside it point into each copy.
/// A mistake in the file throws, with file and line, and leaves nothing behind.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : name_(std::move(name)) {}

    /// A template from XML text, for tests and tools.
    static Template fromText(std::string_view xml);

    const std::string& name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Template&) const = default;

    /// A copy whose pose in the file becomes its pose relative to `parent`.
    SceneObject& instantiate(SceneObject* parent = nullptr) const;

    /// A copy with this pose in the world.
    SceneObject& instantiate(Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr) const;

    /// A copy on which `prepare` works before any of its components wakes.
    SceneObject& instantiate(SceneObject* parent, const std::function<void(SceneObject&)>& prepare) const;

    /// Parses the file on a thread of its own, so that a copy made later is made sooner.
    void readAhead() const;

private:
    std::string name_;
};

/// Checks that the file exists.
void parseField(std::string_view text, Template& value);

}  // namespace tq
