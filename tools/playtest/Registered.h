#pragma once

#include <map>
#include <string_view>

namespace tq {

/// Base of what announces itself by being defined as a constant in its own source file.
template <class T>
class Registered {
public:
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    static const std::map<std::string_view, const T*>& all() { return entries(); }

protected:
    Registered(std::string_view name, const T* entry) { entries()[name] = entry; }

private:
    static std::map<std::string_view, const T*>& entries() {
        static std::map<std::string_view, const T*> byName;
        return byName;
    }
};

}  // namespace tq
