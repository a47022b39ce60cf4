#pragma once

#include "platform/render/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

class Fields;
class Material;

/// In scene files it is written as a name, and means the run's shared material of that name.
using MaterialPtr = std::shared_ptr<Material>;

enum class Blend {
    Opaque,
    Alpha,
    Additive,
    Screen,  ///< Adds ever less as white comes near. It ignores alpha, so the shader has to multiply that in.
    /// The shader gets what the target holds as its `result`, and works out what replaces it. Only where the driver
    /// lets shaders read their target (`targetsCanBeRead`).
    InShader
};

/// How triangles look: a shader, a way of blending, and named properties. See docs/drawing.md.
///
/// The colour of a pixel is vertex colour × renderer colour × the `tints` × the texture, unless the shader does more.
/// Copies of a material that differ only in their tints are still drawn in one batch, so copies are cheap.
class Material {
public:
    struct Property {
        std::string name;
        Vec4 value;
        TexturePtr texture;

        bool operator==(const Property&) const = default;
    };

    std::string shader = "flat";  ///< "shaders/NAME.glsl".
    Blend blend = Blend::Alpha;
    bool cullsBackFaces = false;
    bool objectSpace = false;  ///< The shader gets a mesh's own positions and channels. Such meshes are not batched.

    /// The colours, its own or global ones, that are multiplied into the vertex colours. One that is not set is white.
    std::vector<std::string> tints{"_Color", "_TintColor"};

    /// The material of "materials/NAME.xml", the same object for the whole run. Throws for a mistake in the file.
    static MaterialPtr shared(std::string_view name);
    MaterialPtr copy() const { return std::make_shared<Material>(*this); }

    // A property that the material lacks has its global value; failing that it is white, zero or null.

    bool has(std::string_view name) const;
    Color color(std::string_view name = "_Color") const;
    float number(std::string_view name) const;
    Vec4 vector(std::string_view name) const;
    TexturePtr texture(std::string_view name = "_MainTex") const;

    void setColor(std::string_view name, Color value);
    void setColor(Color value) { setColor("_Color", value); }
    void setNumber(std::string_view name, float value);
    void setVector(std::string_view name, Vec4 value);
    void setTexture(std::string_view name, TexturePtr texture);

    /// Its own or the global one; null when there is neither.
    const Property* find(std::string_view name) const;

    /// Its own alone.
    const std::vector<Property>& properties() const { return properties_; }

    /// The product of the `tints`.
    Color tint() const;

    void fields(Fields& f);

private:
    Property& own(std::string_view name);

    std::vector<Property> properties_;
};

void parseField(std::string_view text, MaterialPtr& material);

/// Colours that every material sees, such as "_AmbientImitation". They last for the run, and start white.
void setGlobalColor(std::string_view name, Color value);
Color globalColor(std::string_view name);
const std::vector<Material::Property>& globalProperties();

/// The scene's ambient light: the global colour "_AmbientLight".
void setAmbientLight(Color value);
Color ambientLight();

}  // namespace tq
