/*
 * Keeps one interstitial loaded ahead of time and shows it when enough real time has passed since
 * the last. `init` creates it and starts the first load; closing an ad starts the next one. A
 * failed load is only noted, and the next attempt to show an ad retries it. The ad's events arrive
 * on its own thread, so work that needs the game's state is posted to the main thread. A banner
 * can be loaded and shown apart from all this.
 */
#include "services/ads/GMA.h"

#include "core/GameController.h"
#include "core/config/GameConfig.h"
#include "core/hud/Toast.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/sdk/ads/Ad.h"
#include "platform/system/MainThread.h"

namespace tq {
namespace {

/// So much of the delay counts as passed at the start.
constexpr float headStart = 0.7f;
constexpr float debugToastSeconds = 10;
constexpr std::string_view analyticsEvent = "Interstitial";

}  // namespace

REGISTER_COMPONENT(GMA);

GMA::GMA() = default;
GMA::~GMA() = default;

void GMA::fields(Fields& f) {
    FIELDS(f, adDelay);
}

void GMA::init() {
    // A second call must not replace the ad or restart the delay.
    if (interstitial_)
        return;
    controller_ = &game();
    // The action is queued with a reference to this component, which is tested only once the
    // action runs on the main thread. If the component is gone by then, the action is dropped.
    onMainThread_ = [mainThread = MainThread(), self = Ref(this)](std::function<void(GMA&)> action) {
        mainThread.post([self, action = std::move(action)] {
            if (self)
                action(*self);
        });
    };
    // The ids must be there before the ad is created, since its constructor and the first request
    // use them.
    adUnitInterstitialId_ = GameConfig::value("adUnitInterstitialId");
    smartTestDeviceID_ = GameConfig::value("adTestDeviceId");
    service<AdProvider>().picture = GameConfig::value(game().IsPC ? "adPictureDesktop" : "adPictureMobile");
    InitUsualInterstitial();
}

// Ends the ads' threads while the controller is still there.
void GMA::onDestroy() {
    interstitial_.reset();
    banner_.reset();
}

void GMA::InitUsualInterstitial() {
    interstitial_ = std::make_unique<Ad>(
        *this, AdFormat::Interstitial, adUnitInterstitialId_,
        AdEvents{.loaded = [this] { HandleUsualInterstitialLoaded(); },
                 .failedToLoad = [this](const std::string& message) { HandleUsualInterstitialFailedToLoad(message); },
                 .opening = [this] { HandleUsualInterstitialOpened(); },
                 .closed = [this] { HandleInterstitialAdClosed(); }});
    // With a delay of 300 this is -210, so the first ad may come when the real time reads 90.
    timeSinceLastAdShowed_ = -headStart * adDelay;
    LoadUsualInterstitial();
}

// Reads the consent afresh for each request, so a changed answer counts from the next load.
// Without consent the request itself also carries the `npa` extra.
AdRequest GMA::CreateAdRequest() const {
    const bool consent = game().global.consentPersonalizedAds;
    AdMediation& mediation = service<AdProvider>().mediation;
    mediation.firstHasConsent = consent;
    mediation.secondRequiresConsent = true;
    mediation.secondConsent = consent ? "1" : "0";
    logInfo("The second ad network is in test mode: {}", mediation.secondInTestMode);

    AdRequest request{.testDevices = {smartTestDeviceID_}};
    if (!consent)
        request.extras["npa"] = "1";
    return request;
}

void GMA::LoadUsualInterstitial() {
    // A load is now under way, so `ShowUsualInterstitial` must not take the ad shown earlier as a
    // reason to start another.
    showedLoadedUsualInterstitial_ = false;
    interstitial_->load(CreateAdRequest());
}

void GMA::ShowInterstitial() {
    if (Time::realTime() - timeSinceLastAdShowed_ >= adDelay)
        ShowUsualInterstitial();
}

// Needs `init` first, which creates the interstitial.
bool GMA::ShowUsualInterstitial() {
    if (!interstitial_->isLoaded()) {
        // Not loaded can mean that the load failed, that the ad was used up, or that a load is
        // still running. Only the first two start a new one. The exchange clears the failure as it
        // reads it, so one failure leads to one retry.
        if (failedToLoadUsualInterstitial_.exchange(false) || showedLoadedUsualInterstitial_)
            LoadUsualInterstitial();
        return false;
    }
    try {
        interstitial_->show();
        game().gaLogEvent(analyticsEvent, "Show loaded", "", 1);
        showedLoadedUsualInterstitial_ = true;
        // Reached only when showing did not throw, so an ad that failed to show does not restart
        // the delay.
        LogTimeShowedAd();
    } catch (const std::exception& error) {
        logError("Exception while showing interstitial, e = {}", error.what());
        game().gaLogEvent(analyticsEvent, "Exception while showing interstitial", error.what(), 1);
        LoadUsualInterstitial();
    }
    return true;
}

void GMA::LogTimeShowedAd() {
    timeSinceLastAdShowed_ = Time::realTime();
}

void GMA::HandleUsualInterstitialLoaded() {
    showedLoadedUsualInterstitial_ = false;
    failedToLoadUsualInterstitial_ = false;
    postDebugToast("HandleUsualInterstitialLoaded args");
}

// Sets the flag and starts no load, so without a connection there is no loop of failing requests.
void GMA::HandleUsualInterstitialFailedToLoad(const std::string& message) {
    failedToLoadUsualInterstitial_ = true;
    postDebugToast("Interstitial Failed to load: " + message);
    controller_->gaLogEvent(analyticsEvent, "FailedLoading", message, 1);
}

void GMA::HandleUsualInterstitialOpened() {
    postDebugToast("HandleUsualInterstitialOpened");
}

// The load reads the player's record, so it goes to the main thread.
void GMA::HandleInterstitialAdClosed() {
    onMainThread_(&GMA::LoadUsualInterstitial);
}

void GMA::postDebugToast(std::string message) const {
    onMainThread_(
        [message = std::move(message)](GMA&) { Toast::ShowAppendInDebug(message, debugToastSeconds, false); });
}

void GMA::LoadBanner() {
    // Hides a banner left from an earlier call; on the first call there is none and this does
    // nothing. Later calls load into the same banner object.
    SetBannerVisibility(false);
    const auto hideAgain = [this] { onMainThread_([](GMA& ads) { ads.SetBannerVisibility(false); }); };
    if (!banner_)
        banner_ = std::make_unique<Ad>(*this, AdFormat::Banner, GameConfig::value("adUnitBannerId"),
                                       AdEvents{.closed = hideAgain});
    banner_->load(CreateAdRequest());
}

void GMA::SetBannerVisibility(bool visible) {
    if (!banner_)
        return;
    // Asking for a banner that is not loaded yet hides it, and the wish is not remembered: the
    // caller must ask again after the load.
    if (visible && banner_->isLoaded())
        banner_->show();
    else
        banner_->hide();
}

}  // namespace tq
