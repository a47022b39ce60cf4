#pragma once

#include "platform/base/Math.h"

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

namespace tq::gl {

/// One of the ways in which a shader's file is compiled.
struct Variant {
    int pass = 0;
    bool textured = false;
    bool blended = false;      ///< Its result's colour is multiplied by its alpha.
    int formula = 0;           ///< See `Texture::formula`.
    bool readsTarget = false;  ///< Its result begins as what the target holds; see `Blend::InShader`.

    auto operator<=>(const Variant&) const = default;
};

/// Whether "shaders/NAME.glsl" says `what` of itself, such as FILLS_VIEW (see common.glsl). Each file is read once.
bool shaderSays(std::string_view shader, std::string_view what);

/// One variant of "shaders/NAME.glsl", compiled and linked.
class Program {
public:
    /// A uniform that materials feed.
    struct Input {
        std::string name;
        GLint location = -1;
        GLenum type = GL_FLOAT;
    };

    /// Throws with the compiler's message.
    Program(std::string_view shader, Variant variant);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Makes it current. "_MainTex" reads the texture unit 0; `targetSize` is in pixels.
    void use(const Mat4& viewProjection, const Mat4& model, Vec2 texelSize, Vec2 targetSize) const;

    const std::vector<Input>& inputs() const { return inputs_; }
    const std::string& shader() const { return shader_; }
    Variant variant() const { return variant_; }

    // What the shader says of itself; see common.glsl.
    bool movesVertices() const { return movesVertices_; }
    bool keepsAlpha() const { return keepsAlpha_; }
    bool readsTime() const { return time_ != -1; }
    bool fadesWithAlpha() const { return fadesWithAlpha_; }

private:
    Program(std::string_view shader, const std::string& source, Variant variant);
    void findInputs();

    std::string shader_;
    Variant variant_;
    GLuint id_;
    bool movesVertices_;
    bool keepsAlpha_;
    bool fadesWithAlpha_;
    GLint viewProjection_ = -1;
    GLint model_ = -1;
    GLint texelSize_ = -1;
    GLint targetSize_ = -1;
    GLint time_ = -1;
    std::vector<Input> inputs_;
};

}  // namespace tq::gl
