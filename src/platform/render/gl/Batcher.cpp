#include "platform/render/gl/Batcher.h"

#include "platform/render/gl/Commands.h"
#include "platform/system/Display.h"

namespace tq::gl {
namespace {

// The locations in shaders/common.glsl.
constexpr GLuint positionAttribute = 0;
constexpr GLuint colorAttribute = 1;
constexpr GLuint uvAttribute = 2;
constexpr GLuint firstChannelAttribute = 3;
constexpr GLuint channelCount = std::tuple_size_v<decltype(Mesh::channels)>;

constexpr std::size_t plainLayout = 0;
constexpr std::size_t channelsLayout = 1;

constexpr std::size_t vertexBuffer = 0;
constexpr std::size_t indexBuffer = 1;
constexpr std::size_t firstChannelBuffer = 2;

/// A software renderer only begins to fill pixels when it is told to. Told this often, it does so on its own threads
/// while the rest of the frame is being prepared.
constexpr int trianglesToStart = 1000;

/// Nor does a layer of few triangles over much of the view wait for more, as the wall of courses of a temple did for up
/// to a millisecond: once draw calls cover a sixth of the target, the heaviest fifth of the frames of 03-04 and 03-09
/// are 0.8 to 1.2 ms shorter on four cores.
constexpr double shareToStart = 1.0 / 6;

// A batch of so few triangles over so much of the view, such as the sky, is drawn again for each part that is open.
constexpr int fewTriangles = 32;
constexpr float wideShare = 0.05f;

/// A mesh with more outer edges, not counting seams between facets, is a wall of loose blocks or plates, or an island
/// of loose facets, and has strips only along its long edges (`Fringes::Along::LongOnes`). With strips along all of
/// them up to 5,000, the walls of blocks of the fourth chapter took strips too: 04-05 drew 19,700 vertices a frame
/// where it draws 14,000, and the slowest frames of 04-02 to 04-05 were 2 to 6 ms longer on four cores.
constexpr std::size_t mostEdges = 1000;

/// Triangles drawn without a mesh have their outer edges found in every frame, so only so few have them.
constexpr std::size_t mostLooseTriangles = 1000;

void enableIf(bool wanted, GLenum capability) {
    wanted ? glEnable(capability) : glDisable(capability);
}

void scissor(IVec2 from, IVec2 to) {
    const IVec2 size = glm::max(to - from, 0);
    later([from, size] { glScissor(from.x, from.y, size.x, size.y); });
}

void describe(GLuint attribute, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glEnableVertexAttribArray(attribute);
}

/// Sends a copy of `items`, as they are now, into a buffer that holds `bytesHeld`. Given as many bytes as it holds,
/// Mesa keeps a buffer's storage and waits until every draw that reads it has been filled: two batches of one size in a
/// row made a frame of 03-10 wait up to 12 ms. So the copy then gets an item more, which no draw reads.
template <class Item>
void send(GLenum kind, GLuint buffer, std::span<const Item> items, std::size_t& bytesHeld) {
    std::vector<Item> copy(items.begin(), items.end());
    if (copy.size() * sizeof(Item) == bytesHeld)
        copy.emplace_back();
    bytesHeld = copy.size() * sizeof(Item);
    later([kind, buffer, items = std::move(copy)] {
        glBindBuffer(kind, buffer);
        glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), GL_STREAM_DRAW);
    });
}

void setBlend(Blend blend) {
    later([blend] {
        enableIf(blend != Blend::Opaque && blend != Blend::InShader, GL_BLEND);
        if (blend == Blend::Screen)
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        else
            glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    });
}

void setDepth(DepthUse use) {
    later([use] {
        enableIf(use != DepthUse::None, GL_DEPTH_TEST);
        glDepthMask(use == DepthUse::TestAndWrite);
        // Bodies lie a hair farther back than they are, so that whatever is painted on their faces shows.
        constexpr float hair = 1.f / (1 << 21);
        use == DepthUse::TestAndWrite ? glDepthRangef(hair, 1) : glDepthRangef(0, 1 - hair);
    });
}

