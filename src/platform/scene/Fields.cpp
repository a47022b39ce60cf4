/*
 * Matches the members that a `fields` function names with the attributes and children of one
 * element. Each element gets its own Fields, which notes what was taken, so that readElement can
 * reject the rest and give errors their place in the file. Nested records come back through
 * readChildren to readElement.
 */
#include "platform/scene/Fields.h"

#include "platform/scene/file/SceneBuilder.h"
#include "platform/scene/file/SceneFile.h"

namespace tq {

bool Fields::has(std::string_view name) const {
    // Only looks and marks nothing as taken, so a name found here must still be read or
    // rejectLeftovers fails on it.
    return element_ && (element_->find(name) || std::ranges::count(element_->children, name, &Element::name) > 0);
}

// With no element set, the reader offers members instead of parsing them. Only direct float
// members can match; the result is null if none does, and otherwise points into the component.
float* Fields::findFloat(Component& component, std::string_view name) {
    Fields search;
    search.wanted_ = name;
    component.fields(search);
    return search.found_;
}

const Element& Fields::dataFile(std::string_view name) {
    return readSceneFile(name);
}

// "speed, limits.low, size_" gives "speed", "low" and "size".
std::string_view Fields::takeName(std::string_view& names) {
    std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    // Without a blank or dot, find_last_of gives npos, and npos + 1 wraps to 0, so nothing is cut.
    name.remove_prefix(name.find_last_of(" .") + 1);
    if (name.ends_with('_'))
        name.remove_suffix(1);
    return name;
}

void Fields::readElement(const Element& element, SceneObject* object, const SceneBuilder* builder, const Visit& visit) {
    Fields f;
    f.element_ = &element;
    f.object_ = object;
    f.builder_ = builder;
    f.attributesTaken_.resize(element.attributes.size());
    f.childrenTaken_.resize(element.children.size());
    try {
        visit(f);
    } catch (const SceneFileError&) {
        // Comes from a nested element and already names its place, so it passes unchanged.
        throw;
    } catch (const std::exception& error) {
        const std::string owner = object ? fmt::format("{} of {}", element.name, object->path()) : element.name;
        // An attribute is in hand only while its value is being parsed; otherwise the element as a
        // whole is blamed.
        if (f.attributeInHand_ == noAttribute)
            element.where.fail(fmt::format("{}: {}", owner, error.what()));
        const Attribute& attribute = element.attributes[f.attributeInHand_];
        attribute.where.fail(fmt::format("{} in {}: {}", attribute.name, owner, error.what()));
    }
    f.rejectLeftovers();
}

void Fields::rejectLeftovers() const {
    for (std::size_t i = 0; i < attributesTaken_.size(); ++i)
        if (const Attribute& attribute = element_->attributes[i]; !attributesTaken_[i])
            attribute.where.fail(fmt::format("{} has no attribute {}", element_->name, attribute.name));
    for (std::size_t i = 0; i < childrenTaken_.size(); ++i)
        if (const Element& child = element_->children[i]; !childrenTaken_[i])
            child.where.fail(fmt::format("{} has no element {}", element_->name, child.name));
}

// Visits each match in file order, so a vector gains one item per element, while a single record
// is written over by later ones.
void Fields::readChildren(std::string_view name, const Visit& visit) {
    for (std::size_t i = 0; i < childrenTaken_.size(); ++i) {
        if (element_->children[i].name == name) {
            childrenTaken_[i] = true;
            readElement(element_->children[i], object_, builder_, visit);
        }
    }
}

const std::string* Fields::takeAttribute(std::string_view name) {
    for (std::size_t i = 0; i < attributesTaken_.size(); ++i) {
        if (element_->attributes[i].name == name) {
            attributesTaken_[i] = true;
            attributeInHand_ = i;
            return &element_->attributes[i].value;
        }
    }
    return nullptr;
}

SceneObject& Fields::resolveObject(std::string_view path) const {
    // readFile passes neither builder nor object, so this check must come before `object_` is
    // dereferenced.
    if (!builder_)
        fail("a data file cannot refer to objects");
    return builder_->resolve(*object_, path);
}

Component& Fields::resolveComponent(std::string_view path, const std::type_info& type, Accept accept) const {
    const std::size_t mark = path.find('#');
    int ordinal = 1;
    if (mark != std::string_view::npos)
        parseField(path.substr(mark + 1), ordinal);

    // Only accepted components lower the ordinal: for "Body#2" the first match brings it to 1 and
    // the second to 0.
    for (const auto& component : resolveObject(path.substr(0, mark)).components())
        if (accept(*component) && --ordinal == 0)
            return *component;
    fail("{} has no {}", path, typeName(type));
}

}  // namespace tq
