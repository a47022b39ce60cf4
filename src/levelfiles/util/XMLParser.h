#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace tq::XMLParser {

constexpr int version = 1;

/// With `isResource`, the language file of that name ("LANG_EN"): null when it is missing or not XML. Otherwise a file,
/// at `getPath(fileName)` when `isPersistentSource`: null when it is missing, and an error when it cannot be read.
std::unique_ptr<pugi::xml_document> ReadXML(std::string_view fileName, bool isResource, bool isPersistentSource);

/// The data folder's path followed by `fileName` with no separator: a file beside that folder, not in it.
std::filesystem::path getPath(std::string_view fileName);

bool FileExist(std::string_view fileName, bool isPersistentSource);
bool FileDelete(std::string_view fileName, bool isPersistentSource);
std::filesystem::path GetiPhoneDocumentsPath();

}  // namespace tq::XMLParser