/// The material's inputs as they are now: a later renderer may change them before the frame's commands go out.
void feed(const Program& program, const Material& material, Device& device) {
    int unit = 0;
    for (const auto& [name, location, type] : program.inputs()) {
        if (type == GL_FLOAT) {
            later([location, value = material.number(name)] { glUniform1f(location, value); });
        } else if (type == GL_FLOAT_VEC4) {
            later([location, value = material.color(name)] {
                glUniform4f(location, value.r, value.g, value.b, value.a);
            });
        } else if (const TexturePtr texture = material.texture(name); texture && type == GL_SAMPLER_2D) {
            device.bindTexture(*texture, ++unit);
            later([location, unit] { glUniform1i(location, unit); });
        }
    }
}

Color unpacked(std::uint32_t color) {
    return Color::fromBytes(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF, color >> 24 & 0xFF);
}

}  // namespace

Batcher::Batcher() {
    glGenVertexArrays(static_cast<GLsizei>(layouts_.size()), layouts_.data());
    glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    later([layouts = layouts_, buffers = buffers_] {
        for (const GLuint layout : layouts) {
            glBindVertexArray(layout);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[indexBuffer]);
            glBindBuffer(GL_ARRAY_BUFFER, buffers[vertexBuffer]);
            describe(positionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
            describe(colorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
            describe(uvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        }
        for (GLuint i = 0; i < channelCount; ++i) {
            glBindBuffer(GL_ARRAY_BUFFER, buffers[firstChannelBuffer + i]);
            describe(firstChannelAttribute + i, 3, GL_FLOAT, sizeof(Vec3), 0);
        }
        glBindVertexArray(layouts[plainLayout]);
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
    });
}

Batcher::~Batcher() {
    later([layouts = layouts_, buffers = buffers_] {
        glDeleteVertexArrays(static_cast<GLsizei>(layouts.size()), layouts.data());
        glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    });
}

void Batcher::begin(const Mat4& viewProjection, int shaderPass, std::optional<Cover> cover) {
    cover_ = std::move(cover);
    rank_ = 0;
    viewProjection_ = viewProjection;
    shaderPass_ = shaderPass;
    depthUse_ = DepthUse::None;
    smoothsEdges_ = false;
}

void Batcher::smoothEdges() {
    smoothsEdges_ = true;
    fringes_.setView(viewProjection_, device_.targetSize());
}

bool Batcher::fringes() const {
    // Textured sprites have soft edges of their own; what is opaque, culled or writes depth is a body or scenery.
    return smoothsEdges_ && !state_.texture && state_.program->fadesWithAlpha() && !state_.program->movesVertices() &&
           state_.blend != Blend::Opaque && !state_.cullsBackFaces && state_.depthUse != DepthUse::TestAndWrite;
}

void Batcher::setRank(int rank) {
    ranks_.resize(indices_.size() / 3, std::exchange(rank_, rank));
}

void Batcher::end() {
    flush();
    setClip(std::nullopt);
}

void Batcher::setClip(std::optional<Rect> clip) {
    if (clip == clip_)
        return;
    flush();
    clip_ = clip;
    later([on = clip.has_value()] { enableIf(on, GL_SCISSOR_TEST); });
    if (!clip)
        return;

    const Vec2 window = display().drawableSize();
    const auto toWindow = [&](Vec2 point) {
        const Vec2 scaled = point * window / Vec2(display().renderSize());
        return isFinite(scaled) ? IVec2(glm::round(glm::clamp(scaled, Vec2(), window))) : IVec2();
    };
    scissor(toWindow(clip->min), toWindow(clip->max));
}

Color Batcher::prepare(const Paint& paint) {
    const Material& material = paint.material ? *paint.material : plain_;
    const Texture* texture = paint.texture ? paint.texture : material.texture().get();
    const Blend blend = material.blend;
    const Program& program = device_.program(
        material.shader, {shaderPass_, texture != nullptr, blend != Blend::Opaque && blend != Blend::InShader,
                          texture ? texture->formula : 0, blend == Blend::InShader});
    const State wanted{&program,       program.inputs().empty() ? nullptr : &material, texture,
                       material.blend, material.cullsBackFaces && rank_ != drawnWhole, depthUse_};
    if (wanted != state_) {
        flush();
        state_ = wanted;
    }
    return paint.material ? paint.tint * material.tint() : paint.tint;
}

std::uint32_t Batcher::append(std::span<const Vertex> vertices, Color tint) {
    const std::size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    if (tint != Color::white())
        for (Vertex& vertex : std::span(vertices_).subspan(first))
            vertex.color = (unpacked(vertex.color) * tint).packed();
    return static_cast<std::uint32_t>(first);
}

void Batcher::appendIndices(std::span<const std::uint32_t> indices, std::uint32_t firstVertex) {
    for (const std::uint32_t index : indices)
        indices_.push_back(firstVertex + index);
}

void Batcher::triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Paint& paint) {
    const std::uint32_t first = append(vertices, prepare(paint));
    const std::size_t firstIndex = indices_.size();
    appendIndices(indices, first);
    // Found afresh in every frame, so only for a few triangles, such as a line's.
    if (fringes() && indices.size() / 3 <= mostLooseTriangles) {
        positions_.resize(vertices.size());
        colors_.resize(vertices.size());
        std::ranges::transform(vertices, positions_.begin(), &Vertex::position);
        std::ranges::transform(vertices, colors_.begin(), &Vertex::color);
        fringes_.add(vertices_, first, OuterEdges::of(positions_, colors_, indices), indices_, firstIndex);
    }
}

void Batcher::quads(std::span<const Vertex> corners, const Paint& paint) {
    static constexpr std::uint32_t twoTriangles[] = {0, 1, 2, 0, 2, 3};
    for (std::uint32_t first = append(corners, prepare(paint)); first + 4 <= vertices_.size(); first += 4)
        appendIndices(twoTriangles, first);
}

void Batcher::mesh(const Mesh& mesh, const Mat4& transform, const Paint& paint) {
    const Color tint = prepare(paint);
    if (tint.a <= 0 && state_.blend != Blend::Opaque)
        return;
    if (paint.material && paint.material->objectSpace) {
        drawAlone(mesh, transform, tint);
        return;
    }
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const std::size_t firstIndex = indices_.size();
    appendMesh(mesh, transform, tint);
    if (fringes()) {
        const OuterEdges& edges = mesh.outerEdges();
        fringes_.add(vertices_, first, edges, indices_, firstIndex,
                     edges.edges.size() - edges.seams <= mostEdges ? Fringes::Along::Every : Fringes::Along::LongOnes);
    }
}

void Batcher::appendMesh(const Mesh& mesh, const Mat4& transform, Color tint) {
    appendIndices(mesh.indices, static_cast<std::uint32_t>(vertices_.size()));
    const Vec3 right = transform[0];
    const Vec3 up = transform[1];
    const Vec3 away = transform[2];
    const Vec3 origin = transform[3];
    const std::uint32_t plainColor = tint.packed();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 local = mesh.positions[i];
        vertices_.push_back({origin + right * local.x + up * local.y + away * local.z,
                             mesh.colors.empty() ? plainColor : (mesh.colors[i] * tint).packed(),
                             mesh.uvs.empty() ? Vec2() : mesh.uvs[i]});
    }
}

