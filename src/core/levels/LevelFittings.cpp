/*
 * Fits a loaded level with shared pieces: a common landing site in place of its own, and hint
 * bubbles on the world canvas. The bubbles come from a fixed table, matched by pack and level id.
 * Each is tied to a trigger zone found by tag and order among the level's children, so reordering
 * those children changes which zone removes which bubble.
 */
#include "core/levels/LevelFittings.h"

#include "core/levels/LevelPrefabScript.h"
#include "menus/panels/HintScript.h"
#include "objects/triggers/DestroyOnTriggerScript.h"
#include "objects/triggers/TriggerScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Template.h"

namespace tq {
namespace {

constexpr float landingZoneHeight = 0.66f;
constexpr float landingZoneLift = 0.17f;

struct Hint {
    int levelPackId;
    int levelId;
    Vec2 position;  ///< On the world canvas.
    HintScript::ArrowPosition arrow;
    HintScript::Type type;
    // Counted from 0, separately for good and bad zones.
    int zoneNumber;  ///< Among the level's children that are zones of this type.
};

const Hint hints[] = {
    {1, 5, {-57, -44}, HintScript::ArrowPosition::Left, HintScript::Type::Good, 0},
    {1, 5, {352, -44}, HintScript::ArrowPosition::Right, HintScript::Type::Good, 1},
    {1, 6, {162, -120}, HintScript::ArrowPosition::Bottom, HintScript::Type::Bad, 0},
};

TriggerScript* zoneOf(const Hint& hint, const SceneObject& level) {
    const std::string_view tag = hint.type == HintScript::Type::Good ? "triggerGood" : "triggerEvil";
    int number = 0;
    // The counter moves only on a matching tag, because `&&` skips the rest otherwise. For zone 1
    // the first match compares 0 and goes on, and the second compares 1 and is taken.
    for (const SceneObject* child : level.children())
        if (child->tag == tag && number++ == hint.zoneNumber)
            return child->find<TriggerScript>();
    return nullptr;
}

}  // namespace

// Carries over the old site's place, zone width, horizontal offset and emission rate; the zone's
// height and lift are the shared constants. The level must have a landing site with a box collider
// and a particle system.
SceneObject& replaceLandingSite(LevelPrefabScript& level, const Template& sharedSite) {
    SceneObject& old = *level.LandingSite;
    const auto& oldZone = old.get<BoxCollider>();
    // The collider's size is in the old site's own units, so its scale is applied: a size of 2 at
    // scale 1.5 gives a width of 3.
    const float width = oldZone.size().x * old.worldScale().x;

    SceneObject& site = sharedSite.instantiate(old.position(), old.rotation());
    auto& zone = site.get<BoxCollider>();
    zone.setSize({width, landingZoneHeight});
    zone.setOffset({oldZone.offset().x, landingZoneLift});
    auto& motes = site.get<ParticleSystem>();
    motes.emissionRate = old.get<ParticleSystem>().emissionRate;
    // The radius reaches from the middle to either edge, so the motes span the zone's width.
    motes.shapeRadius = width / 2;
    site.setParent(old.parent());

    // Everything needed from the old site has been read by now. It is switched off first, so that
    // it is out of play whenever its destruction takes effect.
    old.setActive(false);
    old.destroy();
    // Keeps later users of the level from reaching the destroyed site.
    level.LandingSite = site;
    return site;
}

// Adds to what is on the canvas and removes nothing, so calling it twice for a level gives two
// sets of bubbles.
void addHints(int levelPackId, int levelId, const SceneObject& level, const Template& bubble, SceneObject& canvas) {
    for (const Hint& hint : hints) {
        if (hint.levelPackId != levelPackId || hint.levelId != levelId)
            continue;
        SceneObject& copy = bubble.instantiate(&canvas);
        auto& script = copy.get<HintScript>();
        script.Init();
        script.SetPosition(Vec3(hint.position, 0));
        script.SetArrowPosition(hint.arrow);
        script.SetType(hint.type);
        // If the level has no such zone, the bubble is still shown, but gets no trigger to remove
        // it.
        if (TriggerScript* zone = zoneOf(hint, level))
            copy.add<DestroyOnTriggerScript>([&](auto& remover) { remover.triggerList = {zone}; });
    }
}

// Spares the compass text by its name alone: renaming that object would get it destroyed, and so
// is any other child put on this canvas.
void removeHints(SceneObject& canvas) {
    for (SceneObject* child : canvas.children())
        if (child->name != "CompassText")
            child->destroy();
}

}  // namespace tq
