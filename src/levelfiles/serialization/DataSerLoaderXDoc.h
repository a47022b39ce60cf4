#pragma once

#include "levelfiles/serialization/ISaveable.h"
#include "levelfiles/util/XElementExtension.h"

#include <pugixml.hpp>

#include <vector>

namespace tq {

/// The reading half of `DataSer`.
class DataSerLoaderXDoc {
public:
    /// The items of a list, with the document that holds them if they were compressed.
    struct Items {
        std::unique_ptr<pugi::xml_document> inflated;
        std::vector<pugi::xml_node> elements;
    };

    pugi::xml_node curXElement;  ///< Its children are read next.

    /// Aborts whatever save or load was left unfinished. The document must last until the load ends.
    void InitLoadingFromXDoc(const pugi::xml_document& document);
    void InitLoadingFromString(std::string_view text);
    void FinishLoading();
    void Abort();

    /// Steps to the first element of this name at any depth below the current one; throws when there is none.
    bool EnterElement(const char* name);
    void ExitElement() { curXElement = curXElement.parent(); }

    template <class T>
    static T ValueFromElement(pugi::xml_node element, const T& defaultValue) {
        return element ? parseValue<T>(XElementExtension::Value(element), element.name()) : defaultValue;
    }

    /// A text that does not parse is logged, and gives zero. A number that is not finite gives NaN, so that whoever
    /// checks the loaded data can refuse it.
    template <class T>
    static T parseValue(std::string_view text, std::string_view label);

    /// Null for a missing element, one marked as null, and one that cannot be read as a `T`.
    template <class T>
    std::shared_ptr<T> SaveableFromElement(pugi::xml_node element) {
        const DeclaredClass declared{[]() -> std::shared_ptr<ISaveable> { return std::make_shared<T>(); },
                                     [](const ISaveable* object) { return dynamic_cast<const T*>(object) != nullptr; }};
        return std::dynamic_pointer_cast<T>(readObject(element, declared));
    }

    static bool isNull(pugi::xml_node element);

    /// The items of the current element.
    Items listItems(bool compressed) const;

private:
    struct DeclaredClass {
        SaveableFactory create;
        bool (*includes)(const ISaveable*);
    };

    std::shared_ptr<ISaveable> readObject(pugi::xml_node element, const DeclaredClass& declared);

    std::unique_ptr<pugi::xml_document> ownDocument_;
};

}  // namespace tq
