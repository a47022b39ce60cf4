/*
 * Queues graphics commands in two lists and runs them together, early ones first. A drawn frame is
 * flushed when it ends, and as a rule shown when the next drawn one does. sendNow shows a waiting
 * picture first, then sends.
 */
#include "platform/render/gl/Commands.h"

#include <GLES3/gl3.h>

namespace tq::gl {

Commands::~Commands() {
    send();
}

void Commands::hold(std::vector<std::function<void()>>& list, std::function<void()> command) const {
    // Appending to a list while send walks it could invalidate the loop, so a nested request runs
    // on the spot.
    if (sending_)
        command();
    else
        list.push_back(std::move(command));
}

void Commands::later(std::function<void()> command) {
    hold(held_, std::move(command));
}

void Commands::early(std::function<void()> command) {
    hold(early_, std::move(command));
}

void Commands::show() {
    waitingToShow_ = false;
    show_ ? show_() : glFinish();
}

void Commands::send() {
    sending_ = true;
    for (const std::function<void()>& command : early_)
        command();
    for (const std::function<void()>& command : held_)
        command();
    early_.clear();
    held_.clear();
    sending_ = false;
}

void Commands::sendNow() {
    if ((early_.empty() && held_.empty()) || sending_)
        return;
    ++earlySends_;
    if (waitingToShow_)
        show();
    send();
}

void Commands::endFrame(bool drew) {
    if (drew && waitingToShow_)
        show();
    send();
    if (!drew)
        return;
    if (!std::exchange(shownOnce_, true)) {
        show();
        return;
    }
    glFlush();
    waitingToShow_ = true;
}

}  // namespace tq::gl
