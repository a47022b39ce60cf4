/*
 * Wraps pugixml for level files: parsing, printing, searching and collecting text. `InnerElement`
 * joins the two main paths, since it prints the children of an element and parses the result as a
 * document of its own.
 */
#include "levelfiles/util/XElementExtension.h"

#include "platform/base/Error.h"

#include <pugixml.hpp>

#include <sstream>

namespace tq::XElementExtension {
namespace {

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

struct TextCollector : pugi::xml_tree_walker {
    std::string text;

    bool for_each(pugi::xml_node& node) override {
        if (isText(node))
            text += node.value();
        // True keeps the walk going; false would end it at the first node.
        return true;
    }
};

}  // namespace

std::unique_ptr<pugi::xml_document> Parse(std::string_view text) {
    // As a fragment, because the parser would otherwise drop text beside the root without a word.
    constexpr unsigned options = pugi::parse_default | pugi::parse_fragment;
    auto document = std::make_unique<pugi::xml_document>();
    // `load_buffer` copies the text, so the document may outlive it.
    if (const auto result = document->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8); !result)
        fail("{} at byte {}", result.description(), result.offset);
    // A fragment may be empty or have several nodes at the top, so both are refused here: "",
    // "<a/><b/>" and "<a/>text" fail. A declaration or a comment beside the root does no harm,
    // because the default options drop them.
    if (!document->document_element() || document->first_child() != document->last_child())
        fail("The text is not one XML element");
    return document;
}

std::string ToString(pugi::xml_node node) {
    std::ostringstream stream;
    node.print(stream, "  ", isText(node) ? pugi::format_raw : pugi::format_indent, pugi::encoding_utf8);
    std::string text = std::move(stream).str();
    // pugixml ends an indented element with a line feed. One at the end of a text node belongs to
    // the text and stays.
    if (!isText(node) && text.ends_with('\n'))
        text.pop_back();
    return text;
}

std::string Value(pugi::xml_node element) {
    TextCollector collector;
    element.traverse(collector);
    return std::move(collector.text);
}

pugi::xml_node FindDescendant(pugi::xml_node node, std::string_view name) {
    // The search goes depth first, so a match deep in the first child comes before one in the
    // second child.
    return node.find_node(
        [&](pugi::xml_node below) { return below.type() == pugi::node_element && below.name() == name; });
}

std::string InnerXml(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element.children())
        text += ToString(child);
    return text;
}

std::unique_ptr<pugi::xml_document> InnerElement(pugi::xml_node element) {
    // Throws unless the children amount to exactly one element. The result does not depend on the
    // document it came from.
    return Parse(InnerXml(element));
}

std::optional<std::string> GetAttributeValue(pugi::xml_node element, const std::string& attributeName) {
    // An attribute that is there but empty gives an empty string, not none.
    if (const pugi::xml_attribute attribute = element.attribute(attributeName.c_str()))
        return attribute.value();
    return std::nullopt;
}

}  // namespace tq::XElementExtension
