/*
 * Examines the laid-out interface for faults a player would notice: overlaps, cut or tiny text,
 * missing glyphs, and controls that the pointer or the direction keys cannot get to. Constructing
 * a LayoutCheck does all the work: it collects the visible texts and controls, runs the checks
 * over them and leaves readable messages in problems. forEachScreenShape repeats a caller's check
 * over several window sizes and canvas references, then puts the display back.
 */
#include "support/LayoutCheck.h"

#include "platform/scene/Scene.h"
#include "platform/system/Display.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Navigation.h"
#include "platform/ui/graphics/Text.h"

#include <gtest/gtest.h>

#include <set>

namespace tq {
namespace {

// In pixels.
constexpr float smallestFont = 8.5f;
constexpr float smallestControl = 20;
// Allows for rounding: a rectangle may stick out by a pixel, or overlap by one, without being
// reported.
constexpr float tolerance = 1;

bool holds(const Rect& outer, const Rect& inner) {
    return grown(outer, tolerance).contains(inner.min) && grown(outer, tolerance).contains(inner.max);
}

// Measured against the safe area, so a panel that leaves out the display's margins still counts as
// filling it.
bool fillsScreen(const RectTransform& rect) {
    return holds(rect.screenRect(), display().safeArea());
}

/// The content of the nearest scroll view that moves this rectangle.
const RectTransform* scrolledContentOf(const RectTransform& rect) {
    // Being below a scroll view is not enough: parts outside its content, which stay put while it
    // scrolls, yield null.
    const auto* view = rect.object().findInParents<ScrollView>();
    return view && view->content && rect.object().isInside(view->content->object()) ? view->content.get() : nullptr;
}

/// A text's letters or a control's rectangle.
struct Patch {
    const RectTransform* rect;
    Rect pixels;

    // Without a clip the whole rectangle counts as visible.
    Rect visiblePart() const { return intersection(pixels, rect->inherited().clip.value_or(pixels)); }

    bool overlaps(const Patch& other) const {
        // Two patches in the same content, or both in none, keep their distance, so their full
        // rectangles are compared even where they are clipped now. Otherwise scrolling changes
        // what meets, and only the visible parts count.
        const bool moveTogether = scrolledContentOf(*rect) == scrolledContentOf(*other.rect);
        const Rect common =
            moveTogether ? intersection(pixels, other.pixels) : intersection(visiblePart(), other.visiblePart());
        // The overlap must exceed the tolerance both ways: 30 by 0.5 pixels is accepted, 30 by 2
        // is not.
        return common.size().x > tolerance && common.size().y > tolerance;
    }
};

class LayoutCheck {
public:
    std::vector<std::string> problems;

