/*
 * Sends each step into or out of an element to the saver or the loader, whichever the shared
 * static mode selects. The header's templates hand objects to saveObject and lists to insideList,
 * and both pair a successful EnterElement with one ExitElement through a scope guard. SaveLoad
 * calls back into DataSer for its fields, so objects and lists can nest.
 */
#include "levelfiles/serialization/DataSer.h"

#include "core/helpers/CustomDebug.h"

namespace tq {

bool DataSer::EnterElement(const char* name) {
    switch (mode) {
    case DataSerMode::Save: return saver.EnterElement(name);
    case DataSerMode::Load: return loader.EnterElement(name);
    case DataSerMode::Idle: CustomDebug::Log("Can not enter element in Idle mode"); return false;
    }
    fail("mode: {}", enumName(mode));
}

void DataSer::ExitElement() {
    switch (mode) {
    case DataSerMode::Save: return saver.ExitElement();
    case DataSerMode::Load: return loader.ExitElement();
    case DataSerMode::Idle: return CustomDebug::Log("Can not exit element in Idle mode");
    }
    fail("mode: {}", enumName(mode));
}

void DataSer::Abort() {
    mode = DataSerMode::Idle;
    saver.Abort();
    loader.Abort();
}

namespace {

/// Steps out of the element that was just entered, however its scope ends.
struct ElementExit {
    // NOLINTNEXTLINE(bugprone-exception-escape): it throws only for a mode that does not exist.
    ~ElementExit() { DataSer::ExitElement(); }
};

}  // namespace

void DataSer::saveObject(ISaveable* target, const std::type_info& declaredType, const char* label) {
    if (!EnterElement(label))
        return;
    // Made only after a successful enter, since stepping out after a failed one would leave the
    // parent element.
    const ElementExit exit;
    if (!target)
        return saver.markNull();
    try {
        // Without a Class attribute the loader creates the declared type, so only a different
        // dynamic type has to be named.
        if (typeid(*target) != declaredType)
            saver.WriteAttribute("Class", typeName(typeid(*target)));
        target->SaveLoad();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        // A failed write has already set the saver's hadException_, so FinishSavingToString still
        // throws although the exception stops here.
        CustomDebug::Log(fmt::format("Exception while saving e:{}", error.what()));
    }
}

void DataSer::insideList(const char* name, TransferMode transferMode, const std::function<void()>& transfer) {
    if (transferMode == TransferMode::Undefined)
        return CustomDebug::Log("Undefined transfer mode", CustomDebug::Type::Error);
    if (!EnterElement(name))
        return CustomDebug::Log("Could not enter the things node while saving.", CustomDebug::Type::Error);
    const ElementExit exit;
    transfer();
}

}  // namespace tq
