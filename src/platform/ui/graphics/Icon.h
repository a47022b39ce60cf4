#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace tq {

/// One filled polygon or one line with round ends.
struct IconShape {
    std::vector<Vec2> points;              ///< y is up, from the lower left corner.
    std::vector<std::uint32_t> triangles;  ///< Of a filled one, whose points run counter-clockwise.
    float strokeWidth = 0;                 ///< 0 fills it.
    bool closed = true;
    Color color;
    Color bottomColor;  ///< It blends to this from its top down.
    Rect bounds;
};

struct IconArt {
    Vec2 size;
    std::vector<IconShape> shapes;
};

/// Names a vector drawing: "play" is the one of that name in any file of `assets/ui/icons/`. See docs/interface.md.
class Icon {
public:
    Icon() = default;

    /// Throws when there is no such icon; an empty name means none.
    explicit Icon(std::string_view name);

    const std::string& name() const { return name_; }
    const IconArt& art() const { return *art_; }
    explicit operator bool() const { return art_ != nullptr; }
    bool operator==(const Icon&) const = default;

private:
    std::string name_;
    const IconArt* art_ = nullptr;  ///< Lives as long as the process.
};

void parseField(std::string_view text, Icon& value);

}  // namespace tq
