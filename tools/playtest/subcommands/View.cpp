/*
 * Builds templates or scenes by themselves, runs them briefly and saves a picture. The order in
 * run() matters: the driver starts first, all objects are built, a camera is added if none of them
 * brings a main one, and only then do they wake.
 */
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/file/SceneBuilder.h"
#include "platform/scene/file/SceneFile.h"
#include "playtest/Driver.h"
#include "playtest/Subcommand.h"

namespace tq {
namespace {

constexpr float cameraZ = -10;

/// What is on it lights the dark world, and is never seen itself.
constexpr int lightsLayer = 8;

// Centre, zoom, background and perspective are read by addCamera() alone, so they have no effect
// on a template that brings its own main camera.
struct View {
    DriverOptions options{{.scene = ""}};
    std::string names;
    std::filesystem::path picture;
    Vec2 center;
    float halfHeight = 18;
    float seconds = 0.1f;
    bool perspective = false;
    Color background = Color::fromBytes(126, 168, 204);

    void declare(CommandLine& line) {
        options.declare(line);
        line.option("TEMPLATE", names, "A template, or scenes/NAME; several are joined by commas");
        line.option("PICTURE", picture, "The PNG file to write");
        line.option("--at X Y", center, "Where the camera looks");
        line.option("--zoom HALFHEIGHT", halfHeight, "Half the height of the view, in world units");
        line.option("--seconds S", seconds, "How long the scene runs first");
        line.option("--background COLOUR", background, "As #RRGGBB");
        line.flag("--perspective", perspective, "Look with a perspective camera that sees as much at z = 0");
    }

    /// Before the templates wake, since they may ask for the main camera.
    void addCamera() const {
        SceneObject& object = scene().create("ViewCamera");
        object.tag = "MainCamera";
        Camera& camera = object.add<Camera>();
        camera.backgroundColor = background;
        // Clears bit 8 of the mask and leaves the other layers visible.
        camera.cullingMask.bits &= ~(1U << lightsLayer);
        camera.orthographic = !perspective;
        camera.orthographicSize = halfHeight;
        // Half the view's height at distance d is d * tan(fov / 2), so this is the distance at
        // which z = 0 shows `halfHeight`. With 18 and a field of view of 60 degrees, the camera
        // stands at about z = -31.2.
        const float perspectiveZ = -halfHeight / std::tan(camera.fieldOfView / 2 * degToRad);
        object.setPosition(Vec3(center, perspective ? perspectiveZ : cameraZ));
    }

    bool run() const {
        Driver driver(options);
        std::vector<SceneObject*> roots;
        for (const std::string_view name : splitText(names, ","))
            std::ranges::copy(SceneBuilder::build(readSceneFile(name), nullptr), std::back_inserter(roots));
        // Searches the whole tree under a root. A camera with another tag doesn't count, and the
        // view's own is then added beside it.
        const auto hasOwnCamera = [](const SceneObject* root) {
            return std::ranges::any_of(root->findAllInChildren<Camera>(),
                                       [](const Camera* camera) { return camera->object().tag == "MainCamera"; });
        };
        if (std::ranges::none_of(roots, hasOwnCamera))
            addCamera();
        SceneBuilder::wake(roots);

        driver.runSeconds(seconds);
        driver.screenshot(picture);
        return driver.errorCount() == 0;
    }
};

const Subcommand view("view", "Photograph a template or a scene without the game around it", Subcommand::job<View>);

}  // namespace
}  // namespace tq
