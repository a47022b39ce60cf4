#include "platform/render/RenderSystem.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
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

void paintAll(std::span<const VisibleRenderer> order, const Camera& camera, bool withDepth) {
    gl::Batcher& batcher = gl::batcher();
    batcher.begin(camera.viewProjection(), 0, coverOf(order, camera));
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
    for (Camera* camera : cameras)
        if (camera->isActiveAndEnabled())
            drawCamera(*camera);
    drawOverlays();

    statistics_ += gl::batcher().takeStatistics();
    statistics_.fullScreenPasses += gl::device().takeFullScreenPasses();
}

void RenderSystem::drawCamera(Camera& camera) {
    camera.onPreRender.emit();
    const std::vector<ImagePass*> passes = enabledPasses(camera);
    RenderTexturePtr picture = drawScene(camera, std::ranges::any_of(passes, readsPicture), halvingsFor(passes));
    camera.onPostRender.emit();
    runPasses(passes, std::move(picture), RenderTexturePtr(camera.targetTexture));
}

RenderTexturePtr RenderSystem::drawScene(const Camera& camera, bool needsTexture, int halvings) {
    const std::vector<VisibleRenderer> order = drawOrder(renderers_, camera);
    statistics_.renderers += static_cast<int>(order.size());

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
    if (camera.clears)
        device.clear(camera.backgroundColor, withDepth);
    paintAll(order, camera, withDepth);
    if (!buffered || (!picture && device.resolveSceneIntoWindow()))
        return picture;

    if (!picture)
        picture = RenderTexture::temporary(size);
    device.resolveScene(*picture);
    return picture;
}

void RenderSystem::drawOverlays() {
    const Vec2 screen = display().renderSize();
    constexpr float deepest = 1e4f;
    gl::device().bindTarget(nullptr);
    gl::Batcher& batcher = gl::batcher();
    for (const auto& overlay : overlays_) {
        batcher.begin(glm::orthoLH_NO(0.f, screen.x, 0.f, screen.y, -deepest, deepest));
        try {
            overlay(batcher);
        } catch (const std::exception& error) {
            writeLog(LogLevel::Escaped, error.what());
        }
        batcher.end();
    }
}

}  // namespace tq
