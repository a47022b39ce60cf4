#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tq {

/// The named values in force at one place of a scene file, and the shorthand that uses them:
///
/// - `$name` is replaced by the value's text, and `$$` by a dollar sign.
/// - `$(…)` is replaced by the result of a formula, in which names stand without the dollar sign. It has
///   `+ - * / %`, comparisons, `and or not`, 'quoted text', and these functions:
///   `sin cos tan atan2` (degrees), `sqrt abs floor round pow min max lerp`, `if(test, then, else)`,
///   `x(pair) y(pair)`, `pick(index, a, b, …)`, `hash(n)` (0..1, scattered but fixed),
///   `mix(colour, colour, t)` and `shade(colour, brightness)`.
class Variables {
public:
    explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

    void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
    bool definesHere(std::string_view name) const { return values_.contains(name); }

    /// These throw on an unknown name or a bad formula.
    const std::string& get(std::string_view name) const;
    std::string substitute(std::string_view text) const;

private:
    const Variables* outer_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tq
