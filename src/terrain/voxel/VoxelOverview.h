#pragma once

#include "platform/scene/Component.h"

namespace tq {

class MeshRenderer;
class VoxelGrid;
class VoxelMap;

/// Keeps the edit screen quick on large maps. As the view widens it fades the nodes out, and then shows the terrain as
/// one picture with a pixel for each voxel, in place of more triangles than the screen could tell apart.
class VoxelOverview : public Component {
public:
    Ref<VoxelMap> map;
    Ref<MeshRenderer> picture;  ///< A quad of one unit, on a child of the map.

    void fields(Fields& f) override;

private:
    void lateUpdate() override;
    void updatePicture() const;
};

}  // namespace tq
