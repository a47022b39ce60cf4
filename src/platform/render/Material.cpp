/*
 * Keeps the named properties that materials draw with, and a run-wide library of the materials
 * read from files. Values are looked up in the material first and then in the library's globals,
 * which are themselves a material and so share its setters and getters. The setters all end in one
 * function that finds a property by name or adds it.
 */
#include "platform/render/Material.h"

#include "platform/base/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

#include <map>

namespace tq {
namespace {

constexpr std::string_view ambientLightName = "_AmbientLight";

struct MaterialLibrary : Service {
    std::map<std::string, MaterialPtr, std::less<>> materials;
    Material globals;
};

/// A property as a material's file gives it.
template <class T>
struct Named {
    std::string name;
    T value{};

    void fields(Fields& f) { FIELDS(f, name, value); }
};

template <class T>
std::vector<Named<T>> readProperties(Fields& f, std::string_view element) {
    std::vector<Named<T>> properties;
    f(element, properties);
    return properties;
}

const Material::Property* findIn(const std::vector<Material::Property>& properties, std::string_view name) {
    const auto found = std::ranges::find(properties, name, &Material::Property::name);
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace

MaterialPtr Material::shared(std::string_view name) {
    auto& materials = service<MaterialLibrary>().materials;
    if (const auto known = materials.find(name); known != materials.end())
        return known->second;
    // The material enters the library only after its file has been read, so one whose reading
    // throws is not kept, and the next call reads the file again.
    auto material = std::make_shared<Material>();
    Fields::readFile(fmt::format("materials/{}", name), *material);
    return materials.emplace(name, std::move(material)).first->second;
}

void Material::fields(Fields& f) {
    FIELDS(f, shader, blend, cullsBackFaces, objectSpace, tints);
    if (!assets::find(fmt::format("shaders/{}.glsl", shader)))
        fail("there is no shader \"{}\"", shader);
    // Colours, numbers and vectors share one value for each name, so the last one set wins: a
    // number 2 after a colour of the same name leaves (2, 0, 0, 0). A texture is kept beside that
    // value and does not replace it.
    for (const auto& [name, value] : readProperties<Color>(f, "color"))
        setColor(name, value);
    for (const auto& [name, value] : readProperties<float>(f, "number"))
        setNumber(name, value);
    for (const auto& [name, value] : readProperties<Vec4>(f, "vector"))
        setVector(name, value);
    for (const auto& [name, value] : readProperties<Sprite>(f, "texture"))
        setTexture(name, value.texture);
}

bool Material::has(std::string_view name) const {
    return findIn(properties_, name) != nullptr;
}

// A property of its own hides the global one entirely, even if only its texture was ever set; its
// value is then zero.
const Material::Property* Material::find(std::string_view name) const {
    const Property* property = findIn(properties_, name);
    return property ? property : findIn(service<MaterialLibrary>().globals.properties_, name);
}

// A new property starts with a zero value and no texture. Adding one may move the list, so earlier
// references and pointers to properties do not outlast it.
Material::Property& Material::own(std::string_view name) {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found != properties_.end() ? *found : properties_.emplace_back(Property{std::string(name), {}, nullptr});
}

Color Material::color(std::string_view name) const {
    const Property* property = find(name);
    return property ? Color{property->value.r, property->value.g, property->value.b, property->value.a} : Color();
}

float Material::number(std::string_view name) const {
    return vector(name).x;
}

Vec4 Material::vector(std::string_view name) const {
    const Property* property = find(name);
    return property ? property->value : Vec4();
}

TexturePtr Material::texture(std::string_view name) const {
    // Textures come from the material's own properties alone, without the globals.
    const Property* property = findIn(properties_, name);
    return property ? property->texture : nullptr;
}

void Material::setColor(std::string_view name, Color value) {
    setVector(name, {value.r, value.g, value.b, value.a});
}

void Material::setNumber(std::string_view name, float value) {
    setVector(name, {value, 0, 0, 0});
}

void Material::setVector(std::string_view name, Vec4 value) {
    own(name).value = value;
}

void Material::setTexture(std::string_view name, TexturePtr texture) {
    own(name).texture = std::move(texture);
}

Color Material::tint() const {
    // Starts white, so names that are set nowhere change nothing: a red "_Color" without a
    // "_TintColor" gives red.
    Color product;
    for (const std::string& name : tints)
        product = product * color(name);
    return product;
}

void parseField(std::string_view text, MaterialPtr& material) {
    // Equal names give the same object, so a change made through one holder shows in all; copy()
    // gives one to change alone.
    material = text.empty() ? nullptr : Material::shared(text);
}

void setGlobalColor(std::string_view name, Color value) {
    service<MaterialLibrary>().globals.setColor(name, value);
}

Color globalColor(std::string_view name) {
    return service<MaterialLibrary>().globals.color(name);
}

const std::vector<Material::Property>& globalProperties() {
    return service<MaterialLibrary>().globals.properties();
}

void setAmbientLight(Color value) {
    setGlobalColor(ambientLightName, value);
}

Color ambientLight() {
    return globalColor(ambientLightName);
}

}  // namespace tq
