#pragma once

#include "platform/render/Painter.h"
#include "platform/scene/Component.h"

namespace tq {

class Camera;

/// Back to front.
enum class SortingLayer { Sky, Backdrop, Behind, Default, Rocket, Effects, Foreground, Overlay };

/// Base of everything that cameras draw, while it is enabled and its object is active.
///
/// Renderers are drawn by sorting layer, then by sorting order, then far before near, then in order of creation.
/// A perspective camera also lets solid bodies hide one another and what lies behind them; see docs/drawing.md.
/// A subclass that overrides `fields`, `onEnable` or `onDisable` calls this class's too.
class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    MaterialPtr material;  ///< Perhaps shared with others. Null is the plain, alpha-blended one.
    Color color;           ///< Multiplies everything; it costs nothing to change.

    Renderer();

    /// An empty name means `Default`; an unknown one throws.
    void setSorting(std::string_view layerName, int order);

    /// A material that is this renderer's alone: the first call replaces `material` by a copy.
    Material& ownMaterial();

    /// Holds everything that `draw` would paint, in the world. A renderer whose box is empty or out of view is skipped.
    virtual Bounds worldBounds() const = 0;

    /// Paints in world coordinates, once for each camera that sees it. It must not change the scene.
    virtual void draw(Painter& painter) = 0;

    /// Whether it is opaque and has depth, so that it hides things by distance and not by sorting order.
    virtual bool isSolidBody() const { return false; }

    /// Whether it paints every pixel that the camera draws, each in an opaque colour, so that the camera need not clear
    /// them first: such as the sky, whose shader places it over the whole view.
    virtual bool fillsView(const Camera& camera) const;

    std::uint64_t creationOrder() const { return creationOrder_; }

    void fields(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;

    /// The renderer's material and colour.
    Paint paint(const Texture* texture = nullptr) const { return {material.get(), texture, color}; }

private:
    friend class RenderSystem;

    std::weak_ptr<Material> ownCopy_;
    std::uint64_t creationOrder_;
    std::size_t listIndex_ = 0;
};

}  // namespace tq
