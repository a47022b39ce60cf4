#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/file/Element.h"

namespace tq {

/// Makes the objects that an expanded scene file describes.
class SceneBuilder {
public:
    /// Gives the root objects of a <scene>, or the one of an <object>. Their fields are read, but nothing is awake.
    static std::vector<SceneObject*> build(const Element& file, SceneObject* parent);
    static void wake(const std::vector<SceneObject*>& roots);

    /// Looks at `from` and below it, then from its parent, and so on, but never outside what is being built.
    SceneObject& resolve(SceneObject& from, std::string_view path) const;

private:
    static void workAhead(const std::vector<Component*>& waking);
    SceneObject& createObject(const Element& element, SceneObject* parent);
    void createComponent(const Element& element, SceneObject& object);
    void readFields() const;
    SceneObject& findNearest(SceneObject& from, std::string_view name) const;

    std::vector<SceneObject*> roots_;
    std::vector<std::pair<Component*, const Element*>> components_;
};

}  // namespace tq
