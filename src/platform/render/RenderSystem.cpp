#include "platform/render/RenderSystem.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Fingerprint.h"
#include "platform/render/ImagePass.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/Batcher.h"
#include "platform/system/Display.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tq {
namespace {

std::vector<ImagePass*> enabledPasses(const Camera& camera) {
    std::vector<ImagePass*> passes = camera.object().findAll<ImagePass>();
    std::erase_if(passes, [](const ImagePass* pass) { return !pass->isActiveAndEnabled(); });
    return passes;
}

bool readsPicture(const ImagePass* pass) {
    return !pass->paintsOver();
}

/// Takes `picture` through the passes to `output`, which is null for the screen. `picture` is null where it was drawn
/// straight into `output`, which only passes that paint over it allow.
void runPasses(std::span<ImagePass* const> passes, RenderTexturePtr picture, const RenderTexturePtr& output) {
    for (ImagePass* pass : passes) {
        if (!readsPicture(pass)) {
            pass->guarded([&] { pass->paintOver(picture ? picture.get() : output.get()); });
            continue;
        }
        const bool straightOut = pass == passes.back() && picture != output;
        RenderTexturePtr result = straightOut ? output : RenderTexture::temporary(picture->size());
        pass->guarded([&] { pass->onRenderImage(*picture, result.get()); });
        picture = std::move(result);
    }
    if (picture != output)
        blit(*picture, output.get());
}

void paintAll(std::span<const VisibleRenderer> order, const Camera& camera, bool withDepth, bool smoothsEdges) {
    gl::Batcher& batcher = gl::batcher();
    batcher.begin(camera.viewProjection(), 0, coverOf(order, camera));
    if (smoothsEdges)
        batcher.smoothEdges();
    for (int rank = 0; const VisibleRenderer& next : order) {
        batcher.setRank(next.whole ? gl::Batcher::drawnWhole : rank);
        ++rank;
        if (withDepth)
            batcher.setDepthUse(next.solid ? gl::DepthUse::TestAndWrite
                                           : (next.hiddenBySolids ? gl::DepthUse::Test : gl::DepthUse::None));
        next.renderer->guarded([&] { next.renderer->draw(batcher); });
    }
    batcher.end();
}

Mat4 overlayViewOf(const Rect& view) {
    constexpr float deepest = 1e4f;
    return glm::orthoLH_NO(view.min.x, view.max.x, view.min.y, view.max.y, -deepest, deepest);
}

}  // namespace

DrawStatistics& DrawStatistics::operator+=(const DrawStatistics& more) {
    renderers += more.renderers;
    drawCalls += more.drawCalls;
    triangles += more.triangles;
    vertices += more.vertices;
    fullScreenPasses += more.fullScreenPasses;
    pixels += more.pixels;
    return *this;
}

