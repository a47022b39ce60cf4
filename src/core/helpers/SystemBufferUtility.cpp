/*
 * Passes text straight to and from the host's clipboard, and keeps no copy here.
 */
#include "core/helpers/SystemBufferUtility.h"

#include "platform/system/Host.h"

namespace tq::SystemBufferUtility {

void WriteSystemBuffer(std::string_view str) {
    host().setClipboard(std::string(str));
}

std::string ReadSystemBuffer() {
    return host().clipboard();
}

}  // namespace tq::SystemBufferUtility
