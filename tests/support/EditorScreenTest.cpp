/*
 * Turns places given in map nodes into pointer input on the editor's screen. Taps, strokes, arcs
 * and slider drags all end in strokePixels, which sends either mouse or touch events depending on
 * the device chosen when the slot list was opened. The remaining functions read back what the
 * editor shows or has saved, so a test can act and check without calling the editing code
 * directly.
 */
#include "support/EditorScreenTest.h"

#include "core/hud/Toast.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"

namespace tq {

// The device is set first because later presses and strokes depend on it; touch also starts the
// game in its mobile variant.
void EditorScreenTest::openSlotList(Device pointer) {
    device = pointer;
    startAt(pointer == Device::Touch);
    setProgress(19);
    press("PlayButton");
    press("LevelEditorGeneratorButton");
}

void EditorScreenTest::openEmptyLevel(Device pointer) {
    openSlotList(pointer);
    // The order matters, as each button appears through the press before it.
    for (const char* button : {"SlotRow", "CreateEmptyLevelButton", "GenerateMapButton"})
        press(button);
    ASSERT_EQ(screen(), ScreenType::EditorGeneratorEditScreen);
}

// Needs at least one pixel. For a mouse the down flag has no effect: the button is pressed by a
// separate command, after the pointer has been moved to the first pixel. For touch the flag itself
// begins and ends the contact.
void EditorScreenTest::strokePixels(const std::vector<Vec2>& pixels) {
    const bool byMouse = device == Device::Mouse;
    const auto send = [&](Vec2 pixel, bool down) {
        driver->send(byMouse ? InputEvent(MouseMoveEvent{pixel}) : TouchEvent{0, pixel, down});
    };
    send(pixels.front(), true);
    if (byMouse)
        play("mouse left down");
    for (const Vec2 pixel : pixels)
        send(pixel, true);
    send(pixels.back(), false);
    if (byMouse)
        play("mouse left up");
    runFrames(2);
}

void EditorScreenTest::tapNode(Vec2 node) {
    strokePixels({pixelOf(node)});
}

// All pixels are worked out before any is sent, so the stroke does not follow a camera that moves
// meanwhile.
void EditorScreenTest::stroke(const std::vector<Vec2>& nodes) {
    std::vector<Vec2> pixels{pixelOf(nodes.front())};
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        // One step more than the whole distance keeps neighbouring points less than a node apart.
        // From (0, 0) to (3, 4) the distance is 5, which gives 6 steps of 0.83 nodes.
        const int steps = 1 + int(glm::distance(nodes[i - 1], nodes[i]));
        for (int step = 1; step <= steps; ++step)
            pixels.push_back(pixelOf(lerpClamped(nodes[i - 1], nodes[i], float(step) / float(steps))));
    }
    strokePixels(pixels);
}

void EditorScreenTest::strokeArc(Vec2 center, float radius, int fromDegrees, int toDegrees) {
    std::vector<Vec2> nodes;
    const int step = toDegrees > fromDegrees ? 2 : -2;
    // Multiplying by the step makes one condition serve both directions. From 90 to 0 the step is
    // -2: at 0 the product is 0 and the node is added, at -2 it is -4 and the loop ends. With an
    // odd span the last degree is not reached, as 0 to 5 stops at 4.
    for (int degrees = fromDegrees; (toDegrees - degrees) * step >= 0; degrees += step)
        nodes.push_back(center + directionOf(float(degrees)) * radius / map().voxelSize);
    stroke(nodes);
}

void EditorScreenTest::selectRegion(Vec2 corner, Vec2 oppositeCorner) {
    press("SelectRegionButton");
    stroke({corner, oppositeCorner});
}

void EditorScreenTest::placeStartAndLanding(Vec2 start, Vec2 landing) {
    press("StartButton");
    tapNode(start);
    press("LandingButton");
    tapNode(landing);
}

void EditorScreenTest::addGenerators(const std::vector<Vec2>& nodes) {
    press("GeneratorButton");
    for (const Vec2 node : nodes)
        tapNode(node);
    press("GeneratorButton");
}

// The cast throws when the named control is not a slider.
void EditorScreenTest::slide(std::string_view slider, float share) {
    auto& target = dynamic_cast<Slider&>(control(slider));
    scrollIntoView(target.rectTransform(), true);
    // A frame has to pass after scrolling, before the track's place on screen is read.
    runFrames(1);
    const Rect track = target.handle->parent()->screenRect();
    const Vec2 end(std::lerp(track.min.x, track.max.x, share), track.center().y);
    // The detour to the right makes a real drag even when the end is the centre. On a track from x
    // = 100 to 300, a share of 0.25 moves the pointer from 200 to 250 and then to 150.
    strokePixels({track.center(), track.center() + Vec2(track.size().x / 4, 0), end});
}

void EditorScreenTest::enterText(std::string_view field, std::string_view text) {
    press(field);
    driver->send(KeyEvent{Key::LeftControl, true});
    // Selecting everything and deleting it first means that an empty text leaves the field empty.
    driver->tap(Key::A);
    driver->send(KeyEvent{Key::LeftControl, false});
    play("key Backspace tap");
    if (!text.empty())
        driver->type(text);
    play("key Return tap");
}

ObjectsPanelUI& EditorScreenTest::tool() {
    return named("MapEditor").get<ObjectsPanelUI>();
}

// Valid only for the camera's present position, so it should be asked again after the view moves.
Vec2 EditorScreenTest::pixelOf(Vec2 node) {
    return game().cam->worldToScreen(
        map().NodeCoordToLocalTransformPosition(node.x, node.y, map().mapWidth, map().mapHeight));
}

std::vector<Vec2> EditorScreenTest::generatorNodes() {
    std::vector<Vec2> nodes;
    for (const auto& record : map().levelEditorObjectsList)
        if (record->IsRocketGenerator())
            nodes.push_back(record->nodePosition);
    return nodes;
}

std::string EditorScreenTest::toast() {
    return Toast::currentText();
}

std::string EditorScreenTest::textOf(std::string_view object) {
    return named(object).get<Text>().text();
}

bool EditorScreenTest::showsHandles() {
    const std::initializer_list<Ref<SceneObject>> handles{map().MoveElement,
                                                          map().RotationElement,
                                                          map().RotationElement2,
                                                          map().CircleEditorIndicator,
                                                          map().CloneObjectButton->object(),
                                                          map().RemoveObjectButton->object()};
    return std::ranges::any_of(handles, [](const Ref<SceneObject>& handle) { return handle->activeSelf(); });
}

std::vector<std::string> EditorScreenTest::levelFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files::dataFolder()))
        if (entry.path().extension() == ".lvl")
            names.push_back(entry.path().stem().string());
    // A directory is listed in no fixed order; sorting makes the result comparable.
    std::ranges::sort(names);
    return names;
}

}  // namespace tq
