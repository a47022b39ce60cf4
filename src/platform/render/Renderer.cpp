/*
 * Registers a renderer with the render system while it is enabled, reads its fields, and gives it
 * a material of its own on demand.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/gl/Program.h"
#include "platform/scene/Fields.h"

namespace tq {

Renderer::Renderer() : creationOrder_(renderSystem().renderersCreated_++) {}

void Renderer::fields(Fields& f) {
    FIELDS(f, sortingLayer, sortingOrder, material, color);
}

void Renderer::setSorting(std::string_view layerName, int order) {
    parseField(layerName.empty() ? "Default" : layerName, sortingLayer);
    sortingOrder = order;
}

Material& Renderer::ownMaterial() {
    // Holds again once `material` has been set to another or to null, so a later call copies
    // afresh. The weak pointer keeps no dropped copy alive.
    if (!material || material != ownCopy_.lock()) {
        material = material ? material->copy() : std::make_shared<Material>();
        ownCopy_ = material;
    }
    return *material;
}

bool Renderer::fillsView(const Camera&) const {
    return material && material->blend == Blend::Opaque && gl::shaderSays(material->shader, "FILLS_VIEW");
}

void Renderer::onEnable() {
    renderSystem().add(*this);
}

void Renderer::onDisable() {
    renderSystem().remove(*this);
}

}  // namespace tq
