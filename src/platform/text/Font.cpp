#include "platform/text/Font.h"

#include "platform/base/Error.h"
#include "platform/scene/Engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <array>
#include <unordered_map>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace tq::font {
namespace {

struct FaceName {
    const char* family;
    int weight;
};

// The first three follow `FontWeight`. Inter's medium weight stands for regular: light on dark, it reads better.
constexpr std::array<FaceName, 7> faceNames{{
    {"Inter", FC_WEIGHT_MEDIUM},
    {"Inter", FC_WEIGHT_SEMIBOLD},
    {"Inter", FC_WEIGHT_BOLD},
    {"Noto Sans CJK JP", FC_WEIGHT_REGULAR},
    {"Noto Sans CJK JP", FC_WEIGHT_BOLD},
    {"Noto Sans CJK SC", FC_WEIGHT_REGULAR},
    {"Noto Sans CJK SC", FC_WEIGHT_BOLD},
}};
constexpr int firstFallback = 3;
constexpr float subunitsPerPixel = 64;

struct Script : Service {
    HanForms forms = HanForms::Japanese;
};

/// The open font files, shared by all runs of the process.
class Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&library_) != 0)
            fail("FreeType cannot start");
    }
    ~Faces() {
        FT_Done_FreeType(library_);
        FcFini();
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    /// Null when the font is not installed.
    FT_Face face(int index) {
        if (!faces_[index])
            faces_[index] = open(faceNames[index]);
        return *faces_[index];
    }

    Glyph glyph(int faceIndex, char32_t character) {
        const auto [known, isNew] = glyphs_[faceIndex].try_emplace(character);
        if (const FT_Face source = isNew ? face(faceIndex) : nullptr) {
            const FT_UInt index = FT_Get_Char_Index(source, character);
            FT_Fixed advance = 0;
            FT_Get_Advance(source, index, FT_LOAD_NO_SCALE, &advance);
            known->second = {index, std::uint8_t(faceIndex), float(advance) / float(source->units_per_EM)};
        }
        return known->second;
    }

private:
    FT_Face open(const FaceName& name) const {
        const std::unique_ptr<FcPattern, void (*)(FcPattern*)> wanted(
            FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.family, FC_WEIGHT, FcTypeInteger, name.weight,
                           FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr),
            FcPatternDestroy);
        FcResult result;
        const std::unique_ptr<FcPattern, void (*)(FcPattern*)> match(FcFontMatch(nullptr, wanted.get(), &result),
                                                                     FcPatternDestroy);
        FcChar8* file = nullptr;
        int indexInFile = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            return nullptr;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &indexInFile);
        FT_Face opened = nullptr;
        const bool good = FT_New_Face(library_, reinterpret_cast<const char*>(file), indexInFile, &opened) == 0;
        return good && FT_IS_SCALABLE(opened) ? opened : nullptr;
    }

    FT_Library library_ = nullptr;
    std::array<std::optional<FT_Face>, faceNames.size()> faces_;
    std::array<std::unordered_map<char32_t, Glyph>, faceNames.size()> glyphs_;
};

Faces& faces() {
    static Faces instance;
    return instance;
}

}  // namespace

void setHanForms(HanForms forms) {
    service<Script>().forms = forms;
}

HanForms hanForms() {
    return service<Script>().forms;
}

Glyph glyph(char32_t character, FontWeight weight) {
    const int main = static_cast<int>(weight);
    if (!faces().face(main))
        fail("no font is installed; the game needs Inter (the package fonts-inter)");
    const Glyph own = faces().glyph(main, character);
    if (own.index != 0)
        return own;
    const int fallback = firstFallback + (hanForms() == HanForms::Chinese ? 2 : 0) + (weight != FontWeight::Regular);
    const Glyph borrowed = faces().glyph(fallback, character);
    return borrowed.index != 0 ? borrowed : own;
}

GlyphBitmap rasterize(Glyph glyph, float pixelsPerEm, float shift) {
    const FT_Face face = faces().face(glyph.face);
    constexpr int pointsPerInch = 72;
    if (FT_Set_Char_Size(face, 0, roundToInt(pixelsPerEm * subunitsPerPixel), pointsPerInch, pointsPerInch) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_Outline_Translate(&face->glyph->outline, roundToInt(shift * subunitsPerPixel), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.size = {source.width, source.rows};
    bitmap.offset = {face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y};
    for (int row = bitmap.size.y - 1; row >= 0 && source.buffer; --row) {
        const std::uint8_t* first = source.buffer + std::ptrdiff_t(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace tq::font
