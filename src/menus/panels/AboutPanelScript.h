/*
 * Declares the panel of credits and links, whose buttons lead through OpenURL or to the clipboard.
 */
#pragma once

#include "core/config/GameConfig.h"
#include "platform/scene/Component.h"

namespace tq {

class Button;
class Text;

/// Credits and links.
class AboutPanelScript : public Component {
public:
    // These defaults are read whenever a panel is constructed, so the configuration must be
    // available by then. The two hosts double as the captions of their buttons.
    std::string bruvaneButtonString = GameConfig::value("coAuthorHost");
    std::string tarnwikButtonString = GameConfig::value("studioHost");
    std::string moreOurGamesButtonString = GameConfig::value("moreGamesLink");

    Ref<Text> createdByText, tarnwikText, withHelpOfText, bruvaneText, MonetizeVideoText;
    Ref<Text> musicAudioText;  ///< Optional.
    Ref<Button> tarnwikButton, bruvaneButton, moreOurGamesButton, PrivacyPolicyButton, CopyToClipboardButton;

    void setStrings() const;

    /// Takes the key of one of the panel's links, or an address.
    void OpenURL(const std::string& buttonStr) const;
    static void OpenPrivacyPolicyLink();
    static void CopyAudioMusicToClipboardButtonTouched();

    void fields(Fields& f) override;

private:
    void start() override;
    // Turns a key into its address, and returns anything else as it is.
    std::string addressOf(const std::string& key) const;
};

}  // namespace tq
