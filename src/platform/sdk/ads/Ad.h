#pragma once

#include "platform/render/Bitmap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/system/Worker.h"

#include <filesystem>
#include <map>

namespace tq {

struct AdRequest {
    std::vector<std::string> testDevices;
    std::map<std::string, std::string> extras;
};

/// What the two networks behind the provider are told of the player's consent.
struct AdMediation {
    bool firstHasConsent = false;
    bool secondRequiresConsent = false;
    std::string secondConsent;
    bool secondInTestMode = false;
};

/// The local ad provider. It serves one picture and uses no network, so what it is asked goes nowhere.
struct AdProvider : Service {
    struct Order {
        std::string unitId;
        AdRequest request;
        AdMediation mediation;
    };

    /// A PNG file: an asset's name, or an absolute path. Without one, every load fails as "no fill".
    std::string picture;
    AdMediation mediation;
    std::vector<Order> orders;  ///< Oldest first.
};

enum class AdFormat {
    Interstitial,  ///< Covers the screen and holds back the game's input. Each load serves one showing.
    Banner         ///< A strip along the lower edge.
};

/// Raised on the ad's own thread, and never once the ad is gone. Any may be empty.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
};

/// A place for ads, which can be loaded again and again. Use it from the main thread.
class Ad {
public:
    /// `owner` is the component that holds it.
    Ad(Component& owner, AdFormat format, std::string unitId, AdEvents events);

    void load(AdRequest request);
    bool isLoaded() const;

    /// Throws when nothing is loaded.
    void show();
    void hide();

private:
    void fetch(const std::filesystem::path& file);
    std::shared_ptr<const Bitmap> takePicture();
    void raise(const std::function<void()>& event);

    Component& owner_;
    const AdFormat format_;
    const std::string unitId_;
    const AdEvents events_;
    Ref<SceneObject> view_;

    mutable std::mutex mutex_;
    std::shared_ptr<const Bitmap> picture_;  ///< Under the mutex.
    Worker worker_;                          ///< Last, so that it ends before all that its jobs use.
};

}  // namespace tq
