/*
 * Loads XML from the language assets or from disk, and checks for or deletes files by the same
 * path rule. `pathOf` decides whether a name is taken as it stands or appended to the data
 * folder's path, so reading, checking and deleting agree on the file.
 */
#include "levelfiles/util/XMLParser.h"

#include "levelfiles/util/XElementExtension.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/system/Files.h"

#include <pugixml.hpp>

namespace tq::XMLParser {
namespace {

namespace fs = std::filesystem;

fs::path pathOf(std::string_view fileName, bool isPersistentSource) {
    return isPersistentSource ? getPath(fileName) : fs::path(fileName);
}

std::unique_ptr<pugi::xml_document> readResource(std::string_view name) {
    const auto file = assets::find(fmt::format("lang/{}.xml", name));
    if (!file)
        return nullptr;
    // Reading stays outside the `try`: a resource that cannot be read throws on to `ReadXML`,
    // while one that does not parse is logged and gives null.
    const std::string text = files::read(*file);
    try {
        return XElementExtension::Parse(text);
    } catch (const std::exception& error) {
        logError("Error in ReadXML, exception = {}", error.what());
        return nullptr;
    }
}

std::unique_ptr<pugi::xml_document> readFile(const fs::path& file) {
    // Unlike for a resource, text that does not parse throws here.
    if (fs::exists(file))
        return XElementExtension::Parse(files::read(file));
    logInfo("ReadXML - file does not exists");
    return nullptr;
}

}  // namespace

std::unique_ptr<pugi::xml_document> ReadXML(std::string_view fileName, bool isResource, bool isPersistentSource) {
    try {
        return isResource ? readResource(fileName) : readFile(pathOf(fileName, isPersistentSource));
    } catch (const std::exception& error) {
        logError("Error in ReadXML e = {}", error.what());
        // Passes on the same exception, so the caller still has to handle it after the log entry.
        throw;
    }
}

fs::path getPath(std::string_view fileName) {
    return files::dataFolder().concat(fileName);
}

bool FileExist(std::string_view fileName, bool isPersistentSource) {
    std::error_code error;
    // False stands for a missing file and for a failed check alike; only the latter is logged.
    const bool exists = fs::exists(pathOf(fileName, isPersistentSource), error);
    if (error)
        logError("Exception while checking if file exists e = {}", error.message());
    return exists;
}

bool FileDelete(std::string_view fileName, bool isPersistentSource) {
    std::error_code error;
    // Removing a file that is not there is no error: it gives false and logs nothing.
    const bool removed = fs::remove(pathOf(fileName, isPersistentSource), error);
    if (error)
        logError("Exception while FileDelete e = {}", error.message());
    return removed;
}

fs::path GetiPhoneDocumentsPath() {
    constexpr std::size_t folderNameLength = 5;
    std::string path = files::dataFolder().string();
    // Cuts five characters, then the last part of what remains: "/a/b/Data" becomes "/a/b" and
    // then "/a/Documents". The path must have at least five characters, or the subtraction wraps.
    path.resize(path.size() - folderNameLength);
    return path.substr(0, path.rfind('/')) + "/Documents";
}

}  // namespace tq::XMLParser
