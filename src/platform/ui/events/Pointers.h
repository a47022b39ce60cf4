#pragma once

#include "platform/ui/events/EventSystem.h"

#include <map>

namespace tq {

/// Follows the mouse and each finger from press to release, and sends their events to the widgets.
class EventSystem::Pointers {
public:
    explicit Pointers(EventSystem& events) : events_(events) {}

    void update();

    /// Nothing is hovered until the mouse moves again.
    void rest() { mouseIsAwake_ = false; }

    bool hovers(const PointerHandler& handler) const { return hovered_.get() == &handler; }
    bool presses(const PointerHandler& handler) const;

private:
    struct Press {
        PointerEvent event;
        Ref<SceneObject> hit;
        Ref<PointerHandler> pressed;
        Ref<PointerHandler> dragged;
        bool dragging = false;
    };

    void updateMouse();
    void updateTouches();
    void begin(std::int64_t pointer, Vec2 position, bool isTouch);
    void move(std::int64_t pointer, Vec2 position);
    void end(std::int64_t pointer, bool mayClick);
    void beginDrag(Press& press);
    int countClick(PointerHandler* handler, Vec2 position);
    PointerHandler* pressHandlerAt(Vec2 position) const;

    EventSystem& events_;
    std::map<std::int64_t, Press> presses_;
    Ref<PointerHandler> hovered_;
    Vec2 mousePosition_;
    bool mouseIsAwake_ = false;

    struct {
        Ref<PointerHandler> handler;
        Vec2 position;
        float time = 0;
        int count = 0;
    } lastPress_;
};

}  // namespace tq
