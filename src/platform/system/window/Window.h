#pragma once

#include "platform/base/Math.h"

#include <functional>
#include <memory>
#include <optional>

struct SDL_Window;

namespace tq {

class Display;
struct Bitmap;

/// The desktop's window with its OpenGL ES 3.0 context. Throws when there is no display or no such context.
class Window {
public:
    /// `size` is what it has whenever it is not full screen. `whileOpening` runs once the desktop is reached, before
    /// the window and its context are made, which take most of the time. Reaching the desktop may fork the process
    /// (the D-Bus library starts a session bus where there is none), so no other thread should be at work before.
    Window(IVec2 size, bool fullScreen, const std::function<void()>& whileOpening = {});

    void setIcon(const Bitmap& icon);

    /// Carries out what the display asks for, and tells it the sizes.
    void follow(Display& display);

    /// Turns text input and its input method on for a field, or off.
    void setTextField(const std::optional<Rect>& field, const Display& display);

    /// From the desktop's coordinates inside the window.
    Vec2 toScreenPoint(IVec2 windowPoint, const Display& display) const;

    bool isMinimized() const;
    bool waitsForVSync() const;
    void present();

private:
    struct Library {
        Library();
        ~Library();
    };

    IVec2 size() const;
    void followOrientation(const Display& display);

    Library library_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool fullScreen_;
    int vSyncCount_ = -1;
    bool turnRequested_ = false;
    std::optional<Rect> textField_;
};

}  // namespace tq
