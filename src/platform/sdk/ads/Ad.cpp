/*
 * Loads a picture on a worker thread and shows it from the main thread, in an overlay or a banner.
 * `load` records the order and posts `fetch`, which leaves the decoded picture under the mutex for
 * `show` to take. The events of a view are posted to the same worker, so that handlers run there
 * too.
 */
#include "platform/sdk/ads/Ad.h"

#include "platform/base/Assets.h"
#include "platform/scene/Template.h"
#include "platform/sdk/Overlay.h"
#include "platform/sdk/Texts.h"
#include "platform/system/Files.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace tq {

Ad::Ad(Component& owner, AdFormat format, std::string unitId, AdEvents events)
    : owner_(owner), format_(format), unitId_(std::move(unitId)), events_(std::move(events)) {}

void Ad::load(AdRequest request) {
    auto& provider = service<AdProvider>();
    provider.orders.push_back({unitId_, std::move(request), provider.mediation});
    std::filesystem::path file = provider.picture;
    // A name that is no asset is kept as it stands and read as a path.
    if (!file.empty())
        file = assets::find(provider.picture).value_or(file);
    // The job has its own copy of the path, since the provider's picture may change before the
    // worker gets to it.
    worker_.post([this, file] { fetch(file); });
}

void Ad::fetch(const std::filesystem::path& file) {
    try {
        if (file.empty())
            fail("no fill");
        // Decoded before the lock is taken, so that `isLoaded` does not wait for the file.
        auto picture = std::make_shared<const Bitmap>(decodePng(files::read(file)));
        const std::scoped_lock lock(mutex_);
        picture_ = std::move(picture);
    } catch (const std::exception& error) {
        if (events_.failedToLoad)
            events_.failedToLoad(error.what());
        return;
    }
    // The lock ended with the block above, so the handler runs without it.
    if (events_.loaded)
        events_.loaded();
}

bool Ad::isLoaded() const {
    const std::scoped_lock lock(mutex_);
    return picture_ != nullptr;
}

std::shared_ptr<const Bitmap> Ad::takePicture() {
    const std::scoped_lock lock(mutex_);
    if (!picture_)
        fail("no ad is loaded");
    // An interstitial gives its picture away and needs another load; a banner keeps it.
    return format_ == AdFormat::Interstitial ? std::exchange(picture_, nullptr) : picture_;
}

void Ad::show() {
    // Taken before `hide`, so that a throw for want of a picture leaves the present view up.
    const auto texture = std::make_shared<Texture>(*takePicture());
    hide();
    const auto closed = [this] { raise(events_.closed); };
    if (format_ == AdFormat::Interstitial) {
        Overlay& overlay = Overlay::open("sdk/interstitial");
        overlay.onClosed.connect(owner_, closed);
        view_ = overlay.object();
    } else {
        view_ = Template("sdk/banner").instantiate();
        view_->findInChildren<Button>()->onClick.connect(owner_, closed);
    }
    view_->findInChildren<Picture>()->texture = texture;
    view_->findInChildren<Text>()->setText(sdk::text("advertisement"));
    raise(events_.opening);
}

void Ad::hide() {
    if (view_)
        std::exchange(view_, nullptr)->destroy();
}

void Ad::raise(const std::function<void()>& event) {
    // Calling an empty function would throw on the worker.
    if (event)
        worker_.post(event);
}

}  // namespace tq
