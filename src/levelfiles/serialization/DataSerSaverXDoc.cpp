/*
 * Builds an XML document in memory while DataSer is in Save mode. StartSavingToString creates it
 * with its root element, the enter, write and exit calls then work at curXElement_, and
 * FinishSavingToString turns the result into text. A failed write throws and also sets
 * hadException_, because saveObject may catch the exception; the flag then makes the finish throw
 * instead of returning an incomplete document.
 */
#include "levelfiles/serialization/DataSerSaverXDoc.h"

#include "core/helpers/CustomDebug.h"
#include "levelfiles/serialization/DataSer.h"
#include "levelfiles/util/Utf16.h"
#include "levelfiles/util/XElementExtension.h"

namespace tq {
namespace {

void logAlways(std::string_view line, CustomDebug::Type type = CustomDebug::Type::Usual) {
    CustomDebug::Log(line, type, true);
}

}  // namespace

void DataSerSaverXDoc::StartSavingToString(const char* elementName) {
    if (DataSer::mode != DataSerMode::Idle) {
        logAlways("Try StartSavingToString but currently: " + enumName(DataSer::mode), CustomDebug::Type::Error);
        DataSer::Abort();
    }
    DataSer::mode = DataSerMode::Save;
    xDoc_ = std::make_unique<pugi::xml_document>();
    curXElement_ = xDoc_->root();
    EnterElement(elementName);
}

std::string DataSerSaverXDoc::FinishSavingToString() {
    if (DataSer::mode != DataSerMode::Save) {
        logAlways("Called FinishSavingToString() but current mode is " + enumName(DataSer::mode),
                  CustomDebug::Type::Error);
        return {};
    }
    // The document and the flag are taken out before Abort clears them. Abort runs before the
    // throw, so mode is Idle again either way and a new save can start.
    const auto document = std::move(xDoc_);
    const bool failed = hadException_;
    Abort();
    if (failed)
        fail("Cannot finish saving. Had exceptions in the process.");
    return XElementExtension::ToString(document->document_element());
}

bool DataSerSaverXDoc::EnterElement(const char* name) {
    if (!xDoc_)
        return false;
    const pugi::xml_node element = curXElement_.append_child(name);
    if (!element) {
        hadException_ = true;
        logAlways(fmt::format("enterElement exception: could not add {}", name));
        return false;
    }
    curXElement_ = element;
    return true;
}

void DataSerSaverXDoc::ExitElement() {
    curXElement_ = curXElement_.parent();
}

void DataSerSaverXDoc::WriteElement(const char* elementName, const std::string& value) {
    if (!xDoc_)
        return logAlways("Called WriteElemenet(), but writer is null.");
    // In pugixml, calls on an empty node do nothing and report failure, so this one result covers
    // both the append and the text.
    requireWritten(curXElement_.append_child(elementName).text().set(value.c_str()), elementName);
}

void DataSerSaverXDoc::WriteAttribute(const char* attributeName, const std::string& value) {
    if (!xDoc_)
        return logAlways("Called WriteAttribute(), but writer is null.");
    // A second write under the same name replaces the first, as XML allows no duplicate attributes
    // in an element.
    curXElement_.remove_attribute(attributeName);
    requireWritten(curXElement_.append_attribute(attributeName).set_value(value.c_str()), attributeName);
}

void DataSerSaverXDoc::Abort() {
    xDoc_.reset();
    curXElement_ = {};
    hadException_ = false;
    if (DataSer::mode == DataSerMode::Save)
        DataSer::mode = DataSerMode::Idle;
}

void DataSerSaverXDoc::compressChildren() {
    const std::string block = packBytes(toUtf16Bytes(XElementExtension::InnerXml(curXElement_)));
    // The XML must be taken before the children go. The element's attributes stay, and listItems
    // reverses the packing.
    curXElement_.remove_children();
    requireWritten(curXElement_.text().set(block.c_str()), curXElement_.name());
}

void DataSerSaverXDoc::requireWritten(bool written, const char* name) {
    if (written)
        return;
    hadException_ = true;
    logAlways(fmt::format("WriteElement exception: could not write {}", name));
    fail("Could not write {}", name);
}

}  // namespace tq
