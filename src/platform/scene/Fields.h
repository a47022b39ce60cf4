#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FieldText.h"
#include "platform/scene/Template.h"

#include <optional>
#include <vector>

/// Lists members under their own names, inside a `fields` function: `FIELDS(f, speed, points);`
#define FIELDS(reader, ...) (reader).list(#__VA_ARGS__, __VA_ARGS__)

/// Makes a component available to scene files under its class name. It stands in the component's source file.
#define REGISTER_COMPONENT(Type) static const ::tq::ComponentType<Type> componentTypeOf##Type(#Type)

namespace tq {

struct Element;
class SceneBuilder;

/// Plain data with a `fields` function of its own.
template <class T>
concept Record = requires(T& record, Fields& f) {
    record.fields(f);
};

/// Reads a component's fields from its element in a scene file. A field that the element omits keeps its default.
///
/// | member                     | written as                                                                      |
/// |----------------------------|---------------------------------------------------------------------------------|
/// | a type with a `parseField` | an attribute; see FieldText.h                                                   |
/// | `Ref<SceneObject>`         | a name, "." or a path "Door/Hinge"; the nearest object of that name is meant    |
/// | `Ref<SomeComponent>`       | the same; "Body#2" is the second such component on Body                         |
/// | `std::optional`            | as its value                                                                    |
/// | `std::vector`              | items parted by commas, or by blanks where an item is one word                  |
/// | a `Record`                 | a child element named after the member; for a vector, one element for each item |
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!element_)
            offer(name, value);
        else
            read(name, value);
    }

    /// See `FIELDS`.
    template <class... T>
    void list(std::string_view names, T&... values) {
        ((*this)(takeName(names), values), ...);
    }

    /// Whether the element has this attribute, or a child of this name.
    bool has(std::string_view name) const;

    /// Reads a data file whose root element describes one record, such as a material or the mixer.
    /// `name` is like a template's, and the file may use the same shorthand.
    template <Record T>
    static void readFile(std::string_view name, T& record) {
        readElement(dataFile(name), nullptr, nullptr, [&](Fields& f) { record.fields(f); });
    }

private:
    friend class Component;
    friend class SceneBuilder;

    using Visit = std::function<void(Fields&)>;
    using Accept = bool (*)(Component&);

    Fields() = default;

    static float* findFloat(Component& component, std::string_view name);
    static const Element& dataFile(std::string_view name);
    static std::string_view takeName(std::string_view& names);

    /// Runs `visit`, and fails for whatever in the element it did not ask for.
    static void readElement(const Element& element, SceneObject* object, const SceneBuilder* builder,
                            const Visit& visit);
    void rejectLeftovers() const;
    void readChildren(std::string_view name, const Visit& visit);
    const std::string* takeAttribute(std::string_view name);
    SceneObject& resolveObject(std::string_view path) const;
    Component& resolveComponent(std::string_view path, const std::type_info& type, Accept accept) const;

    template <class T>
    void offer(std::string_view name, T& value) {
        if constexpr (std::is_same_v<T, float>)
            found_ = name == wanted_ ? &value : found_;
    }

    template <class T>
    void read(std::string_view name, T& value) {
        if (const std::string* text = takeAttribute(name)) {
            parse(*text, value);
            attributeInHand_ = noAttribute;
        }
    }

    template <Record T>
    void read(std::string_view name, T& record) {
        readChildren(name, [&](Fields& f) { record.fields(f); });
    }

    template <Record T>
    void read(std::string_view name, std::optional<T>& record) {
        readChildren(name, [&](Fields& f) { record.emplace().fields(f); });
    }

    template <Record T>
    void read(std::string_view name, std::vector<T>& records) {
        if (has(name))
            records.clear();
        readChildren(name, [&](Fields& f) { records.emplace_back().fields(f); });
    }

    template <class T>
    void parse(std::string_view text, T& value) {
        parseField(text, value);
    }

    template <class T>
    void parse(std::string_view text, std::optional<T>& value) {
        if (text.empty())
            value.reset();
        else
            parse(text, value.emplace());
    }

    template <class T>
    void parse(std::string_view text, std::vector<T>& values) {
        constexpr bool manyWords = requires(T item) {
            item.x;
        };
        const bool byCommas = manyWords || text.find(',') != std::string_view::npos;
        values.clear();
        for (const std::string_view item : byCommas ? splitText(text, ",") : splitText(text))
            parse(item, values.emplace_back());
    }

    template <class T>
    void parse(std::string_view text, Ref<T>& target) {
        if (text.empty()) {
            target = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            target = resolveObject(text);
        } else {
            const Accept accept = [](Component& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
            target = static_cast<T&>(resolveComponent(text, typeid(T), accept));
        }
    }

    static constexpr std::size_t noAttribute = ~std::size_t{0};

    const Element* element_ = nullptr;  ///< Null while looking for a float.
    SceneObject* object_ = nullptr;
    const SceneBuilder* builder_ = nullptr;
    std::vector<bool> attributesTaken_;
    std::vector<bool> childrenTaken_;
    std::size_t attributeInHand_ = noAttribute;
    std::string_view wanted_;
    float* found_ = nullptr;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
void registerComponentType(std::string_view name, ComponentFactory factory);

/// See `REGISTER_COMPONENT`.
template <class T>
struct ComponentType {
    explicit ComponentType(std::string_view name) {
        registerComponentType(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
};

}  // namespace tq
