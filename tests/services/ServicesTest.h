/*
 * Adds to MenuTest the lookups that tests of services share: live and saved settings, the controls
 * on screen, the toast, and the closing of an overlay. The two views of the settings are separate,
 * so a test can tell a change in the running game from one that has reached the disk.
 */
#pragma once

#include "core/L.h"
#include "core/hud/Toast.h"
#include "platform/base/EnumNames.h"
#include "platform/sdk/Overlay.h"
#include "platform/ui/controls/Selectable.h"
#include "support/MenuTest.h"

namespace tq {

class ServicesTest : public MenuTest {
protected:
    static constexpr Device allDevices[] = {Device::Mouse, Device::Keyboard, Device::Gamepad, Device::Touch};
    static constexpr Language allLanguages[] = {Language::EN, Language::RU,           Language::FR,     Language::DE,
                                                Language::JA, Language::CHsimplified, Language::ESspain};

    static Global& record() { return game().global; }
    // Loads anew on each call, so changes made through record() show up here only after the game
    // has saved them.
    static Global saved() { return Global::Load(false).value(); }
    static bool overlayIsUp() { return scene().find<Overlay>() != nullptr; }
    // Asks only whether a selectable of this name is found; whether it can be used at the moment
    // is not checked.
    static bool offers(std::string_view name) {
        return std::ranges::any_of(scene().findAll<Selectable>(),
                                   [&](const Selectable* candidate) { return candidate->object().name == name; });
    }

    /// The toast, which is cleared for the next look.
    static std::string takeToast() {
        // The text has to be taken before Hide clears the toast.
        std::string text = Toast::currentText();
        Toast::Hide(false);
        return text;
    }

    /// Long enough for any chain of requests.
    void awaitAnswers() { runFrames(10); }
    std::string analytics() const { return files::read(folder.path() / "analytics.jsonl"); }

    /// Closes a provider's screen in the device's own way.
    void closeOverlay() {
        if (device == Device::Mouse || device == Device::Touch)
            press("CloseButton");
        else
            goBack();
    }
};

}  // namespace tq
