#pragma once

#include "levelfiles/serialization/DataSerLoaderXDoc.h"
#include "levelfiles/serialization/DataSerSaverXDoc.h"
#include "levelfiles/serialization/ValueText.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"

#include <functional>
#include <optional>
#include <vector>

namespace tq {

enum class DataSerMode { Idle, Save, Load };
enum class TransferMode { Undefined, Value, Object };

/// Writes objects into an XML document and reads them back: each transfer goes in the direction of `mode`, and does
/// nothing while that is `Idle`. One document at a time, begun and ended on `saver` or `loader`.
/// Values are ints, floats, strings and `Vec2`s.
class DataSer {
public:
    DataSer() = delete;

    static inline DataSerMode mode = DataSerMode::Idle;
    static inline DataSerSaverXDoc saver;
    static inline DataSerLoaderXDoc loader;

    /// A missing element reads as `defaultValue`, and one that does not parse as zero.
    template <class T>
    static void TransferValue(T& value, const char* label, const std::type_identity_t<T>& defaultValue = {}) {
        if (mode == DataSerMode::Save)
            saver.WriteElement(label, valueText(value));
        else if (mode == DataSerMode::Load)
            value = DataSerLoaderXDoc::ValueFromElement(loader.curXElement.child(label), defaultValue);
    }

    template <class T>
    static void TransferAttribute(T& value, const char* label, const std::type_identity_t<T>& defaultValue = {}) {
        if (mode == DataSerMode::Save) {
            saver.WriteAttribute(label, valueText(value));
        } else if (mode == DataSerMode::Load) {
            const pugi::xml_attribute attribute = loader.curXElement.attribute(label);
            value = attribute ? DataSerLoaderXDoc::parseValue<T>(attribute.value(), label) : defaultValue;
        }
    }

    /// An enumeration, by the name of its value. Any other text reads as value 0.
    template <class E>
    static void TransferName(E& value, const char* label) {
        std::string name = enumName(value);
        TransferValue(name, label);
        if (mode == DataSerMode::Load)
            value = enumFromName<E>(name).value_or(E{});
    }

    /// A subclass of `T` is noted in the document. An object that cannot be read is logged, and becomes null.
    template <std::derived_from<ISaveable> T>
    static void TransferObject(std::shared_ptr<T>& target, const char* label) {
        if (mode == DataSerMode::Save)
            saveObject(target.get(), typeid(T), label);
        else if (mode == DataSerMode::Load)
            target = loader.SaveableFromElement<T>(loader.curXElement.child(label));
    }

    /// A list of values, or of shared pointers to objects. Throws when its element is missing or damaged.
    template <class T>
    static void Transfer(std::optional<std::vector<T>>& list, const char* elementParent, const char* elementChild,
                         TransferMode transferMode, bool compressContent) {
        insideList(elementParent, transferMode, [&] {
            constexpr bool ofObjects = requires(T item) {
                item->SaveLoad();
            };
            if (transferMode != (ofObjects ? TransferMode::Object : TransferMode::Value))
                fail("transferMode : {}", enumName(transferMode));
            if (mode == DataSerMode::Save)
                saveList(list, elementChild, compressContent);
            else
                list = loadList<T>(compressContent);
        });
    }

    static bool EnterElement(const char* name);
    static void ExitElement();
    static void Abort();

private:
    static void saveObject(ISaveable* target, const std::type_info& declaredType, const char* label);
    static void insideList(const char* name, TransferMode transferMode, const std::function<void()>& transfer);

    template <class T>
    static void saveItem(T& value, const char* label) {
        TransferValue(value, label);
    }

    template <class T>
    static void saveItem(std::shared_ptr<T>& object, const char* label) {
        TransferObject(object, label);
    }

    template <class T>
    static void loadItem(T& value, pugi::xml_node element) {
        value = DataSerLoaderXDoc::ValueFromElement(element, T{});
    }

    template <class T>
    static void loadItem(std::shared_ptr<T>& object, pugi::xml_node element) {
        object = loader.SaveableFromElement<T>(element);
    }

    template <class T>
    static void saveList(std::optional<std::vector<T>>& list, const char* label, bool compress) {
        if (!list)
            return saver.markNull();
        for (T& item : *list)
            saveItem(item, label);
        if (compress)
            saver.compressChildren();
    }

    template <class T>
    static std::optional<std::vector<T>> loadList(bool compressed) {
        if (DataSerLoaderXDoc::isNull(loader.curXElement))
            return std::nullopt;
        const DataSerLoaderXDoc::Items items = loader.listItems(compressed);
        std::vector<T> list(items.elements.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            loadItem(list[i], items.elements[i]);
        return list;
    }
};

}  // namespace tq
