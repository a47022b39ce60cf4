/*
 * Opens an SDL window with an OpenGL ES 3.0 context and keeps it in step with a `Display`.
 * `Library` starts SDL and shuts it down, and has to exist before a window is made. `follow`
 * carries full screen, vertical sync, cursor and orientation from the display to the window, then
 * reports the drawable size and the monitors back. Window points and render pixels may differ in
 * scale and in the direction of y, so mouse positions and the text field are converted here.
 */
#include "platform/system/window/Window.h"

#include "platform/base/Error.h"
#include "platform/render/Bitmap.h"
#include "platform/system/Display.h"

#include <SDL.h>

namespace tq {
namespace {

constexpr int shortestSide = 320;

/// SDL falls back on these when it finds no desktop, which would leave the player with nothing to see.
bool hasInvisibleFallbackDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is a deliberate choice and is accepted.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

SDL_Window* createWindow(IVec2 size, bool fullScreen) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullScreen ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0U);
    SDL_Window* window = nullptr;
    // Multisampled cameras draw into targets of their own. With one sample, one that has depth draws straight into
    // the window where it can; otherwise into a target of its own too.
    for (const int depthBits : {24, 0}) {
        // The depth is a minimum, and creation can fail for want of it; the second round asks for
        // none.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        window = SDL_CreateWindow("TidalQuell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        if (window)
            break;
    }
    if (!window)
        fail("cannot open a window for OpenGL ES 3.0: {}", SDL_GetError());
    // A window requested below the limit keeps its own side as the minimum: 200x400 gives 200x320.
    SDL_SetWindowMinimumSize(window, std::min(size.x, shortestSide), std::min(size.y, shortestSide));
    return window;
}

std::vector<IVec2> displaySizes(int first) {
    std::vector<IVec2> sizes;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index)
        if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(index, &mode) == 0)
            sizes.emplace(index == first ? sizes.begin() : sizes.end(), mode.w, mode.h);
    return sizes;
}

}  // namespace

Window::Library::Library() {
    // Hints are set before SDL starts, since some are read only then.
    SDL_SetHint(SDL_HINT_APP_NAME, "TidalQuell");
    // Without this and the next hint SDL would imitate a mouse for each touch or a touch for the
    // mouse, and one press could arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Buttons are told apart by their place on the pad, not by the letter printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display: {}", SDL_GetError());
    if (hasInvisibleFallbackDriver()) {
        // The destructor does not run when a constructor throws, so SDL is shut down by hand.
        SDL_Quit();
        fail("no display: neither an X11 nor a Wayland desktop was found");
    }
    // Without gamepad support the game still plays by keys.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(IVec2 size, bool fullScreen, const std::function<void()>& whileOpening)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext), fullScreen_(fullScreen) {
    if (whileOpening)
        whileOpening();
    window_.reset(createWindow(size, fullScreen));
    // This also makes the context current on the calling thread.
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        fail("the graphics driver has no OpenGL ES 3.0: {}", SDL_GetError());
    // An input method would swallow the steering keys.
    SDL_StopTextInput();
}

void Window::setIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.size.x, icon.size.y, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
        return;
    // The bitmap's rows run from the bottom up and SDL's from the top down: at 32 rows, surface
    // row 0 takes bitmap row 31. The pitch is in bytes and may include padding, hence the division
    // by 4 for 32-bit pixels.
    for (int row = 0; row < icon.size.y; ++row)
        std::copy_n(icon.pixels.begin() + (icon.size.y - 1 - row) * icon.size.x, icon.size.x,
                    static_cast<std::uint32_t*>(surface->pixels) + row * surface->pitch / 4);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::follow(Display& display) {
    // `exchange` stores the new setting and returns the old, so SDL is called only on a change.
    // Full screen comes first because the orientation and the drawable size below depend on it.
    if (std::exchange(fullScreen_, display.fullScreen) != display.fullScreen)
        SDL_SetWindowFullscreen(window_.get(), fullScreen_ ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0U);
    if (std::exchange(vSyncCount_, display.vSyncCount) != display.vSyncCount)
        SDL_GL_SetSwapInterval(vSyncCount_);
    SDL_ShowCursor(display.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    followOrientation(display);

    IVec2 drawable;
    // In pixels, which can outnumber the window's points on a dense screen.
    SDL_GL_GetDrawableSize(window_.get(), &drawable.x, &drawable.y);
    display.setDrawableSize(drawable);
    display.setDisplays(displaySizes(SDL_GetWindowDisplayIndex(window_.get())));
}

void Window::followOrientation(const Display& display) {
    // Once only: a tiling desktop may refuse.
    const bool wanted = display.needsTurning() && !fullScreen_;
    // Asks only when the wish turns from false to true. Once it is false again, the next wish may
    // ask anew.
    if (std::exchange(turnRequested_, wanted) || !wanted)
        return;
    Vec2 turned(size().y, size().x);
    // Shrinks the turned window to the usable part of the desktop and never enlarges it. 1280x720
    // turns into 720x1280; with 1920x1040 usable the factor is 0.8125, which gives 585x1040. If
    // the bounds are unknown, the size stays unscaled.
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &room) == 0)
        turned *= std::min({1.f, float(room.w) / turned.x, float(room.h) / turned.y});
    SDL_SetWindowSize(window_.get(), roundToInt(turned.x), roundToInt(turned.y));
}

void Window::setTextField(const std::optional<Rect>& field, const Display& display) {
    // An unchanged field returns here, so text input is not restarted on every call.
    if (std::exchange(textField_, field) == field)
        return;
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    const Vec2 scale = Vec2(size()) / Vec2(display.renderSize());
    // The top edge is measured down from the display's height. With height 1080, a field up to 990
    // and a scale of 2/3, it lies at 60.
    const IVec2 topLeft = Vec2(field->min.x, float(display.height()) - field->max.y) * scale;
    const IVec2 extent = field->size() * scale;
    SDL_Rect place{topLeft.x, topLeft.y, extent.x, extent.y};
    // The place is set before text input starts, so that an input method can put its candidates
    // beside the field.
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

Vec2 Window::toScreenPoint(IVec2 windowPoint, const Display& display) const {
    // Aims at the middle of the point, so that points inside the window stay clear of both edges.
    // In a window 100 wide, point 99 is share 0.995, or 199 of 200 render pixels.
    const Vec2 share = (Vec2(windowPoint) + 0.5f) / Vec2(size());
    return Vec2(share.x, 1 - share.y) * Vec2(display.renderSize());
}

bool Window::isMinimized() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::waitsForVSync() const {
    // Asks SDL for the interval in effect, which may differ from the one requested. Negative
    // intervals, used for adaptive sync, count as waiting too.
    return !isMinimized() && SDL_GL_GetSwapInterval() != 0;
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

IVec2 Window::size() const {
    IVec2 points;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    // At least 1 a side, because `toScreenPoint` and `followOrientation` divide by it.
    return glm::max(points, IVec2(1));
}

}  // namespace tq
