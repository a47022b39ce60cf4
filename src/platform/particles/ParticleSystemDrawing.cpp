/*
 * Computes the bounds, colours and placement of particles and draws a whole system as one list of
 * triangles. draw takes each particle's matrix from placementOf and its tint from colorOf, and
 * transforms the model's vertices here. bounds_ covers the particles' positions and stretch only;
 * worldBounds adds their size.
 */
#include "platform/particles/ParticleForms.h"
#include "platform/particles/ParticleSystem.h"

namespace tq {
namespace {

// Colours of the mesh come first, then the two channels if both are filled, then white.
Color vertexColor(const Mesh& mesh, std::size_t i) {
    if (!mesh.colors.empty())
        return mesh.colors[i];
    const auto& [redGreen, blueAlpha] = mesh.channels;
    if (redGreen.empty() || blueAlpha.empty())
        return Color::white();
    return {redGreen[i].x, redGreen[i].y, blueAlpha[i].x, blueAlpha[i].y};
}

bool hasDepth(const Mesh& mesh) {
    return mesh.bounds().size().z > 0;
}

/// The sides of a closed mesh run clockwise when seen from outside.
bool facesViewer(Vec3 a, Vec3 b, Vec3 c) {
    // The corners (0, 0), (0, 1), (1, 1) run clockwise and give -1, so they face the viewer.
    return glm::cross(b - a, c - a).z < 0;
}

}  // namespace

void ParticleSystem::includeInBounds(const Particle& particle) {
    const Vec3 reach(stretch > 0 ? glm::length(particle.velocity) * stretch : 0);
    bounds_.include(particle.position - reach);
    bounds_.include(particle.position + reach);
}

Bounds ParticleSystem::worldBounds() const {
    if (particles_.empty())
        return {};
    float growth = 0;
    for (const Curve::Key& key : sizeOverLifetime.keys)
        growth = std::max(growth, key.value);
    // This is the full width, not half of it, which leaves room for turned corners: those of a
    // unit square lie 0.71 from its centre. Both ends of startSize are compared because a Range
    // may be given high end first.
    const float largest = std::max(startSize.min, startSize.max) * growth * std::max(aspect.x, aspect.y);
    // Grown before the transform, so in local space the object's scale applies to the particle
    // size too.
    const Bounds bounds = bounds_.grown(Vec3(largest, largest, 0));
    return space == ParticleSpace::Local ? bounds.transformed(object().worldMatrix()) : bounds;
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    Color result = particle.color * colorOverLifetime.evaluate(particle.age / particle.lifetime);
    if (twinkle > 0) {
        // The seed sets the pace, from 0.5 to 1.5 times twinkleFrequency, and the starting phase,
        // so particles do not flicker together. A twinkle of 0.4 moves alpha between 60% and 100%.
        const float cycles = particle.age * twinkleFrequency * (0.5f + particle.seed) + particle.seed * 37;
        result.a *= 1 - twinkle * (0.5f + 0.5f * std::sin(2 * pi * cycles));
    }
    return result;
}

Mat4 ParticleSystem::placementOf(const Particle& particle) const {
    const float size = particle.size * sizeOverLifetime.evaluate(particle.age / particle.lifetime);
    Vec3 scale(aspect * size, size);
    Quat turn;
    if (stretch > 0) {
        // With a size of 1, a speed of 10 and a stretch of 0.05, the length becomes 1.5.
        scale.x += glm::length(particle.velocity) * stretch;
        turn = rotationAboutZ(angleOf(particle.velocity));
    } else if (tumble) {
        // The x and y part has length 1, so the axis is never zero and can be normalized.
        const Vec3 axis(directionOf(particle.seed * 3600), particle.seed - 0.5f);
        turn = glm::angleAxis(particle.rotation * degToRad, glm::normalize(axis));
    } else {
        turn = rotationAboutZ(particle.rotation);
    }

    Mat4 placement = glm::mat4_cast(turn);
    // Scaling the columns of the rotation applies the scale first, along the particle's own axes,
    // and the turn after it.
    for (int axis = 0; axis < 3; ++axis)
        placement[axis] *= scale[axis];
    placement[3] = Vec4(particle.position, 1);
    return space == ParticleSpace::Local ? object().worldMatrix() * placement : placement;
}

void ParticleSystem::draw(Painter& painter) {
    // Static, so the memory is reused from one draw to the next. All systems share these lists, so
    // two draws must not overlap.
    static std::vector<Vertex> vertices;
    static std::vector<std::uint32_t> indices;
    vertices.clear();
    indices.clear();

    // A mesh goes before a sprite, and a sprite before form. Sprites need the square, the only
    // built-in form with uvs.
    const Mesh& model = mesh ? *mesh : meshOf(sprite ? ParticleForm::Square : form);
    // Particles have no depth test, so the far sides of a body are left out instead.
    const bool closed = hasDepth(model);
    for (const Particle& particle : particles_) {
        const Mat4 placement = placementOf(particle);
        const Color tint = colorOf(particle);
        // Model indices count from the particle's first vertex: for the second square particle
        // that is 4, so its corner 2 becomes 6.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (std::size_t i = 0; i < model.positions.size(); ++i)
            vertices.push_back({placement * Vec4(model.positions[i], 1), (tint * vertexColor(model, i)).packed(),
                                model.uvs.empty() ? Vec2() : model.uvs[i]});

        // Indices left over at the end that make no full triangle are skipped. The test for facing
        // uses the placed vertices, so a tumbling body shows the sides that are turned to the
        // viewer at that moment.
        for (std::size_t i = 0; i + 2 < model.indices.size(); i += 3) {
            const std::array corners{first + model.indices[i], first + model.indices[i + 1],
                                     first + model.indices[i + 2]};
            if (!closed || facesViewer(vertices[corners[0]].position, vertices[corners[1]].position,
                                       vertices[corners[2]].position))
                indices.insert(indices.end(), corners.begin(), corners.end());
        }
    }
    painter.triangles(vertices, indices, paint(sprite.texture.get()));
}

}  // namespace tq
