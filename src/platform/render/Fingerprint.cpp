/*
 * Folds everything that a painter is told into one running 64-bit value. Each paint call adds a
 * tag for its kind, then its paint and its geometry, down to plain bytes that are mixed in word by
 * word. Every step depends on the value so far, so the order of calls counts as well as their
 * content.
 */
#include "platform/render/Fingerprint.h"

#include "platform/render/gl/Device.h"
#include "platform/scene/Time.h"
#include "platform/system/Display.h"

namespace tq {
namespace {

enum class Call : std::uint8_t { Mesh, Triangles, Quads, Clip, NoClip };

// Odd, so that multiplying by it modulo 2^64 loses no information.
constexpr std::uint64_t multiplier = 0x9FB21C651E98DF25;

std::uint64_t mixed(std::uint64_t value, std::uint64_t word) {
    value = (value ^ word) * multiplier;
    // Multiplication carries changes only towards higher bits; this brings them back down.
    return value ^ (value >> 29);
}

}  // namespace

void Fingerprint::add(std::span<const std::byte> bytes) {
    // The length goes in first, so that "ab" then "c" differs from "a" then "bc", and an empty
    // list still leaves its mark.
    std::uint64_t value = mixed(value_, bytes.size());
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + sizeof(word) <= bytes.size(); at += sizeof(word)) {
        std::memcpy(&word, &bytes[at], sizeof(word));
        value = mixed(value, word);
    }
    // The last bytes, filled up with zeros: 20 bytes make two whole words and 4 bytes here. The
    // length mixed in above tells this filling from real zeros.
    std::uint64_t rest = 0;
    if (at < bytes.size())
        std::memcpy(&rest, &bytes[at], bytes.size() - at);
    value_ = mixed(value, rest);
}

void Fingerprint::add(std::string_view text) {
    add(std::as_bytes(std::span(text)));
}

void Fingerprint::add(const Texture* texture) {
    if (!texture)
        return add(std::uint64_t{0});
    add(texture->revision());
    add(texture->filterMode);
    add(texture->repeats);
    add(texture->formula);
}

void Fingerprint::add(const Material& material) {
    // As a view, for a `std::string` passed directly could match the template for plain items,
    // which would take the object's own bytes, addresses included, instead of its text.
    add(std::string_view(material.shader));
    add(material.blend);
    add(material.cullsBackFaces);
    add(material.objectSpace);
    for (const std::string& tint : material.tints)
        add(std::string_view(tint));
    // Global properties count for every material, so changing one changes the fingerprint of all
    // that is painted with a material.
    for (const auto* properties : {&material.properties(), &globalProperties()})
        for (const Material::Property& property : *properties) {
            add(std::string_view(property.name));
            add(property.value);
            add(property.texture.get());
        }
    // The time goes to every shader, but only what it draws with it counts.
    if (display().hasGraphics() && gl::device().readsTime(material.shader))
        add(Time::time());
}

void Fingerprint::add(const Paint& paint) {
    // Tells a paint without a material from one with it before any of the material's fields
    // follow.
    add(paint.material != nullptr);
    if (paint.material)
        add(*paint.material);
    add(paint.texture);
    add(paint.tint);
}

void Fingerprint::mesh(const Mesh& mesh, const Mat4& transform, const Paint& paint) {
    add(Call::Mesh);
    add(paint);
    add(transform);
    // The contents are read in full on each call, so a mesh edited in place is noticed, at a cost
    // that grows with its size.
    addAll(std::span(mesh.positions));
    addAll(std::span(mesh.colors));
    addAll(std::span(mesh.uvs));
    addAll(std::span(mesh.indices));
    for (const std::vector<Vec3>& channel : mesh.channels)
        addAll(std::span(channel));
}

void Fingerprint::triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Paint& paint) {
    add(Call::Triangles);
    add(paint);
    addAll(vertices);
    addAll(indices);
}

void Fingerprint::quads(std::span<const Vertex> corners, const Paint& paint) {
    add(Call::Quads);
    add(paint);
    addAll(corners);
}

void Fingerprint::setClip(std::optional<Rect> clip) {
    // Ending a clip is recorded too, as it changes how later calls are drawn.
    add(clip ? Call::Clip : Call::NoClip);
    if (clip)
        add(*clip);
}

}  // namespace tq
