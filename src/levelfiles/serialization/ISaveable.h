#pragma once

#include <memory>
#include <string_view>

/// Lets documents name a class in their `Class` attributes. It stands in the class's source file.
#define REGISTER_SAVEABLE(Type) static const ::tq::SaveableType<Type> saveableTypeOf##Type(#Type)

namespace tq {

/// Something that `DataSer` can write and read.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    /// Transfers every field once, in the same order in both directions.
    virtual void SaveLoad() = 0;
};

using SaveableFactory = std::shared_ptr<ISaveable> (*)();
void registerSaveableType(std::string_view name, SaveableFactory factory);

/// Throws for a name that is not registered.
std::shared_ptr<ISaveable> createSaveable(std::string_view name);

/// See `REGISTER_SAVEABLE`.
template <class T>
struct SaveableType {
    explicit SaveableType(std::string_view name) {
        registerSaveableType(name, []() -> std::shared_ptr<ISaveable> { return std::make_shared<T>(); });
    }
};

}  // namespace tq