    // The pointer check comes last because it scrolls controls into view, which moves the
    // rectangles that the other checks measure.
    explicit LayoutCheck(const SceneObject* root) : root_(root) {
        collect();
        for (std::size_t i = 0; i < patches_.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                checkOverlap(patches_[i], patches_[k]);
        for (Text* text : texts_)
            checkText(*text);
        checkKeys();
        for (Selectable* control : controls_)
            checkPointer(*control);
    }

private:
    // Without a root everything counts. With one, things outside it are still collected, so that
    // an overlap with them is noticed.
    bool counts(const RectTransform& rect) const { return !root_ || rect.object().isInside(*root_); }

    void report(const RectTransform& rect, std::string_view problem) {
        if (counts(rect))
            problems.push_back(fmt::format("{} {}", rect.object().path(), problem));
    }

    static Rect lettersOf(Text& text) {
        const Text::Fitted& fitted = text.fitted();
        // Takes the extra line spacing off the top and bottom. A line height of 1.2 at font size
        // 20 leaves 0.2 * 20 / 2 = 2 units on each side.
        const Vec2 leading(0, (text.lineHeight - 1) * fitted.fontSize / 2);
        const Vec2 a = text.object().toWorld(Vec3(fitted.bounds.min + leading, 0));
        const Vec2 b = text.object().toWorld(Vec3(fitted.bounds.max - leading, 0));
        // Sorting the corners keeps the rectangle valid when the transform flips the text.
        return {glm::min(a, b), glm::max(a, b)};
    }

    void collect() {
        for (const Ref<RectTransform>& rect : service<Interface>().shown()) {
            if (rect->inherited().canvas->renderMode != RenderMode::ScreenSpace || rect->inherited().alpha <= 0)
                continue;
            // Whatever was collected before lies behind this rectangle and is out of the player's
            // reach, so it is forgotten. This relies on the interface listing rectangles from back
            // to front.
            if (fillsScreen(*rect) && stopsPointer(*rect, display().safeArea().center())) {
                texts_.clear();
                controls_.clear();
                patches_.clear();
            } else if (Selectable* control = rect->control(); control && control->isRaycastTarget()) {
                controls_.push_back(control);
                patches_.push_back({rect.get(), rect->screenRect()});
            }
            for (Text* text : rect->object().findAll<Text>()) {
                if (text->enabled() && !text->text().empty() && text->color.a > 0) {
                    texts_.push_back(text);
                    patches_.push_back({rect.get(), lettersOf(*text)});
                }
            }
        }
    }

    void checkOverlap(const Patch& later, const Patch& earlier) {
        // A label inside a button necessarily covers it, and that is no overlap.
        const bool isItsPart = earlier.rect->control() && later.rect->object().isInside(earlier.rect->object());
        if (!isItsPart && later.overlaps(earlier)) {
            // A pair is reported once, under the side that lies within the root. If neither does,
            // report drops it.
            const auto [one, other] = counts(*later.rect) ? std::pair(later, earlier) : std::pair(earlier, later);
            report(*one.rect, "overlaps " + other.rect->object().path());
        }
    }

    /// The pixels in which it can ever show.
    static Rect roomFor(const RectTransform& rect) {
        // Scrolled text may lie outside the view for now, so it is held against the whole content
        // and not against the clip.
        const RectTransform* content = scrolledContentOf(rect);
        return content ? content->screenRect()
                       : intersection(display().safeArea(), rect.inherited().clip.value_or(display().safeArea()));
    }

    void checkText(Text& text) {
        const RectTransform& rect = text.rectTransform();
        const Selectable* control = rect.inherited().control.get();
        // A field being edited is exempt from all the text checks.
        if (control && control->isEditing())
            return;
        const Rect letters = lettersOf(text);
        if (text.fitted().overflows)
            report(rect, fmt::format("has no room for \"{}\"", text.text()));
        else if (!holds(roomFor(rect), letters) || (control && !holds(control->rectTransform().screenRect(), letters)))
            report(rect, "is cut off or sticks out");
        // The font size is in the text's own units, and the world scale turns it into pixels: 14
        // units at a scale of 0.5 are 7 pixels, below the limit.
        if (const float pixels = text.fitted().fontSize * rect.object().worldScale().y; pixels < smallestFont)
            report(rect, fmt::format("is too small to read, at {:.1f} pixels", pixels));
        // Glyph 0 is what a font gives for a character it lacks.
        const ShapedText& shaped = text.shaped();
        for (const PlacedGlyph& glyph : shaped.glyphs)
            if (glyph.glyph.index == 0)
                report(rect, fmt::format("has no glyph for U+{:04X}",
                                         std::uint32_t(shaped.characters[glyph.character].code)));
    }

    void checkPointer(Selectable& control) {
        RectTransform& rect = control.rectTransform();
        if (!counts(rect) || !control.isInteractable())
            return;
        scrollIntoView(rect, true);
        // Scrolling has changed positions, so the layout must be renewed before the rectangle is
        // read and the ray is cast.
        layOutInterface();
        const Rect pixels = rect.screenRect();
        // The hit may be a child, such as the label, so it is enough that it lies inside the
        // control.
        const SceneObject* hit = eventSystem().raycast(pixels.center());
        if (!holds(display().safeArea(), pixels) || !holds(rect.inherited().clip.value_or(pixels), pixels))
            report(rect, "cannot be brought into view");
        else if (!hit || !hit->isInside(control.object()))
            report(rect, "is covered by " + (hit ? hit->path() : "nothing, yet takes no clicks"));
        else if (control.navigable && std::min(pixels.size().x, pixels.size().y) < smallestControl)
            report(rect, "is too small to hit");
    }

    /// Whether the four directions alone, as on a gamepad, lead everywhere.
    void checkKeys() {
        const std::vector<Selectable*> focusable = focusableControls();
        std::set<Selectable*> reached;
        // A search from the first control in view. Controls already reached are skipped, which
        // ends the loop even though neighbours lead back to each other, and a missing neighbour
        // arrives as null and is skipped too.
        for (std::vector<Selectable*> open{firstInView(focusable)}; !open.empty();) {
            Selectable* from = open.back();
            open.pop_back();
            if (!from || !reached.insert(from).second)
                continue;
            // Sideways steps are not followed out of a slider, so a control that can be entered
            // only that way is reported.
            for (const IVec2 direction : {IVec2(0, 1), IVec2(0, -1), IVec2(1, 0), IVec2(-1, 0)})
                if (direction.x == 0 || !dynamic_cast<Slider*>(from))
                    open.push_back(neighbourOf(*from, direction, focusable));
        }
        for (Selectable* control : focusable)
            if (!reached.contains(control))
                report(control->rectTransform(), "cannot be reached with the direction keys");
    }

    const SceneObject* root_;
    std::vector<Text*> texts_;
    std::vector<Selectable*> controls_;
    std::vector<Patch> patches_;
};

}  // namespace

std::vector<std::string> layoutProblems(const SceneObject* root) {
    // The layout has to be current before the check is built, as its constructor measures
    // everything at once.
    layOutInterface();
    return LayoutCheck(root).problems;
}

void forEachScreenShape(const std::function<void()>& check) {
    const IVec2 sizeBefore = display().drawableSize();
    const std::vector<CanvasScaler*> scalers = scene().findAll<CanvasScaler>();
    const auto show = [&](IVec2 size, Vec2 reference) {
        display().setDrawableSize(size);
        for (CanvasScaler* scaler : scalers)
            scaler->referenceResolution = reference;
        layOutInterface();
    };
    // Throws when the scene has no scaler. The first one's reference is given back to all of them
    // at the end, so they are expected to share it.
    const Vec2 referenceBefore = scalers.at(0)->referenceResolution;
    // Three sizes with two references each make six runs of the check, and the trace names the
    // combination in a failure.
    for (const IVec2 size : {IVec2(1280, 720), IVec2(720, 1280), IVec2(2560, 1080)}) {
        for (const float reference : {800.f, 1600.f}) {
            SCOPED_TRACE(fmt::format("{} x {}, with a canvas of {} units", size.x, size.y, reference));
            show(size, Vec2(reference));
            check();
        }
    }
    show(sizeBefore, referenceBefore);
}

}  // namespace tq
