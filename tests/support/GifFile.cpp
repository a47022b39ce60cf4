/*
 * Decodes a whole GIF from memory with giflib, which pulls its input through takeBytes, and turns
 * each stored image into a Bitmap next to its delay.
 */
#include "support/GifFile.h"

#include "platform/base/Error.h"

#include <gif_lib.h>

#include <memory>

namespace tq {
namespace {

// Each read shortens the view behind UserData. Near the end it returns fewer bytes than asked for,
// which is how giflib notices a truncated file.
int takeBytes(GifFileType* file, GifByteType* target, int count) {
    auto& rest = *static_cast<std::string_view*>(file->UserData);
    const std::size_t taken = rest.copy(reinterpret_cast<char*>(target), std::size_t(count));
    rest.remove_prefix(taken);
    return int(taken);
}

Bitmap pictureOf(const SavedImage& image) {
    Bitmap picture({image.ImageDesc.Width, image.ImageDesc.Height});
    const GifByteType* index = image.RasterBits;
    // GIF rows run from the top down while the bitmap is filled from its highest y, so the first
    // index of a 135-row image lands in row 134.
    for (int y = picture.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const GifColorType color = image.ImageDesc.ColorMap->Colors[*index++];
            picture.at(x, y) = Color::fromBytes(color.Red, color.Green, color.Blue).packed();
        }
    }
    return picture;
}

}  // namespace

GifFile::GifFile(std::string_view bytes) {
    if (!bytes.starts_with("GIF89a"))
        fail("not a GIF89a file");
    // The deleter closes the file also when fail leaves the constructor.
    const std::shared_ptr<GifFileType> file(DGifOpen(&bytes, takeBytes, nullptr),
                                            [](GifFileType* opened) { DGifCloseFile(opened, nullptr); });
    if (!file || DGifSlurp(file.get()) != GIF_OK)
        fail("a damaged GIF file");

    size = {file->SWidth, file->SHeight};
    for (int i = 0; i < file->ImageCount; ++i) {
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(file.get(), i, &control);
        delays.push_back(control.DelayTime);
        frames.push_back(pictureOf(file->SavedImages[i]));
    }
    // The loop count sits in the block after the application's name, low byte first behind an id
    // byte: 44 and 1 give 44 + 256 = 300.
    if (const ExtensionBlock* blocks = file->SavedImages[0].ExtensionBlocks;
        blocks->Function == APPLICATION_EXT_FUNC_CODE)
        repeat = blocks[1].Bytes[1] | blocks[1].Bytes[2] << 8;
}

}  // namespace tq
