/*
 * Puts a listener on the object of each of the rocket's solid colliders, and all of them write
 * into one shared set of notes. The physics callbacks fill the notes during play. The two text
 * methods read them later and use just those entries that are recent enough.
 */
#include "playtest/pilot/senses/CrashWitness.h"

#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "platform/physics/Collision.h"

namespace tq {
namespace {

struct Note {
    std::string object;
    float time = 0;

    // The empty name marks a note never written, so its time of 0 cannot pass for a contact at the
    // very start.
    bool isFresh(float seconds) const { return !object.empty() && Time::time() - time < seconds; }
};

}  // namespace

struct CrashWitness::Notes {
    Ref<RocketScript> rocket;
    Note bodyHit;
    Note touch;
    Note zone;
};

namespace {

class Bystander : public Component {
public:
    std::shared_ptr<CrashWitness::Notes> notes;

    void onCollisionEnter(const Collision& collision) override {
        if (&object() == notes->rocket->RocketBody.get())
            note(notes->bodyHit, collision.other);
        // A first contact counts as a touch as well, so a body hit fills two notes.
        onCollisionStay(collision);
    }

    void onCollisionStay(const Collision& collision) override { note(notes->touch, collision.other); }

    void onTriggerEnter(Collider& other) override {
        if (other.isTrigger)
            note(notes->zone, other);
    }

private:
    void note(Note& entry, const Collider& other) const {
        // Contacts between the rocket's own parts are dropped, or they would overwrite the last
        // contact with the level.
        if (!other.object().isInside(notes->rocket->object()))
            entry = {other.object().path(), Time::time()};
    }
};

}  // namespace

CrashWitness::CrashWitness(RocketScript& rocket) : notes_(std::make_shared<Notes>(Notes{rocket})) {
    for (const Collider* part : rocket.object().findAllInChildren<Collider>())
        if (!part->isTrigger)
            part->object().add<Bystander>().notes = notes_;
}

std::string CrashWitness::causeOfCrash() const {
    constexpr float justNow = 0.1f;
    // The body's hit comes before the touch: it writes both notes, and the other order would
    // report it as a break-up.
    if (notes_->bodyHit.isFresh(justNow))
        return "hit " + notes_->bodyHit.object;
    if (notes_->touch.isFresh(justNow))
        return "broke up on " + notes_->touch.object;
    if (notes_->zone.isFresh(justNow))
        return "destroyed by " + notes_->zone.object;
    const std::string toast = Toast::currentText();
    return toast.empty() ? "wrecked without a contact" : fmt::format("wrecked (\"{}\")", toast);
}

std::string CrashWitness::lastTouch() const {
    return notes_->touch.isFresh(2) ? ", touching " + notes_->touch.object : "";
}

}  // namespace tq
