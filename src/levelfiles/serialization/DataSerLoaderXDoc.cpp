/*
 * Reads a parsed XML document while DataSer is in Load mode, with curXElement as the cursor below
 * which fields are looked up. An InitLoading method sets cursor and mode, and FinishLoading or
 * Abort clears them. In between, readObject moves the cursor to an object's element, lets SaveLoad
 * pull the fields, and puts the cursor back. A value that does not parse is replaced, while
 * entering a missing element or reading an oversized list throws.
 */
#include "levelfiles/serialization/DataSerLoaderXDoc.h"

#include "core/helpers/CustomDebug.h"
#include "levelfiles/serialization/DataSer.h"
#include "levelfiles/util/ParseStringUtility.h"
#include "levelfiles/util/Utf16.h"
#include "platform/text/Unicode.h"

namespace tq {
namespace {

/// A few kilobytes of compressed text can hold millions of items; no list of the game comes near this.
constexpr std::size_t maxListItems = 20000;

void logErrorAlways(std::string_view line) {
    CustomDebug::Log(line, CustomDebug::Type::Error, true);
}

}  // namespace

void DataSerLoaderXDoc::InitLoadingFromXDoc(const pugi::xml_document& document) {
    if (DataSer::mode != DataSerMode::Idle) {
        logErrorAlways("Try InitLoading but currently: " + enumName(DataSer::mode));
        DataSer::Abort();
    }
    curXElement = document.document_element();
    DataSer::mode = DataSerMode::Load;
}

void DataSerLoaderXDoc::InitLoadingFromString(std::string_view text) {
    auto document = XElementExtension::Parse(text);
    InitLoadingFromXDoc(*document);
    // Stored only now, because InitLoadingFromXDoc may abort an earlier load, which frees
    // ownDocument_. The cursor stays valid, since moving the pointer does not move the document.
    ownDocument_ = std::move(document);
}

void DataSerLoaderXDoc::FinishLoading() {
    if (DataSer::mode != DataSerMode::Load)
        return logErrorAlways("Called FinalizeLoading() but current mode is " + enumName(DataSer::mode));
    Abort();
}

void DataSerLoaderXDoc::Abort() {
    curXElement = {};
    ownDocument_.reset();
    if (DataSer::mode == DataSerMode::Load)
        DataSer::mode = DataSerMode::Idle;
}

bool DataSerLoaderXDoc::EnterElement(const char* name) {
    // Without a current element the cursor stays empty, values read there take their defaults, and
    // ExitElement leaves it empty too.
    if (!curXElement)
        return true;
    const pugi::xml_node element = XElementExtension::FindDescendant(curXElement, name);
    if (!element)
        fail("The element {} is missing", name);
    curXElement = element;
    return true;
}

template <class T>
T DataSerLoaderXDoc::parseValue(std::string_view text, std::string_view label) {
    try {
        return ParseStringUtility::FromString<T>(text);
    } catch (const Error& error) {
        // If FromString throws for "1E+39", which is beyond a float, the result is NaN and nothing
        // is logged.
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2>)
            if (spellsNonFiniteNumber(text))
                return T(std::numeric_limits<float>::quiet_NaN());
        logErrorAlways(
            fmt::format("Exception parsing element {} into a {}:\n{}", label, typeName(typeid(T)), error.what()));
        return T{};
    }
}

// The template's body is visible only in this source file, so a type used elsewhere needs an
// instantiation here or the program does not link.
template int DataSerLoaderXDoc::parseValue(std::string_view, std::string_view);
template float DataSerLoaderXDoc::parseValue(std::string_view, std::string_view);
template Vec2 DataSerLoaderXDoc::parseValue(std::string_view, std::string_view);
template std::string DataSerLoaderXDoc::parseValue(std::string_view, std::string_view);

bool DataSerLoaderXDoc::isNull(pugi::xml_node element) {
    const pugi::xml_attribute mark = element.attribute("IsNull");
    return mark && toLower(mark.value()) == "true";
}

DataSerLoaderXDoc::Items DataSerLoaderXDoc::listItems(bool compressed) const {
    Items items;
    pugi::xml_node list = curXElement;
    if (compressed) {
        const std::string xml = fromUtf16Bytes(unpackBytes(XElementExtension::Value(list)));
        // A block can hold several elements side by side, but a document needs one root, so r
        // wraps them. The nodes collected below point into this document, which is why Items owns
        // it.
        items.inflated = XElementExtension::Parse("<r>" + xml + "</r>");
        list = items.inflated->document_element();
    }
    for (const pugi::xml_node child : list.children())
        if (child.type() == pugi::node_element)
            items.elements.push_back(child);
    if (items.elements.size() > maxListItems)
        fail("The list {} has {} items", curXElement.name(), items.elements.size());
    return items;
}

std::shared_ptr<ISaveable> DataSerLoaderXDoc::readObject(pugi::xml_node element, const DeclaredClass& declared) {
    if (DataSer::mode != DataSerMode::Load) {
        CustomDebug::Log("Called SaveableFromElement(), but mode is " + enumName(DataSer::mode),
                         CustomDebug::Type::Error);
        return nullptr;
    }
    if (!element || isNull(element))
        return nullptr;

    // SaveLoad looks up its fields below the cursor. Nested objects come through here again, each
    // restoring the cursor of the one around it.
    const pugi::xml_node outer = std::exchange(curXElement, element);
    std::shared_ptr<ISaveable> object;
    try {
        const pugi::xml_attribute className = element.attribute("Class");
        object = className ? createSaveable(className.value()) : declared.create();
        if (!declared.includes(object.get()))
            fail("A {} does not belong here", className.value());
        object->SaveLoad();
    } catch (const std::exception& error) {
        CustomDebug::Log(fmt::format("SaveableFromElement exception: {}\n Element:\n{}", error.what(), element.name()),
                         CustomDebug::Type::Error);
        // A half-read object is dropped, and the cursor is still restored below, so the caller can
        // go on with its next field.
        object.reset();
    }
    curXElement = outer;
    return object;
}

}  // namespace tq
