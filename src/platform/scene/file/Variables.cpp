/*
 * Looks values up from the innermost scope outwards, so an inner value hides an outer one of the
 * same name.
 */
#include "platform/scene/file/Variables.h"

#include "platform/base/Error.h"
#include "platform/scene/file/Formula.h"

namespace tq {

const std::string& Variables::get(std::string_view name) const {
    if (const auto match = values_.find(name); match != values_.end())
        return match->second;
    if (!outer_)
        fail("nothing is named ${}", name);
    return outer_->get(name);
}

std::string Variables::substitute(std::string_view text) const {
    std::string result;
    // With n set to 3, "$n of $$5" gives "3 of $5". What a value inserts is not searched for
    // dollar signs again.
    for (std::size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        result += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
        } else {
            result += takeFormula(text, *this);
        }
    }
    return result.append(text);
}

}  // namespace tq
