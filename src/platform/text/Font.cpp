#include "platform/text/Font.h"

#include "platform/base/Error.h"
#include "platform/scene/Engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb-ot.h>
#include <hb.h>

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
    const char* language;  ///< Whose forms the font's rules are to choose. Each fallback font is made for one.
};

// The first three follow `FontWeight`. Inter's medium weight stands for regular: light on dark, it reads better.
constexpr std::array<FaceName, 7> faceNames{{
    {"Inter", FC_WEIGHT_MEDIUM, "und"},
    {"Inter", FC_WEIGHT_SEMIBOLD, "und"},
    {"Inter", FC_WEIGHT_BOLD, "und"},
    {"Noto Sans CJK JP", FC_WEIGHT_REGULAR, "ja"},
    {"Noto Sans CJK JP", FC_WEIGHT_BOLD, "ja"},
    {"Noto Sans CJK SC", FC_WEIGHT_REGULAR, "zh-Hans"},
    {"Noto Sans CJK SC", FC_WEIGHT_BOLD, "zh-Hans"},
}};
constexpr int firstFallback = 3;
constexpr float subunitsPerPixel = 64;

struct Script : Service {
    HanForms forms = HanForms::Japanese;
    bool widePunctuation = false;
};

/// CJK symbols and punctuation, and full-width forms: Inter has a few of them, at the width of Latin letters.
bool isHanPunctuation(char32_t character) {
    return (character >= U'\u3000' && character <= U'\u303F') || (character >= U'\uFF00' && character <= U'\uFFEF');
}

/// Set wide in Chinese and Japanese texts, narrow in the others.
bool isSharedPunctuation(char32_t character) {
    return std::u32string_view(U"‘’“”…—·").find(character) != std::u32string_view::npos;
}

/// A font file, as FreeType draws it and as HarfBuzz sets it.
struct OpenFace {
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
};

/// The open font files, shared by all runs of the process.
class Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&library_) != 0)
            fail("FreeType cannot start");
    }
    ~Faces() {
        hb_buffer_destroy(buffer_);
        for (const std::optional<OpenFace>& face : faces_)
            if (face)
                hb_font_destroy(face->shaper);
        FT_Done_FreeType(library_);
        FcFini();
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    /// Null when the font is not installed.
    FT_Face face(int index) { return opened(index).outlines; }
    hb_font_t* shaper(int index) { return opened(index).shaper; }

    /// Emptied before each use.
    hb_buffer_t* buffer() { return buffer_; }

    /// Runs as they were set, for labels come and go with the screens but their texts stay the same. The key's first
    /// character says how they were set.
    std::unordered_map<std::u32string, std::vector<SetGlyph>> runs;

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
    const OpenFace& opened(int index) {
        if (!faces_[index])
            faces_[index] = open(faceNames[index]);
        return *faces_[index];
    }

    OpenFace open(const FaceName& name) const {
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
            return {};
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &indexInFile);
        const char* path = reinterpret_cast<const char*>(file);
        FT_Face opened = nullptr;
        if (FT_New_Face(library_, path, indexInFile, &opened) != 0 || !FT_IS_SCALABLE(opened))
            return {};

        // HarfBuzz reads the file itself, at its own scale, so that FreeType's sizes for drawing do not concern it.
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path);
        hb_face_t* face = blob ? hb_face_create(blob, unsigned(indexInFile)) : nullptr;
        hb_font_t* shaper = face ? hb_font_create(face) : nullptr;
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        if (!shaper)
            return {};
        hb_font_set_scale(shaper, opened->units_per_EM, opened->units_per_EM);
        return {opened, shaper};
    }

    FT_Library library_ = nullptr;
    hb_buffer_t* buffer_ = hb_buffer_create();
    std::array<std::optional<OpenFace>, faceNames.size()> faces_;
    std::array<std::unordered_map<char32_t, Glyph>, faceNames.size()> glyphs_;
};

Faces& faces() {
    static Faces instance;
    return instance;
}

/// A stretch of one script. Marks, digits, spaces and punctuation belong to the script around them, and Japanese
/// writing, which mixes three, counts as one.
class ScriptRun {
public:
    explicit ScriptRun(char32_t first) : script_(groupOf(first)) {}

