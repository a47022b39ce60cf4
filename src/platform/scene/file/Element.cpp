#include "platform/scene/file/Element.h"

#include <pugixml.hpp>

#include <algorithm>

namespace tq {
namespace {

/// Turns offsets into lines in one pass, as a document is walked from its start.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string_view file) : text_(text), place_{file, 1} {}

    SourcePlace at(std::ptrdiff_t offset) {
        for (; offset_ < offset && offset_ < std::ssize(text_); ++offset_)
            place_.line += text_[offset_] == '\n' ? 1 : 0;
        return place_;
    }

private:
    std::string_view text_;
    SourcePlace place_;
    std::ptrdiff_t offset_ = 0;
};

Element convert(pugi::xml_node node, LineCounter& lines) {
    Element element{node.name(), {}, {}, lines.at(node.offset_debug())};
    if (node.type() != pugi::node_element)
        element.where.fail("text belongs in an attribute");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Names are parsed in place, so their distance is their distance in the text.
        const SourcePlace where = lines.at(node.offset_debug() + (attribute.name() - node.name()));
        if (element.find(attribute.name()))
            where.fail(fmt::format("{} is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node child : node.children())
        element.children.push_back(convert(child, lines));
    return element;
}

}  // namespace

const Attribute* Element::find(std::string_view attributeName) const {
    const auto match = std::ranges::find(attributes, attributeName, &Attribute::name);
    return match == attributes.end() ? nullptr : &*match;
}

std::string_view Element::valueOf(std::string_view attributeName) const {
    const Attribute* attribute = find(attributeName);
    return attribute ? attribute->value : std::string_view();
}

const Attribute& Element::require(std::string_view attributeName) const {
    if (const Attribute* attribute = find(attributeName))
        return *attribute;
    where.fail(fmt::format("<{}> needs the attribute {}", name, attributeName));
}

void Element::set(Attribute attribute) {
    erase(attribute.name);
    attributes.push_back(std::move(attribute));
}

void Element::erase(std::string_view attributeName) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == attributeName; });
}

Element parseXml(std::string_view text, std::string_view file) {
    LineCounter lines(text, file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        !result)
        lines.at(result.offset).fail(result.description());
    return convert(document.document_element(), lines);
}

}  // namespace tq
