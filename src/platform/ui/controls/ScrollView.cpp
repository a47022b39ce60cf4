/*
 * Moves `content` within its parent through an offset that runs from 0 to `range()`. A drag moves
 * it at once, while the wheel, page snaps and reveals set `destination_`. Each frame `placed`
 * takes waiting requests, lets `coast` glide to the destination or run out a flick, and then
 * places the content again. `setOffset` also ends any motion, whereas `moveContent` leaves
 * velocity and destination alone.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/scene/Fields.h"
#include "platform/ui/controls/Scrollbar.h"

namespace tq {
namespace {

constexpr float wheelStep = 110;    ///< Units for each notch.
constexpr float revealMargin = 56;  ///< Shows a little of what lies beyond the target, such as its heading.
constexpr float revealToEnd = 120;  ///< Nearer than this to an end, a reveal goes all the way.
constexpr float glideRate = 18;     ///< These three are per second.
constexpr float friction = 3;
constexpr float velocityResponse = 25;
constexpr float restingSpeed = 8;  ///< These two are units per second.
constexpr float flickSpeed = 150;
constexpr float overdragResistance = 0.3f;
constexpr float flickSeconds = 0.25f;  ///< A pager goes to the page that it would reach in this time.

/// Offsets grow rightwards and downwards through the content, which moves the other way.
constexpr Vec2 offsetToPosition(-1, 1);

// The share of the remaining way covered in this time. Two half steps leave as much as one whole
// step, so the motion does not depend on the frame rate.
float eased(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::fields(Fields& f) {
    FIELDS(f, content, verticalScrollbar, horizontal, vertical, snapToPages);
}

// An excess of up to half a unit counts as nothing to scroll, as does an axis that is switched
// off.
Vec2 ScrollView::range() const {
    const Vec2 excess = content ? (content->size() - viewSize()) * axes() : Vec2(0);
    return {excess.x > 0.5f ? excess.x : 0, excess.y > 0.5f ? excess.y : 0};
}

Vec2 ScrollView::offset() const {
    return content->anchoredPosition * offsetToPosition * axes();
}

void ScrollView::setOffset(Vec2 offset) {
    velocity_ = {};
    destination_.reset();
    moveContent(offset);
}

// Only noted here; the target is measured in `placed`, once the layout has settled.
void ScrollView::reveal(RectTransform& target, bool instantly) {
    toReveal_ = target;
    revealInstantly_ = instantly;
}

bool ScrollView::catchFlick() {
    return glm::length(std::exchange(velocity_, {})) > flickSpeed;
}

void ScrollView::onInitializePotentialDrag(const PointerEvent&) {
    velocity_ = {};
}

void ScrollView::onBeginDrag(const PointerEvent&) {
    dragging_ = true;
    // Setting the offset it already has moves nothing, but drops the velocity and the destination.
    setOffset(offset());
}

void ScrollView::onDrag(const PointerEvent& event) {
    const RectTransform& view = rectTransform();
    // Converting both points and subtracting turns pixels into units of the view.
    Vec2 step = (view.fromScreen(event.position) - view.fromScreen(event.position - event.delta)) * offsetToPosition;
    if (limited(offset()) != offset())
        step *= overdragResistance;
    moveContent(offset() + step);
    // Blends towards the newest speed, so one uneven frame does not decide the flick. A frame
    // without duration is left out, as it would divide by zero.
    if (const float seconds = Time::realDeltaTime(); seconds > 0)
        velocity_ = lerpClamped(velocity_, step * axes() / seconds, eased(velocityResponse, seconds));
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragging_ = false;
    // Half a view at most is added, so a flick turns one page at most. With pages of 400, offset
    // 420 and speed 1000, the 250 is cut to 200, and 620 rounds to the page at 800.
    if (snapToPages)
        destination_ =
            nearestPage(offset() + glm::clamp(velocity_ * flickSeconds, -viewSize() / 2.f, viewSize() / 2.f));
    else if (limited(offset()) != offset())
        destination_ = limited(offset());
}

bool ScrollView::onScroll(Vec2 notches) {
    // A view without vertical scrolling uses the vertical wheel for its horizontal axis.
    const Vec2 step = Vec2(vertical ? notches.x : notches.x - notches.y, -notches.y) * axes();
    if (range() == Vec2(0) || step == Vec2(0))
        return false;
    // Starts from where it is already heading, so quick notches add up: two make 220 units.
    const Vec2 from = destination_.value_or(offset());
    destination_ = snapToPages ? nearestPage(from + glm::sign(step) * viewSize()) : limited(from + step * wheelStep);
    return true;
}

float ScrollView::contentWidth() {
    return content ? content->preferredWidth() : 0;
}

float ScrollView::contentHeight(float width) {
    return content ? content->preferredHeight(width + content->sizeDelta.x) : 0;
}

void ScrollView::placed() {
    if (!content)
        return;
    // 0 means a second placing in the same frame, in which no time may pass; 1 is the usual case.
    const int framesAway = Time::frameCount() - std::exchange(movedInFrame_, Time::frameCount());
    if (framesAway > 1) {
        // It has just appeared: what it was doing when it was hidden is over, and it opens where it is wanted.
        dragging_ = false;
        revealInstantly_ = true;
        setOffset(offset());
    }
    // Requests go first so that `coast` can act on them at once, and the placing goes last because
    // both only change the anchored position.
    takeRequests();
    if (!dragging_)
        coast(framesAway > 0 ? Time::realDeltaTime() : 0);
    content->placeAgain();

    if (verticalScrollbar) {
        const float part = range().y > 0 ? viewSize().y / content->size().y : 1;
        // The bar counts from the bottom: with a range of 300, an offset of 75 shows as 0.75.
        verticalScrollbar->show(1 - inverseLerp(0, range().y, offset().y), part);
    }
}

// The view is the parent of the content, which need not be this object.
Vec2 ScrollView::viewSize() const {
    return RectTransform::of(*content->object().parent()).size();
}

Vec2 ScrollView::offsetShowing(const RectTransform& target) const {
    const Vec2 contentCorner(content->rect().min.x, content->rect().max.y);
    const auto fromContentCorner = [&](Vec2 corner) {
        const Vec2 inContent = content->object().toLocal(target.object().toWorld(Vec3(corner, 0)));
        return (contentCorner - inContent) * offsetToPosition;
    };
    const Vec2 near = fromContentCorner({target.rect().min.x, target.rect().max.y});
    const Vec2 far = fromContentCorner({target.rect().max.x, target.rect().min.y});
    if (snapToPages)
        return nearestPage((near + far - viewSize()) / 2.f);

    const Vec2 margin = glm::clamp((viewSize() - (far - near)) / 2.f, Vec2(0), Vec2(revealMargin));
    const Vec2 lowest = far + margin - viewSize();
    // Moves no further than needed. With a view of 500 and a target from 700 to 760, offsets from
    // 316 to 644 will do: 0 goes to 316 and 400 stays. For a target taller than the view the outer
    // `min` wins, so its top shows.
    Vec2 wanted = glm::min(glm::max(destination_.value_or(offset()), lowest), near - margin);
    if (near.y < revealToEnd + revealMargin && lowest.y <= 0)
        wanted.y = 0;
    return limited(wanted);
}

Vec2 ScrollView::nearestPage(Vec2 offset) const {
    // A view without size would otherwise divide by zero.
    const Vec2 page = glm::max(viewSize(), Vec2(1));
    return limited(glm::round(offset / page) * page);
}

void ScrollView::moveContent(Vec2 offset) {
    // An axis that is switched off has weight 0 and keeps its position.
    content->anchoredPosition = glm::mix(content->anchoredPosition, offset * offsetToPosition, axes());
}

void ScrollView::takeRequests() {
    if (verticalScrollbar && verticalScrollbar->requested_)
        setOffset({offset().x, (1 - *std::exchange(verticalScrollbar->requested_, std::nullopt)) * range().y});
    if (const Ref<RectTransform> target = std::exchange(toReveal_, nullptr)) {
        destination_ = offsetShowing(*target);
        if (revealInstantly_)
            setOffset(*destination_);
    }
}

void ScrollView::coast(float seconds) {
    if (destination_) {
        // Limited anew each frame, since the range may have changed since the destination was set.
        const Vec2 goal = limited(*destination_);
        velocity_ = {};
        moveContent(lerpClamped(offset(), goal, eased(glideRate, seconds)));
        // Easing alone would never quite arrive, so the last half unit is jumped, which also
        // clears the destination.
        if (glm::distance(offset(), goal) < 0.5f)
            setOffset(goal);
        return;
    }
    velocity_ *= glm::length(velocity_) > restingSpeed ? 1 - eased(friction, seconds) : 0;
    // Limiting after the step stops a flick at the ends of the range.
    moveContent(snapToPages ? nearestPage(offset()) : limited(offset() + velocity_ * seconds));
}

// Asks each enclosing view in turn, so nested ones all move. A target outside a view's content,
// such as its scrollbar, is passed over.
void scrollIntoView(RectTransform& target, bool instantly) {
    for (SceneObject* outer = target.object().parent(); outer; outer = outer->parent())
        if (auto* view = outer->find<ScrollView>();
            view && view->content && target.object().isInside(view->content->object()))
            view->reveal(target, instantly);
}

}  // namespace tq
