#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace tq {

/// The writing half of `DataSer`.
class DataSerSaverXDoc {
public:
    /// Aborts whatever save or load was left unfinished.
    void StartSavingToString(const char* elementName);

    /// The document's text. Throws when any write has failed since the start.
    std::string FinishSavingToString();

    bool EnterElement(const char* name);
    void ExitElement();
    void WriteElement(const char* elementName, const std::string& value);
    void WriteAttribute(const char* attributeName, const std::string& value);
    void Abort();

    void markNull() { WriteAttribute("IsNull", "True"); }

    /// Replaces the current element's children by their XML, as deflated UTF-16 in Base64.
    void compressChildren();

private:
    void requireWritten(bool written, const char* name);

    std::unique_ptr<pugi::xml_document> xDoc_;
    pugi::xml_node curXElement_;
    bool hadException_ = false;
};

}  // namespace tq
