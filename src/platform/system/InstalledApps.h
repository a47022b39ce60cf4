#pragma once

#include <string_view>

namespace tq {

/// Whether the desktop has a launcher for the application with this id ("org.example.app"). False when it cannot tell.
bool isAppInstalled(std::string_view id);

}  // namespace tq
