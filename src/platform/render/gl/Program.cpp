/*
 * Turns shader text files into linked GL programs and sets their uniforms. The constructor expands
 * the includes, puts the variant's defines and the common text in front, compiles that one body
 * for both stages and links it, calling GL directly because it needs the answers. Uniform
 * locations are then looked up once and kept. `use` and the destructor instead pass their GL calls
 * to `later`, with copies of the values they need.
 */
#include "platform/render/gl/Program.h"

#include "platform/base/Assets.h"
#include "platform/base/Error.h"
#include "platform/render/gl/Commands.h"
#include "platform/scene/Time.h"

#include <array>
#include <map>

namespace tq::gl {
namespace {

using Message = std::array<char, 1024>;

/// A shader that needs a later language says so on its first line.
constexpr std::string_view versionDirective = "#version ";

/// Returns the compiler's complaint, which is empty when it has none.
std::string attachStage(GLuint program, GLenum stage, const std::string& version, const std::string& body) {
    // The version leads because GLSL lets only blanks and comments precede it. Both stages get the
    // same body, so the define after it is what tells them apart.
    const char* const pieces[] = {version.c_str(),
                                  stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message message{};
    if (!compiled)
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // While attached, the shader is only marked for deletion; GL frees it along with the program.
    glDeleteShader(shader);
    return message.data();
}

/// The text of "shaders/NAME.glsl", with each `#include "NAME"` in it replaced by that file.
std::string sourceOf(std::string_view shader) {
    constexpr std::string_view directive = "#include \"";
    std::string text = assets::read(fmt::format("shaders/{}.glsl", shader));
    for (std::size_t start = 0; (start = text.find(directive, start)) != std::string::npos;) {
        const std::size_t name = start + directive.size();
        const std::size_t end = text.find('"', name);
        const std::string included = assets::read(fmt::format("shaders/{}.glsl", text.substr(name, end - name)));
        text.replace(start, end + 1 - start, included);
        // The search goes on behind the inserted text. An include inside an included file is
        // therefore left as it stands, and a file that names itself cannot loop.
        start += included.size();
    }
    return text;
}

// This searches the text without preprocessing it, so a define within an `#if` counts for every
// variant.
bool says(std::string_view source, std::string_view what) {
    return source.find(fmt::format("#define {}", what)) != std::string_view::npos;
}

GLuint link(std::string_view shader, std::string_view source, Variant variant) {
    std::string version = "#version 300 es\n";
    int firstLine = 1;
    if (source.starts_with(versionDirective)) {
        // Without a line break the whole source is the version line, and nothing remains. For
        // "#version 310 es" followed by code, that line moves to the front of the program and the
        // rest is numbered from 2, so that messages match the file's own lines until an include
        // shifts them.
        const std::size_t end = std::min(source.find('\n'), source.size());
        version = fmt::format("{}\n", source.substr(0, end));
        source.remove_prefix(std::min(end + 1, source.size()));
        firstLine = 2;
    }
    if (variant.readsTarget)
        version += "#extension GL_EXT_shader_framebuffer_fetch : require\n";
    const std::string body =
        fmt::format("#define PASS {}\n#define TEXTURED {:d}\n#define BLENDED {:d}\n#define FORMULA {}\n"
                    "#define READS_TARGET {:d}\n{}\n#line {}\n{}",
                    variant.pass, variant.textured, variant.blended, variant.formula, variant.readsTarget,
                    sourceOf("common"), firstLine, source);
    const GLuint program = glCreateProgram();
    const std::string complaints =
        attachStage(program, GL_VERTEX_SHADER, version, body) + attachStage(program, GL_FRAGMENT_SHADER, version, body);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that did not compile also makes linking fail, so this one check covers both. Compile
    // messages come before the link log, and only the first line of them is reported.
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        glDeleteProgram(program);
        const std::string reason = complaints + message.data();
        fail("shaders/{}.glsl: {}", shader, reason.substr(0, reason.find('\n')));
    }
    return program;
}

}  // namespace

bool shaderSays(std::string_view shader, std::string_view what) {
    static std::map<std::string, std::string, std::less<>> sources;
    auto known = sources.find(shader);
    if (known == sources.end())
        known = sources.emplace(std::string(shader), sourceOf(shader)).first;
    return says(known->second, what);
}

Program::Program(std::string_view shader, Variant variant) : Program(shader, sourceOf(shader), variant) {}

// Members are initialised in the order of their declaration: `id_` must stay ahead of the
// locations, which are asked of the linked program. A uniform that the shader lacks or does not
// use gets -1, which is how `readsTime` knows.
Program::Program(std::string_view shader, const std::string& source, Variant variant)
    : shader_(shader), variant_(variant), id_(link(shader, source, variant)),
      movesVertices_(says(source, "MOVES_VERTICES")), keepsAlpha_(!variant.textured && says(source, "KEEPS_ALPHA")),
      fadesWithAlpha_(says(source, "FADES_WITH_ALPHA")), viewProjection_(glGetUniformLocation(id_, "viewProjection")),
      model_(glGetUniformLocation(id_, "model")), texelSize_(glGetUniformLocation(id_, "texelSize")),
      targetSize_(glGetUniformLocation(id_, "targetSize")), time_(glGetUniformLocation(id_, "time")) {
    findInputs();
}

Program::~Program() {
    later([id = id_] { glDeleteProgram(id); });
}

void Program::findInputs() {
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        Message name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, i, name.size(), nullptr, &length, &type, name.data());
        // A leading underscore marks what materials feed. "_MainTex" is left out, and so keeps a
        // sampler's initial value, unit 0.
        if (name[0] == '_' && std::string_view(name.data()) != "_MainTex")
            inputs_.push_back({name.data(), glGetUniformLocation(id_, name.data()), type});
    }
}

void Program::use(const Mat4& viewProjection, const Mat4& model, Vec2 texelSize, Vec2 targetSize) const {
    const std::array locations{viewProjection_, model_, texelSize_, targetSize_, time_};
    // The time is taken when `use` is called, not when the command runs. GL ignores a uniform set
    // at location -1, so absent ones need no check.
    later([id = id_, locations, viewProjection, model, texelSize, targetSize, time = Time::time()] {
        const auto [viewProjectionAt, modelAt, texelSizeAt, targetSizeAt, timeAt] = locations;
        glUseProgram(id);
        glUniformMatrix4fv(viewProjectionAt, 1, GL_FALSE, &viewProjection[0][0]);
        glUniformMatrix4fv(modelAt, 1, GL_FALSE, &model[0][0]);
        glUniform2f(texelSizeAt, texelSize.x, texelSize.y);
        glUniform2f(targetSizeAt, targetSize.x, targetSize.y);
        glUniform1f(timeAt, time);
    });
}

}  // namespace tq::gl
