/*
 * Replaces the chunks' detail by one flat picture when the edit screen is zoomed out until a voxel
 * covers fewer than 7 pixels. The picture has one pixel for each voxel. While it shows, chunks not
 * yet marked as copied are written into it.
 */
#include "terrain/voxel/VoxelOverview.h"

#include "core/GameController.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "terrain/voxel/VoxelGrid.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

// Screen pixels along a voxel.
constexpr float pictureBelow = 7;
constexpr float nodesWholeAt = 12;

}  // namespace

REGISTER_COMPONENT(VoxelOverview);

void VoxelOverview::fields(Fields& f) {
    FIELDS(f, map, picture);
}

void VoxelOverview::lateUpdate() {
    const Camera& camera = *game().cam;
    // A voxel of 1 unit in a view 20 units high on 1,000 pixels covers 50.
    const float pixelsPerVoxel = map->voxelSize * float(camera.pixelSize().y) / camera.visibleRect().size().y;
    const bool asPicture = map->screenType == ScreenType::EditorGeneratorEditScreen && pixelsPerVoxel < pictureBelow;
    // The second argument grows with the zoom: 0 at 7 pixels, 0.5 at 9.5 and 1 at 12.
    for (const Ref<VoxelGrid>& chunk : map->chunks)
        chunk->showDetail(!asPicture, inverseLerp(pictureBelow, nodesWholeAt, pixelsPerVoxel));
    picture->setEnabled(asPicture);
    if (asPicture)
        updatePicture();
}

void VoxelOverview::updatePicture() const {
    const IVec2 size(map->mapWidth, map->mapHeight);
    if (!picture->texture || picture->texture->size() != size)
        picture->texture = std::make_shared<Texture>(size, Texture::Format::Alpha);
    picture->object().setLocalScale(2.f * Vec2(map->halfSizeX, map->halfSizeY));

    std::vector<std::uint8_t> pixels;
    for (const Ref<VoxelGrid>& chunk : map->chunks) {
        // This marks the chunk as copied and skips it if it already was.
        if (std::exchange(chunk->inOverview, true))
            continue;
        pixels.clear();
        for (const Voxel& voxel : chunk->voxels)
            pixels.push_back(voxel.state ? 255 : 0);
        picture->texture->write(chunk->firstNode(), chunk->resolution, pixels);
    }
}

}  // namespace tq
