#include "platform/scene/Template.h"

#include "platform/base/Assets.h"
#include "platform/base/Error.h"
#include "platform/scene/Engine.h"
#include "platform/scene/file/SceneBuilder.h"
#include "platform/scene/file/SceneFile.h"
#include "platform/system/Worker.h"

namespace tq {

Template Template::fromText(std::string_view xml) {
    return Template(addSceneText(xml));
}

SceneObject& Template::instantiate(SceneObject* parent) const {
    return instantiate(parent, [](SceneObject&) {});
}

SceneObject& Template::instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    return instantiate(parent, [&](SceneObject& copy) {
        copy.setPosition(position);
        copy.setRotation(rotation);
    });
}

SceneObject& Template::instantiate(SceneObject* parent, const std::function<void(SceneObject&)>& prepare) const {
    if (name_.empty())
        fail("a template was used that is not set");
    const Element& file = readSceneFile(name_);
    if (file.name != "object")
        file.where.fail("a template has one <object> as its root");

    SceneObject& copy = *SceneBuilder::build(file, parent).front();
    prepare(copy);
    SceneBuilder::wake({&copy});
    return copy;
}

void Template::readAhead() const {
    struct Reader : Service {
        Worker worker{Worker::Priority::BelowNormal};
    };
    if (name_.empty())
        return;
    service<Reader>().worker.post([name = name_] {
        try {
            readSceneFile(name);
        } catch (const std::exception&) {
            return;  // Whoever makes a copy meets the same mistake, and reports it.
        }
    });
}

void parseField(std::string_view text, Template& value) {
    if (!text.empty())
        assets::path(fmt::format("{}.xml", text));
    value = Template(std::string(text));
}

}  // namespace tq
