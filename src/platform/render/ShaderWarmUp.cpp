#include "platform/render/ShaderWarmUp.h"

#include "platform/base/Log.h"
#include "platform/render/gl/Device.h"
#include "platform/system/Files.h"

#include <GLES3/gl3.h>

namespace tq::shaderWarmUp {
namespace {

/// Holds the renderer and the version of the game that were warmed up last.
constexpr auto markerName = "warmed-up";

std::string text(GLenum name) {
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return value ? value : "";
}

bool wasWarmedUp(const std::filesystem::path& marker, std::string_view stamp) {
    try {
        return files::read(marker) == stamp;
    } catch (const std::exception&) {
        return false;  // Never warmed up here, or unreadable: either way once more
    }
}

}  // namespace

bool isHelper(int argc, const char* const* argv) {
    return argc == 2 && argv[1] == argument;
}

std::unique_ptr<HelperProcess> start() {
    const std::string renderer = text(GL_RENDERER);
    if (!gl::Device::rendersOnTheProcessor())
        return nullptr;
    const std::filesystem::path marker = files::gameFolder() / markerName;
    std::string stamp = fmt::format("{}\n{}\n{}\n", renderer, text(GL_VERSION), TQ_VERSION);
    if (wasWarmedUp(marker, stamp))
        return nullptr;

    auto helper = std::make_unique<HelperProcess>(std::vector{std::string(argument)}, [marker, stamp](bool succeeded) {
        if (!succeeded)
            return;  // The next run tries again.
        try {
            files::write(marker, stamp, files::WaitForDisk::No);
        } catch (const std::exception& error) {
            logWarning("{}", error.what());
        }
    });
    return helper->hasStarted() ? std::move(helper) : nullptr;
}

}  // namespace tq::shaderWarmUp
