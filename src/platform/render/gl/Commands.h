#pragma once

#include "platform/scene/Engine.h"

#include <functional>
#include <vector>

namespace tq::gl {

/// What a frame asks of the graphics library, held back until the frame has been prepared. A software renderer fills
/// a frame's pixels on threads of its own, and the frame can only be shown once they are filled. So the commands of
/// one frame go out once the game has prepared the next, and the game prepares each frame while the pixels of the
/// one before are being filled. What the commands read, they take with them: a frame is prepared before its commands
/// go out.
///
/// Making and compiling what the library names (textures, buffers, programs) is done at once: it does not depend on
/// what is bound, and later commands name what they use.
class Commands : public Service {
public:
    ~Commands() override;

    /// To run once what was asked before it has gone out; at once while the commands go out.
    void later(std::function<void()> command);

    /// To run ahead of all that the frame has asked so far: for what no command before it can tell, such as the
    /// storage of a new texture, or pixels written into a texture, which the triangles of the frame may show wherever
    /// they are. A texture must not change while a draw that reads it is being filled, and the driver would wait for
    /// that draw.
    void early(std::function<void()> command);

    /// Sends what is held back, for what must read the library's state or a result of what is drawn. As the frame
    /// that is being prepared draws over the one before, that one is shown first.
    void sendNow();

    /// At the end of a frame, which `drew` unless it had nothing to show: shows the frame before, and sends this one,
    /// whose pixels are then filled while the game prepares the next. The first frame that draws is shown at once.
    void endFrame(bool drew);

    /// How the frame before is shown, once filled; by default it is only waited for, as where there is no window.
    void showWith(std::function<void()> show) { show_ = std::move(show); }

    /// How often commands had to go out before their frame was prepared: a frame that does so fills fewer pixels
    /// while the game prepares it.
    int earlySends() const { return earlySends_; }

private:
    /// Into `list`, or run at once while the commands go out.
    void hold(std::vector<std::function<void()>>& list, std::function<void()> command) const;
    void show();
    void send();

    std::vector<std::function<void()>> early_;
    std::vector<std::function<void()>> held_;
    bool sending_ = false;
    std::function<void()> show_;
    bool waitingToShow_ = false;
    bool shownOnce_ = false;
    int earlySends_ = 0;
};

inline Commands& commands() {
    return service<Commands>();
}

/// Runs `command` in its place among the commands that a frame sends.
inline void later(std::function<void()> command) {
    commands().later(std::move(command));
}

}  // namespace tq::gl
