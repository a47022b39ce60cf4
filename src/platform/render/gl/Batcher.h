#pragma once

#include "platform/render/Fringes.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/Device.h"
#include "platform/render/gl/Sieve.h"

namespace tq::gl {

/// Paints into the bound target. It moves and tints vertices itself, so that most of a scene shares one shader and
/// goes out in a few draw calls.
class Batcher final : public Service, public Painter {
public:
    static constexpr int drawnWhole = std::numeric_limits<int>::max();

    Batcher();
    ~Batcher() override;

    void begin(const Mat4& viewProjection, int shaderPass = 0, std::optional<Cover> cover = std::nullopt);
    void setDepthUse(DepthUse use) { depthUse_ = use; }

    /// Until the next `begin`: gives the outlines of plain triangles `Fringes`, for a target with one sample a pixel.
    void smoothEdges();

    /// For what is painted from now on; see `Cover`. At the rank `drawnWhole`, even faces that turn away are drawn.
    void setRank(int rank);

    /// Draws what is left, and leaves no clipping behind.
    void end();

    void mesh(const Mesh& mesh, const Mat4& transform, const Paint& paint) override;
    void triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Paint& paint) override;
    void quads(std::span<const Vertex> corners, const Paint& paint) override;
    void setClip(std::optional<Rect> clip) override;

    /// The counts since the last call.
    DrawStatistics takeStatistics() { return std::exchange(statistics_, {}); }

private:
    /// What all triangles of one draw call have in common.
    struct State {
        const Program* program = nullptr;
        const Material* inputs = nullptr;  ///< Null when the program asks nothing of its material.
        const Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        bool cullsBackFaces = false;
        DepthUse depthUse = DepthUse::None;

        bool operator==(const State&) const = default;
    };

    /// Starts a new batch where the paint needs one, and returns its whole tint.
    Color prepare(const Paint& paint);
    std::uint32_t append(std::span<const Vertex> vertices, Color tint);
    void appendIndices(std::span<const std::uint32_t> indices, std::uint32_t firstVertex);
    void appendMesh(const Mesh& mesh, const Mat4& transform, Color tint);
    /// Whether what is painted now gets fringes.
    bool fringes() const;
    void drawAlone(const Mesh& mesh, const Mat4& transform, Color tint);
    void applyState(const Mat4& model);
    void useProgramFor(Blend blend);
    /// `pixels` are those that the triangles cover.
    void draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
              std::span<const Sieve::Run> runs, double pixels);
    /// Returns how many of the `pixels` it may have drawn.
    double drawOpenParts(std::span<const Sieve::Run> runs, double pixels);
    void drawRuns(std::span<const Sieve::Run> runs);
    void flush(const Mat4& model = Mat4(1));

    Device& device_ = device();
    Material plain_;
    Mat4 viewProjection_;
    int shaderPass_ = 0;
    DepthUse depthUse_ = DepthUse::None;
    std::optional<Rect> clip_;
    std::optional<Cover> cover_;
    bool smoothsEdges_ = false;
    Fringes fringes_;
    std::vector<Vec3> positions_;  ///< Of the triangles being painted, to find their edges.
    std::vector<std::uint32_t> colors_;
    int rank_ = 0;

    State state_;
    Mat4 model_{1};
    DrawWay way_;
    const Program* programInUse_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<int> ranks_;  ///< One for each triangle, once `setRank` has been called after it.
    Sieve sieve_;
    int trianglesNotStarted_ = 0;
    double pixelsNotStarted_ = 0;
    DrawStatistics statistics_;

    /// The vertices alone, and with the two channels. Each is described once and never changed: Mesa stops merging
    /// the buffers of a layout once it has changed a few times, which changes the key of each shader's vertex code, so
    /// that the game would compile anew, in flight, what the shader warm-up had left on disk.
    std::array<GLuint, 2> layouts_{};
    std::array<GLuint, 4> buffers_{};         ///< Vertices, indices and the two channels.
    std::array<std::size_t, 4> bytesHeld_{};  ///< What each of them holds.
};

inline Batcher& batcher() {
    return service<Batcher>();
}

}  // namespace tq::gl
