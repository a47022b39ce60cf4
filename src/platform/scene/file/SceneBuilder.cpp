/*
 * Turns an expanded element tree into dormant objects and components, and wakes them in a separate
 * step. build() goes through the tree once to create everything and only then reads the component
 * fields, since a field may name an object that comes later in the file. Pointers into the element
 * tree are kept between the two passes, so the tree has to outlive build(). wake() takes the roots
 * that build() returned, and runs work prepared by the components before it notifies them.
 */
#include "platform/scene/file/SceneBuilder.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/system/Parallel.h"

#include <map>

namespace tq {
namespace {

// A static inside the function exists from the first registration on, even when that comes from
// the initializer of another global. The keys are views, so the text of a registered name has to
// outlive the map.
std::map<std::string_view, ComponentFactory>& componentTypes() {
    static std::map<std::string_view, ComponentFactory> types;
    return types;
}

/// One number turns about z; three are Euler angles.
Quat parseRotation(std::string_view text) {
    Vec3 degrees;
    if (splitText(text).size() == 1)
        parseField(text, degrees.z);
    else
        parseField(text, degrees);
    return rotationFromEuler(degrees);
}

/// One number scales all axes; two leave z at 1.
Vec3 parseScale(std::string_view text) {
    Vec3 scale(1);
    if (splitText(text).size() > 1) {
        parseField(text, scale);
        return scale;
    }
    parseField(text, scale.x);
    return Vec3(scale.x);
}

void applyAttribute(const Attribute& attribute, SceneObject& object, bool& active) {
    const std::string& text = attribute.value;
    if (attribute.name == "position") {
        Vec3 position;
        parseField(text, position);
        object.setLocalPosition(position);
    } else if (attribute.name == "rotation") {
        object.setLocalRotation(parseRotation(text));
    } else if (attribute.name == "scale") {
        object.setLocalScale(parseScale(text));
    } else if (attribute.name == "tag") {
        object.tag = text;
    } else if (attribute.name == "layer") {
        LayerMask checked;
        parseField(text, checked);
        parseField(text, object.layer);
    } else if (attribute.name == "active") {
        parseField(text, active);
    } else if (attribute.name != "name" && attribute.name != "slot") {
        // An argument that no template took as a parameter stays an attribute, and so ends up
        // here.
        fail("it is neither an attribute of objects nor a parameter of the template");
    }
}

/// Breadth first. Two matches at the same depth are a mistake.
SceneObject* findShallowest(std::vector<SceneObject*> level, std::string_view name, const SceneObject* searched) {
    std::vector<SceneObject*> below;
    for (; !level.empty(); level.swap(below)) {
        SceneObject* match = nullptr;
        below.clear();
        for (SceneObject* object : level) {
            // The exchange hands back the earlier match, so this fails on the second one in a
            // level.
            if (object->name == name && std::exchange(match, object))
                fail("more than one object is named {}", name);
            // What lies below the searched object was gone through already without a match.
            if (object != searched)
                below.insert(below.end(), object->children().begin(), object->children().end());
        }
        if (match)
            return match;
    }
    return nullptr;
}

}  // namespace

void registerComponentType(std::string_view name, ComponentFactory factory) {
    componentTypes()[name] = factory;
}

std::vector<SceneObject*> SceneBuilder::build(const Element& file, SceneObject* parent) {
    SceneBuilder builder;
    try {
        if (file.name == "scene")
            for (const Element& root : file.children)
                builder.createObject(root, parent);
        else
            builder.createObject(file, parent);
        builder.readFields();
    } catch (...) {
        // Each root made so far is taken out of its list of siblings before it is deleted, so a
        // failed build leaves no dangling entry there.
        for (SceneObject* root : builder.roots_) {
            std::erase(root->siblings(), root);
            delete root;
        }
        throw;
    }
    return builder.roots_;
}

void SceneBuilder::wake(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> affected;
    for (SceneObject* root : roots)
        root->updateActivity(affected);
    // Comes before the notification, because it passes over components that are awake already.
    workAhead(affected);
    SceneObject::notifyActivity(affected);
}

void SceneBuilder::workAhead(const std::vector<Component*>& waking) {
    // A fault here is passed over: the `awake` that follows meets it again, and reports it.
    const auto sparing = [](const auto& action) {
        try {
            action();
        } catch (const std::exception&) {
        }
    };
    std::vector<std::function<void()>> jobs;
    for (Component* component : waking) {
        if (component->awoken_ || component->retired_ || !component->object().activeInHierarchy())
            continue;
        sparing([&] {
            // The component is asked here, on the calling thread; only the job that it returns
            // goes to runInParallel(). The job is wrapped once more, because the outer guard has
            // ended by the time it runs.
            if (std::function<void()> job = component->workAhead())
                jobs.emplace_back([=] { sparing(job); });
        });
    }
    runInParallel(std::move(jobs));
}

SceneObject& SceneBuilder::createObject(const Element& element, SceneObject* parent) {
    if (element.name != "object")
        element.where.fail(fmt::format("expected <object>, not <{}>", element.name));
    SceneObject& object = scene().createDormant(std::string(element.valueOf("name")), parent);
    // The first object is a root, and so is each later one with the same parent. The others start
    // with their parent's layer, which a layer attribute of their own may replace below.
    if (roots_.empty() || roots_.front()->parent() == parent)
        roots_.push_back(&object);
    else
        object.layer = parent->layer;

    for (const Attribute& attribute : element.attributes) {
        try {
            applyAttribute(attribute, object, object.activeSelf_);
        } catch (const Error& error) {
            attribute.where.fail(fmt::format("{} of {}: {}", attribute.name, object.path(), error.what()));
        }
    }
    for (const Element& child : element.children) {
        if (child.name == "object")
            createObject(child, &object);
        else
            createComponent(child, object);
    }
    return object;
}

void SceneBuilder::createComponent(const Element& element, SceneObject& object) {
    const auto type = componentTypes().find(element.name);
    if (type == componentTypes().end())
        element.where.fail(fmt::format("there is no component {}", element.name));
    components_.emplace_back(&object.attach(type->second()), &element);
}

void SceneBuilder::readFields() const {
    for (const auto& entry : components_) {
        Component& component = *entry.first;
        Fields::readElement(*entry.second, &component.object(), this, [&](Fields& f) {
            f("enabled", component.enabled_);
            component.fields(f);
        });
    }
}

SceneObject& SceneBuilder::resolve(SceneObject& from, std::string_view path) const {
    SceneObject* object = nullptr;
    // The first name is looked for outwards from the starting object, later ones only below the
    // object reached so far. So Icon may be found beside the starting object, but ./Icon only
    // beneath it.
    for (const std::string_view step : splitText(path, "/")) {
        SceneObject& here = object ? *object : from;
        if (step == ".")
            object = &here;
        else if (step == "..")
            object = here.parent();
        else
            object = object ? findShallowest(here.children(), step, nullptr) : &findNearest(from, step);
        if (!object)
            break;
    }
    if (!object)
        fail("no object is named {}", path);
    return *object;
}

SceneObject& SceneBuilder::findNearest(SceneObject& from, std::string_view name) const {
    const SceneObject* searched = nullptr;
    // Each round widens the search by one parent and leaves out the branch that the last one
    // covered. The parent of the roots ends it, so objects outside this build are not found. The
    // starting object has to belong to this build.
    for (SceneObject* scope = &from; scope != roots_.front()->parent(); scope = scope->parent()) {
        if (SceneObject* match = findShallowest({scope}, name, searched))
            return *match;
        searched = scope;
    }
    // The roots are siblings, so the search goes on from the one just covered to the others.
    if (SceneObject* match = findShallowest(roots_, name, searched))
        return *match;
    fail("no object is named {}", name);
}

}  // namespace tq
