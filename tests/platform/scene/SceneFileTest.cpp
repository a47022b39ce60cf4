/*
 * Loads small scenes through the XML reader and checks the objects, fields and error messages that
 * come out. Sample is a component with one field of each kind the tests need, and its fields
 * method is what the reader goes through to fill them. The tests build on that with templates,
 * loops, conditions and formulas, and the last one feeds in mistakes and checks both the reported
 * line and that the scene stays empty.
 */
#include "platform/scene/Fields.h"
#include "platform/scene/file/Variables.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using testing::ElementsAre;

class Sample : public Component {
public:
    // The gap in the values shows whether a mode is read by its name and not by its position in
    // the list.
    enum class Mode { Slow, Fast = 4 };
    struct Stop {
        Vec2 at;
        void fields(Fields& f) { FIELDS(f, at); }
    };

    float speed = 1;
    Mode mode = Mode::Slow;
    Color tint;
    std::vector<Vec2> outline;
    Ref<SceneObject> target;
    std::vector<Ref<Sample>> others;
    std::vector<Stop> stops;

    void fields(Fields& f) override {
        FIELDS(f, speed, mode, tint, outline, target, others);
        // The list is filled from child elements called stop, one entry for each, so its name in
        // XML differs from that of the member.
        f("stop", stops);
        // The check comes after the fields are read, so it sees the new speed. Its error is
        // reported with the component, the object and the line.
        if (speed < 0)
            fail("speed is negative");
    }
};
REGISTER_COMPONENT(Sample);

using SceneFile = SceneTest;

TEST_F(SceneFile, EachCopyRefersToItsOwnObjects) {
    const Template gate("scene-tests/gate");
    // A reference resolved once for the template, and not for each copy, would make both targets
    // point into the same gate.
    for (SceneObject* copy : {&gate.instantiate(), &gate.instantiate(Vec3(5, 0, 0))})
        EXPECT_EQ(copy->get<Sample>().target->parent(), copy);
}

TEST_F(SceneFile, ATemplateTakesParametersAndOverrides) {
    spawn(R"(
        <object name="Level">
          <object name="Wide" template="scene-tests/gate" width="10" opener="Narrow">
            <Sample mode="Fast" tint="#FF000080/0.5" outline="0 1, 2 3"><stop at="2 2"/><stop at="3 3"/></Sample>
            <object name="Bar" position="0 7"/>
            <object name="Sign" remove="true"/>
          </object>
          <object name="Narrow" template="scene-tests/gate"/>
        </object>)");

    // The tag on Wide sets no speed, and the default is 1, so the 5 comes from the template. Its
    // overrides reach inside the copy: Bar is moved, and Sign is removed, which leaves one child.
    auto& wide = named("Wide").get<Sample>();
    EXPECT_EQ(wide.speed, 5);
    // The lookup by name gives the address of the member itself, so a write through it changes the
    // component.
    EXPECT_EQ(wide.floatField("speed"), &wide.speed);
    EXPECT_EQ(wide.mode, Sample::Mode::Fast);
    // The alpha 80 is 128 / 255 = 0.502, and the /0.5 after the colour halves it.
    EXPECT_NEAR(wide.tint.a, 0.25f, 0.01f);
    EXPECT_THAT(wide.outline, ElementsAre(Vec2(0, 1), Vec2(2, 3)));
    EXPECT_EQ(wide.stops.size(), 2U);
    EXPECT_EQ(wide.target->localScale(), Vec3(10, 1, 1));
    EXPECT_EQ(wide.target->localPosition(), Vec3(0, 7, 0));
    EXPECT_EQ(wide.object().children().size(), 1U);
    EXPECT_EQ(wide.others.at(0)->speed, 2);
}

TEST_F(SceneFile, RepeatsAndConditionsMakeObjects) {
    // The delimiter xml is needed because the text contains a closing bracket followed by a quote,
    // which would end a plain raw string.
    const SceneObject& ring = spawn(R"xml(
        <object>
          <let radius="10"/>
          <repeat count="4">
            <if test="$(i != 2)">
              <object name="Spoke$i" position="$(radius * cos(i * 90)) $(radius * sin(i * 90))"/>
            </if>
          </repeat>
          <repeat each="1 2, 3 4"><object name="Post$i" position="$item"/></repeat>
        </object>)xml");
    // The spokes 0, 1 and 3 and two posts make five. Angles are in degrees, and Spoke3 at 270 is
    // compared exactly, so its x must come out as zero without a rounding remainder.
    EXPECT_EQ(ring.children().size(), 5U);
    EXPECT_EQ(named("Spoke3").position(), Vec3(0, -10, 0));
    EXPECT_EQ(named("Post1").position(), Vec3(3, 4, 0));
}

TEST(SceneFormula, GivesWhatOneWouldExpect) {
    Variables variables;
    variables.set("size", "6 8");
    variables.set("notch", "2");
    // A double dollar gives a single one, and pick counts from 0 and wraps around: 4 % 3 = 1
    // chooses 'b'. The word not binds more loosely than ==, so it denies the whole comparison.
    const std::pair<const char*, const char*> cases[] = {
        {"$(1 + 2 * -3 - (4 - 1) / 2)", "-6.5"},
        {"$(y(size) % 3) of $size$$", "2 of 6 8$"},
        {"$(if(notch > 1 and not notch == 3, 'deep', 'flat'))", "deep"},
        {"$(pick(4, 'a', 'b', 'c'))", "b"},
        {"$(mix('#000000', '#FF8000', 0.5))", "#804000FF"},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(variables.substitute(text), result);
}

TEST_F(SceneFile, AMistakeNamesItsLineAndLeavesNothingBehind) {
    // References are looked up after all objects are made: Child and both Twins come later in the
    // text than the Sample that names them, and are still found.
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "there is no component Nonsense"},
        {"<Sample sped='2'/>", "Sample has no attribute sped"},
        {"<Sample><halt/></Sample>", "Sample has no element halt"},
        {"<Sample speed='nan'/>", "is not a number"},
        {"<Sample speed='-1'/>", "Sample of Top: speed is negative"},
        {"<Sample mode='Brisk'/>", "is none of Slow, Fast"},
        {"<Sample target='Nobody'/>", "no object is named Nobody"},
        {"<Sample others='Child'/><object name='Child'/>", "Child has no Sample"},
        {"<Sample target='Twin'/><object name='Twin'/><object name='Twin'/>", "more than one"},
        {"<Sample speed='$(1 +)'/>", "is missing"},
        {"<Sample style='unheard'/>", "the style unheard"},
        {"<object template='nowhere'/>", "missing asset nowhere.xml"},
        {"<object template='scene-tests/gate' height='2'/>", "height"},
        {"<object name=Unquoted/>", "attribute"},
    };
    for (const auto& [line, message] : cases) {
        // The two line breaks put each mistake on the third line, which the message must name.
        const auto load = [text = line] { spawn(fmt::format("<object name='Top'>\n\n{}\n</object>", text)); };
        EXPECT_THAT(load,
                    testing::ThrowsMessage<Error>(AllOf(testing::HasSubstr(".xml:3: "), testing::HasSubstr(message))));
        // Top is begun before the mistake inside it is met, so a failed load has to take it away
        // again.
        EXPECT_TRUE(scene().roots().empty()) << line;
    }
}

}  // namespace
}  // namespace tq
