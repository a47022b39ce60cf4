#pragma once

#include "terrain/builders/MeshBuilder.h"

namespace tq {

/// A disc one unit across whose alpha runs from its centre to its rim.
class CircleMeshScript : public MeshBuilder {
public:
    int numberOfVertices = 0;  ///< Segments of the rim; it must be set.
    float centerAlpha = 1;
    float edgeAlpha = 0;
    MaterialPtr material;  ///< Copied, and tinted like the moon of the sky that shows at that moment.
    bool overrideMaterialColor = false;
    Color materialColor = Color::clear();

    /// A white fan. Of its `channels`, the first holds red and green, and the second blue and alpha.
    static Mesh MakeCircle(int numOfPoints, float radius, float centerAlpha, float edgeAlpha, bool writeColors,
                           bool writeColorToUVChannels);
    void MakeCircle(int numOfPoints);
    void MakeCircle();

    void fields(Fields& f) override;

private:
    void awake() override { MakeCircle(); }
};

}  // namespace tq
