#pragma once

#include "platform/scene/Component.h"

#include <atomic>

namespace tq {

class Ad;
class GameController;
struct AdRequest;

/// Shows an interstitial ad now and then, at the end of a flight on an editor level. On the controller's object.
class GMA : public Component {
public:
    float adDelay = 300;  ///< Real seconds between two ads.

    GMA();
    ~GMA() override;
    void fields(Fields& f) override;

    /// Once the record is there; it starts the first load.
    void init();

    /// Does nothing before the delay has passed, and never waits for a load.
    void ShowInterstitial();

    /// Whatever the delay. True when an ad was loaded; otherwise it starts a load if none is under way.
    bool ShowUsualInterstitial();
    void LoadUsualInterstitial();

    /// It also hands the player's consent to the networks.
    AdRequest CreateAdRequest() const;
    void LogTimeShowedAd();

    /// The banner stays hidden until it is made visible.
    void LoadBanner();
    void SetBannerVisibility(bool visible);

private:
    void InitUsualInterstitial();
    void onDestroy() override;

    // On the ad's thread. They touch the two flags, and leave all else but analytics to the main thread.
    void HandleUsualInterstitialLoaded();
    void HandleUsualInterstitialFailedToLoad(const std::string& message);
    void HandleUsualInterstitialOpened();
    void HandleInterstitialAdClosed();
    void postDebugToast(std::string message) const;

    std::string adUnitInterstitialId_;
    std::string smartTestDeviceID_;
    float timeSinceLastAdShowed_ = 0;  ///< The real time at which it was shown.

    GameController* controller_ = nullptr;  ///< Not a `Ref`, which only the main thread may read.
    std::function<void(std::function<void(GMA&)>)> onMainThread_;
    std::atomic<bool> showedLoadedUsualInterstitial_ = false;
    std::atomic<bool> failedToLoadUsualInterstitial_ = false;
    std::unique_ptr<Ad> interstitial_;
    std::unique_ptr<Ad> banner_;
};

}  // namespace tq
