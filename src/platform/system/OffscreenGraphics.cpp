#include "platform/system/OffscreenGraphics.h"

#include "platform/base/Error.h"
#include "platform/render/gl/Commands.h"
#include "platform/system/Display.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdlib>

namespace tq {
namespace {

void require(bool succeeded) {
    if (!succeeded)
        fail("no offscreen OpenGL ES 3.0 context is available (EGL error {:#x})", eglGetError());
}

class OffscreenContext {
public:
    OffscreenContext() {
        // Offscreen runs come many at a time, so each keeps the software renderer from taking every core.
        ::setenv("LP_NUM_THREADS", "2", 0);
        display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        require(eglInitialize(display_, nullptr, nullptr));

        // The smallest comes first: eight bits a channel, as in a window. Asking for channels would put the deepest
        // first. Depth as the game's window has it, where it can.
        EGLint count = 0;
        for (const EGLint depthBits : {24, 0}) {
            // clang-format off
            const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                     EGL_BUFFER_SIZE, 24, EGL_DEPTH_SIZE, depthBits, EGL_NONE};
            // clang-format on
            require(eglChooseConfig(display_, wanted, &config_, 1, &count));
            if (count == 1)
                break;
        }
        require(count == 1);

        constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
        require(context_ != EGL_NO_CONTEXT);
    }

    void resize(IVec2 size) {
        if (size == size_)
            return;
        const EGLint attributes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        EGLSurface surface = eglCreatePbufferSurface(display_, config_, attributes);
        require(surface != EGL_NO_SURFACE && eglMakeCurrent(display_, surface, surface, context_));
        if (surface_ != EGL_NO_SURFACE)
            eglDestroySurface(display_, surface_);
        surface_ = surface;
        size_ = size;
    }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    IVec2 size_;
};

}  // namespace

void useOffscreenGraphics() {
    static OffscreenContext context;
    context.resize(display().drawableSize());
    display().setHasGraphics();
}

void finishDrawing() {
    if (Engine::exists())
        gl::commands().sendNow();
    glFinish();
}

}  // namespace tq