    /// Whether the character can join the run; it may settle the run's script.
    bool takes(char32_t character) {
        const hb_script_t own = groupOf(character);
        if (isNeutral(own) || own == script_)
            return true;
        if (!isNeutral(script_))
            return false;
        script_ = own;
        return true;
    }

    hb_script_t script() const { return isNeutral(script_) ? HB_SCRIPT_LATIN : script_; }

private:
    static bool isNeutral(hb_script_t script) {
        return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
    }

    static hb_script_t groupOf(char32_t character) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        return script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA ? HB_SCRIPT_HAN : script;
    }

    hb_script_t script_;
};

}  // namespace

void prepare() {
    try {
        for (int weight = 0; weight < firstFallback; ++weight)
            faces().face(weight);
    } catch (const std::exception&) {
        return;  // The first text meets the same mistake, and reports it.
    }
}

void setHanForms(HanForms forms) {
    service<Script>().forms = forms;
}

HanForms hanForms() {
    return service<Script>().forms;
}

void setWidePunctuation(bool wide) {
    service<Script>().widePunctuation = wide;
}

Glyph glyph(char32_t character, FontWeight weight) {
    const int main = static_cast<int>(weight);
    if (!faces().face(main))
        fail("no font is installed; the game needs Inter (the package fonts-inter)");
    const Glyph own = faces().glyph(main, character);
    const bool wide =
        isHanPunctuation(character) || (service<Script>().widePunctuation && isSharedPunctuation(character));
    if (own.index != 0 && !wide)
        return own;
    const int fallback = firstFallback + (hanForms() == HanForms::Chinese ? 2 : 0) + (weight != FontWeight::Regular);
    const Glyph borrowed = faces().glyph(fallback, character);
    return borrowed.index != 0 ? borrowed : own;
}

namespace {

std::vector<SetGlyph> setAnew(std::u32string_view text, FontWeight weight, ShapingFeatures features) {
    std::vector<SetGlyph> set;
    set.reserve(text.size());
    hb_buffer_t* const buffer = faces().buffer();
    const auto codes = reinterpret_cast<const std::uint32_t*>(text.data());
    const std::array<hb_feature_t, 5> chosen{{
        {HB_TAG('l', 'i', 'g', 'a'), features.ligatures, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), features.ligatures, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('d', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        // Inter joins arrows here, and raises signs between capitals.
        {HB_TAG('c', 'a', 'l', 't'), features.ligatures, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 's', 'e'), features.capitals, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    }};
    for (std::size_t begin = 0; begin < text.size();) {
        const int face = glyph(text[begin], weight).face;
        ScriptRun script(text[begin]);
        std::size_t end = begin + 1;
        while (end < text.size() && glyph(text[end], weight).face == face && script.takes(text[end]))
            ++end;

        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, codes, int(text.size()), unsigned(begin), int(end - begin));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, script.script());
        hb_buffer_set_language(buffer, hb_language_from_string(faceNames[face].language, -1));
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_font_t* const shaper = faces().shaper(face);
        hb_shape(shaper, buffer, chosen.data(), unsigned(chosen.size()));

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        int unitsPerEm = 0;
        hb_font_get_scale(shaper, &unitsPerEm, nullptr);
        const float em = float(unitsPerEm);
        for (unsigned i = 0; i < count; ++i)
            set.push_back({{infos[i].codepoint, std::uint8_t(face), float(positions[i].x_advance) / em},
                           Vec2(float(positions[i].x_offset), float(positions[i].y_offset)) / em,
                           infos[i].cluster});
        begin = end;
    }
    return set;
}

}  // namespace

const std::vector<SetGlyph>& shape(std::u32string_view text, FontWeight weight, ShapingFeatures features) {
    // Enough for every label of several screens; a number that runs on must not fill it for good.
    constexpr std::size_t keptRuns = 4096;
    std::unordered_map<std::u32string, std::vector<SetGlyph>>& runs = faces().runs;
    const auto how = char32_t(int(service<Script>().widePunctuation) << 5 | int(weight) << 3 |
                              int(features.ligatures) << 2 | int(features.capitals) << 1 | int(hanForms()));
    std::u32string key = how + std::u32string(text);
    if (const auto known = runs.find(key); known != runs.end())
        return known->second;
    if (runs.size() >= keptRuns)
        runs.clear();
    return runs.emplace(std::move(key), setAnew(text, weight, features)).first->second;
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
