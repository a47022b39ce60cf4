#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace tq::XElementExtension {

/// Throws unless `text` is well-formed XML with one root element. Text that is all white space is dropped.
std::unique_ptr<pugi::xml_document> Parse(std::string_view text);

/// A node as level files write it: indented by two spaces, with no declaration and no line feed at the end.
std::string ToString(pugi::xml_node node);

/// All the text in and below an element.
std::string Value(pugi::xml_node element);

/// The first element of this name at any depth below `node`; an empty node when there is none.
pugi::xml_node FindDescendant(pugi::xml_node node, std::string_view name);

/// `ToString` of each child, with nothing between them.
std::string InnerXml(pugi::xml_node element);

/// The inner XML, parsed as one element.
std::unique_ptr<pugi::xml_document> InnerElement(pugi::xml_node element);

std::optional<std::string> GetAttributeValue(pugi::xml_node element, const std::string& attributeName);

}  // namespace tq::XElementExtension
