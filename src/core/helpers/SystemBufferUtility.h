#pragma once

#include <string>
#include <string_view>

/// The system clipboard.
namespace tq::SystemBufferUtility {

void WriteSystemBuffer(std::string_view str);

/// Empty when the clipboard holds no text.
std::string ReadSystemBuffer();

}  // namespace tq::SystemBufferUtility