void Batcher::drawAlone(const Mesh& mesh, const Mat4& transform, Color tint) {
    flush();
    appendMesh(mesh, Mat4(1), tint);
    for (std::size_t i = 0; i < channelCount; ++i) {
        // A channel that the mesh lacks reads as zero, as an attribute that is not sent would.
        const std::vector<Vec3>& channel = mesh.channels[i];
        const std::vector<Vec3> zeros(channel.empty() ? mesh.positions.size() : 0);
        send<Vec3>(GL_ARRAY_BUFFER, buffers_[firstChannelBuffer + i], channel.empty() ? zeros : channel,
                   bytesHeld_[firstChannelBuffer + i]);
    }
    later([layout = layouts_[channelsLayout]] { glBindVertexArray(layout); });
    flush(transform);
    later([layout = layouts_[plainLayout]] { glBindVertexArray(layout); });
}

void Batcher::applyState(const Mat4& model) {
    model_ = model;
    way_ = {.depth = state_.depthUse, .target = device_.targetKind()};
    std::size_t unit = 0;
    const auto add = [&](const Texture& texture) {
        if (unit < way_.textures.size())
            way_.textures[unit++] = DrawWay::kindOf(texture);
    };
    if (state_.texture) {
        device_.bindTexture(*state_.texture, 0);
        add(*state_.texture);
    }
    for (const auto& [name, location, type] : state_.program->inputs())
        if (const TexturePtr texture = state_.inputs ? state_.inputs->texture(name) : nullptr;
            texture && type == GL_SAMPLER_2D)
            add(*texture);
    programInUse_ = nullptr;
    setDepth(state_.depthUse);
    later([culls = state_.cullsBackFaces] { enableIf(culls, GL_CULL_FACE); });
}

