/*
 * Covers the view with a chain of cloud stretches, each looking after its own two ends. In every
 * update a stretch compares them with the view, widened by the overhang, and adds a neighbour one
 * width away where it falls short. The two are linked both ways, so that the new one does not make
 * this one over again. A stretch wholly outside the widened view destroys its object.
 */
#include "objects/sky/CloudsParallaxTiling.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(CloudsParallaxTiling);

void CloudsParallaxTiling::fields(Fields& f) {
    FIELDS(f, cam, band, overhang);
}

void CloudsParallaxTiling::start() {
    if (!cam)
        cam = Camera::main();
    const auto& clouds = object().get<ParticleSystem>();
    cloudsWidth = clouds.startLifetime.max * clouds.startSpeed.max;
    // Without a width, a neighbour would land on the very spot of this stretch and never fill the
    // view.
    if (cloudsWidth <= 0) {
        setEnabled(false);
        fail("the clouds must drift some way");
    }
}

CloudsParallaxTiling& CloudsParallaxTiling::addNeighbour(float shift) const {
    auto& neighbour = band.instantiate(object().position() + Vec3(shift, 0, 0), object().rotation(), object().parent())
                          .get<CloudsParallaxTiling>();
    // Handed on because start would otherwise give the neighbour the main camera, even where this
    // stretch was set to another.
    neighbour.cam = cam;
    return neighbour;
}

void CloudsParallaxTiling::update() {
    // A size of 5, an aspect of 1.6 and an overhang of 2 give 10 units to either side of the
    // camera.
    const float reach = cam->orthographicSize * cam->aspect() + overhang;
    const float viewLeft = cam->object().position().x - reach;
    const float viewRight = cam->object().position().x + reach;
    const float right = object().position().x;
    const float left = right - cloudsWidth;

    if (right < viewRight && !rightBuddy) {
        CloudsParallaxTiling& neighbour = addNeighbour(cloudsWidth);
        neighbour.leftBuddy = object();
        rightBuddy = neighbour.object();
    } else if (left > viewLeft && !leftBuddy) {
        CloudsParallaxTiling& neighbour = addNeighbour(-cloudsWidth);
        neighbour.rightBuddy = object();
        leftBuddy = neighbour.object();
    }
    if (right < viewLeft || left > viewRight)
        object().destroy();
}

}  // namespace tq