void RenderSystem::add(Renderer& renderer) {
    renderer.listIndex_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void RenderSystem::remove(Renderer& renderer) {
    const std::size_t index = renderer.listIndex_;
    if (index >= renderers_.size() || renderers_[index] != &renderer)
        return;
    renderers_[index] = renderers_.back();
    renderers_[index]->listIndex_ = index;
    renderers_.pop_back();
}

void RenderSystem::run(Phase phase) {
    if (phase == Phase::Effects)
        for (TrailRenderer* trail : trails_)
            trail->advance();
    if (phase == Phase::Draw && display().drawsThisFrame())
        drawFrame();
}

Bitmap RenderSystem::captureFrame() {
    if (!display().hasGraphics())
        fail("there is no graphics context to draw with");
    drawFrame();
    return gl::device().readPixels(nullptr);
}

int RenderSystem::samplesDrawnFor(int wanted) {
    return display().hasGraphics() ? gl::device().samplesFor(wanted) : wanted;
}

void RenderSystem::drawFrame() {
    statistics_ = {};
    if (std::ranges::none_of(cameras_, [](const Camera* camera) { return camera->clears && !camera->targetTexture; })) {
        gl::device().bindTarget(nullptr);
        gl::device().clear(Color::black(), false);
    }

    // A handler may switch cameras on and off.
    std::vector<Camera*> cameras = cameras_;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    keeping_ = std::ranges::any_of(cameras, [](const Camera* camera) {
        return camera->isActiveAndEnabled() && std::ranges::any_of(enabledPasses(*camera), &ImagePass::mostlyStill);
    });
    for (Camera* camera : cameras)
        if (camera->isActiveAndEnabled())
            drawCamera(*camera);
    drawOverlays();

    statistics_ += gl::batcher().takeStatistics();
    statistics_.fullScreenPasses += gl::device().takeFullScreenPasses();
}

// Behind a menu the scene stands still, and drawing and blurring it again would give the same picture. So while a pass
// says that it mostly does, a camera that would draw what it drew in the frame before shows the last result of its
// passes again, or, drawing into a texture of its own, leaves that as it is.
void RenderSystem::drawCamera(Camera& camera) {
    camera.onPreRender.emit();
    const std::vector<ImagePass*> passes = enabledPasses(camera);
    const int halvings = halvingsFor(passes);
    const std::vector<VisibleRenderer> order = drawOrder(renderers_, camera);
    statistics_.renderers += static_cast<int>(order.size());

    const std::optional<std::uint64_t> fingerprint =
        keeping_ ? fingerprintOf(camera, passes, order, halvings) : std::nullopt;
    const std::uint64_t before = std::exchange(camera.drawn_, fingerprint.value_or(0));
    const bool same = fingerprint && *fingerprint == before;

    if (passes.empty()) {
        if (same && camera.targetTexture->revision() == camera.drawnRevision_)
            return camera.onPostRender.emit();
        drawScene(camera, order, false, halvings);
        camera.onPostRender.emit();
        camera.drawnRevision_ = camera.targetTexture ? camera.targetTexture->revision() : 0;
        return;
    }

    // Stretched as the pass did: a copy at the full size would make a software renderer compile code of its own for
    // 30 to 60 ms in each run, to turn the window's pixels into a texture's and back.
    if (const Texture* result = same ? passes.back()->lastResult() : nullptr) {
        camera.onPostRender.emit();
        return blit(*result, camera.targetTexture.get());
    }
    RenderTexturePtr picture = drawScene(camera, order, std::ranges::any_of(passes, readsPicture), halvings);
    camera.onPostRender.emit();
    runPasses(passes, std::move(picture), RenderTexturePtr(camera.targetTexture));
}

std::optional<std::uint64_t> RenderSystem::fingerprintOf(Camera& camera, std::span<ImagePass* const> passes,
                                                         std::span<const VisibleRenderer> order, int halvings) const {
    if (!camera.clears || (passes.empty() && !camera.targetTexture))
        return std::nullopt;
    Fingerprint fingerprint;
    for (const ImagePass* pass : passes)
        if (!pass->fingerprint(fingerprint))
            return std::nullopt;
    fingerprint.add(camera.viewProjection());
    fingerprint.add(camera.pixelSize());
    fingerprint.add(camera.backgroundColor);
    fingerprint.add(camera.allowAntialiasing);
    fingerprint.add(camera.targetTexture ? camera.targetTexture->size() : IVec2());
    fingerprint.add(halvings);
    fingerprint.add(display().drawableSize());
    fingerprint.add(display().renderSize());
    fingerprint.add(display().antialiasing);
    // While the view or the passes change, as the camera travels to another menu or the blur fades in, so does the
    // picture, and painting it twice would only cost time.
    if (const std::uint64_t settings = fingerprint.value(); std::exchange(camera.drawnSettings_, settings) != settings)
        return settings;
    for (const VisibleRenderer& next : order) {
        fingerprint.add(std::array{next.solid, next.hiddenBySolids, next.whole});
        next.renderer->guarded([&] { next.renderer->draw(fingerprint); });
    }
    return fingerprint.value();
}

RenderTexturePtr RenderSystem::drawScene(const Camera& camera, std::span<const VisibleRenderer> order,
                                         bool needsTexture, int halvings) {
    const bool halved = halvings > 0 && needsTexture && !camera.targetTexture;
    const IVec2 size = halved ? glm::max(camera.pixelSize() >> halvings, 1) : camera.pixelSize();
    const bool withDepth = camera.clears && std::ranges::any_of(order, &VisibleRenderer::solid);
    gl::Device& device = gl::device();
    const int samples = camera.clears && camera.allowAntialiasing ? device.samplesFor(display().antialiasing) : 0;
    const bool stretched = camera.clears && size != display().drawableSize();

    RenderTexturePtr picture = camera.targetTexture;
    if (!picture && (needsTexture || stretched))
        picture = RenderTexture::temporary(size);
    // Drawing straight into the picture or the window spares a copy of the whole picture: 2 ms a frame on four cores.
    const bool buffered = samples > 0 || (withDepth && !picture && !device.windowHasDepth());

    buffered ? device.bindSceneBuffer(size, samples) : device.bindTarget(picture.get(), withDepth);
    // Clearing the colour took the renderer's threads a twentieth of a frame of the dark world.
    const bool filled =
        std::ranges::any_of(order, [&](const VisibleRenderer& next) { return next.renderer->fillsView(camera); });
    if (camera.clears)
        device.clear(filled ? std::nullopt : std::optional(camera.backgroundColor), withDepth);
    paintAll(order, camera, withDepth,
             camera.clears && camera.allowAntialiasing && smoothsEdgesFor(display().antialiasing));
    if (!buffered || (!picture && device.resolveSceneIntoWindow()))
        return picture;

    if (!picture)
        picture = RenderTexture::temporary(size);
    device.resolveScene(*picture);
    return picture;
}

void RenderSystem::drawOverlays() {
    overlayView_ = overlayViewOf({Vec2(0), display().renderSize()});
    gl::device().bindTarget(nullptr);
    gl::Batcher& batcher = gl::batcher();
    for (const auto& overlay : overlays_) {
        batcher.begin(overlayView_);
        try {
            overlay(batcher);
        } catch (const std::exception& error) {
            writeLog(LogLevel::Escaped, error.what());
        }
        batcher.end();
    }
}

void RenderSystem::paintInto(RenderTexture& target, const Rect& view, const std::function<void(Painter&)>& paint) {
    gl::Batcher& batcher = gl::batcher();
    batcher.end();
    gl::device().bindTarget(&target);
    gl::device().clearToTransparent();
    batcher.begin(overlayViewOf(view));
    paint(batcher);
    batcher.end();
    gl::device().bindTarget(nullptr);
    batcher.begin(overlayView_);
}

}  // namespace tq