void Batcher::useProgramFor(Blend blend) {
    setBlend(blend);
    way_.blend = blend;
    const Program& program = device_.programFor(*state_.program, way_);
    if (&program == std::exchange(programInUse_, &program))
        return;
    program.use(viewProjection_, model_, state_.texture ? 1.f / Vec2(state_.texture->size()) : Vec2(),
                device_.targetSize());
    if (state_.inputs)
        feed(program, *state_.inputs, device_);
}

void Batcher::drawRuns(std::span<const Sieve::Run> runs) {
    for (const auto& [first, count, opaque] : runs) {
        useProgramFor(opaque ? Blend::Opaque : state_.blend);
        later([first, count] {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        });
        ++statistics_.drawCalls;
    }
}

double Batcher::drawOpenParts(std::span<const Sieve::Run> runs, double pixels) {
    const Rect area = state_.program->movesVertices() ? Rect{Vec2(0), Vec2(1)} : sieve_.area();
    if (area.size().x * area.size().y < wideShare) {
        drawRuns(runs);
        return pixels;
    }

    // Mesa's scissor cuts through the samples of a pixel, so with several samples parts must overlap, and what blends
    // can then have only one. With one, parts that meet at the same pixel neither overlap nor leave a gap.
    std::vector<Rect> parts = cover_.value().openParts(area, std::ranges::max(ranks_));
    const bool multisampled = device_.targetKind() > 1;
    const bool bearsOverlap = state_.blend == Blend::Opaque || (runs.size() == 1 && runs.front().opaque);
    for (; multisampled && !bearsOverlap && parts.size() > 1; parts.pop_back())
        parts.front() = {glm::min(parts.front().min, parts.back().min), glm::max(parts.front().max, parts.back().max)};

    const Vec2 size = device_.targetSize();
    double open = 0;
    later([] { glEnable(GL_SCISSOR_TEST); });
    for (const Rect& part : parts) {
        multisampled ? scissor(glm::floor(part.min * size) - 1.f, glm::ceil(part.max * size) + 1.f)
                     : scissor(glm::round(part.min * size), glm::round(part.max * size));
        drawRuns(runs);
        open += double(part.size().x * size.x) * double(part.size().y * size.y);
    }
    later([] { glDisable(GL_SCISSOR_TEST); });
    return std::min(pixels, open);
}

void Batcher::draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   std::span<const Sieve::Run> runs, double pixels) {
    send(GL_ARRAY_BUFFER, buffers_[vertexBuffer], vertices, bytesHeld_[vertexBuffer]);
    send(GL_ELEMENT_ARRAY_BUFFER, buffers_[indexBuffer], indices, bytesHeld_[indexBuffer]);

    const int triangles = static_cast<int>(indices.size() / 3);
    if (cover_ && triangles <= fewTriangles)
        pixels = drawOpenParts(runs, pixels);
    else
        drawRuns(runs);

    statistics_.triangles += triangles;
    statistics_.vertices += static_cast<int>(vertices.size());
    statistics_.pixels += pixels;
    trianglesNotStarted_ += triangles;
    pixelsNotStarted_ += pixels;
    const Vec2 target = device_.targetSize();
    if (trianglesNotStarted_ >= trianglesToStart || pixelsNotStarted_ >= shareToStart * target.x * target.y) {
        later([] { glFlush(); });
        trianglesNotStarted_ = 0;
        pixelsNotStarted_ = 0;
    }
}

void Batcher::flush(const Mat4& model) {
    setRank(rank_);
    if (!indices_.empty() && state_.program->movesVertices()) {
        applyState(model);
        // Where its shader puts them is not known here: such as the sky, they fill the view.
        const Vec2 view = device_.targetSize();
        draw(vertices_, indices_, std::array{Sieve::Run{.count = indices_.size()}}, double(view.x) * double(view.y));
    } else if (!indices_.empty()) {
        sieve_.setView(viewProjection_ * model, device_.targetSize(), cover_ ? &*cover_ : nullptr);
        sieve_.sift(vertices_, indices_, ranks_, state_.blend == Blend::Alpha && state_.program->keepsAlpha());
        if (!sieve_.indices().empty()) {
            applyState(model);
            draw(sieve_.vertices(), sieve_.indices(), sieve_.runs(), sieve_.pixels());
        }
    }
    vertices_.clear();
    indices_.clear();
    ranks_.clear();
}

}  // namespace tq::gl
