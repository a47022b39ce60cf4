#include "platform/scene/file/Formula.h"

#include "platform/base/Error.h"
#include "platform/base/Random.h"
#include "platform/scene/FieldText.h"

#include <charconv>
#include <variant>

namespace tq {
namespace {

/// Text is read as a number, a pair or a colour only where a formula needs one.
class Value {
public:
    Value(double number) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(bool truth) : content_(truth ? "true" : "false") {}
    Value(Color color) : content_(fmt::format("#{:08X}", __builtin_bswap32(color.packed()))) {}

    std::string text() const {
        if (const auto* text = std::get_if<std::string>(&content_))
            return *text;
        // Rounding makes cos(90) a plain 0; adding 0 drops the sign of -0.
        return fmt::format("{:.10g}", std::round(number() * 1e6) / 1e6 + 0.0);
    }

    double number() const {
        const auto* number = std::get_if<double>(&content_);
        return number ? *number : as<float>();
    }

    template <class T>
    T as() const {
        T value{};
        parseField(text(), value);
        return value;
    }

private:
    std::variant<double, std::string> content_;
};

using Arguments = const std::vector<Value>&;

struct Function {
    std::string_view name;
    std::size_t fewestArguments;
    Value (*apply)(Arguments);
};

constexpr double degree = std::numbers::pi / 180;

Value pick(Arguments a) {
    const auto index = static_cast<std::size_t>(std::abs(a[0].number()));
    return a[1 + index % (a.size() - 1)];
}

Value shade(Arguments a) {
    const auto color = a[0].as<Color>();
    return (color * a[1].as<float>()).withAlpha(color.a);
}

Value series(Arguments a) {
    std::string names;
    for (int i = 0; i < a[1].as<int>(); ++i)
        names += fmt::format("{}{} ", a[0].text(), i);
    return names;
}

constexpr Function functions[] = {
    {"sin", 1, [](Arguments a) -> Value { return std::sin(a[0].number() * degree); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(a[0].number() * degree); }},
    {"tan", 1, [](Arguments a) -> Value { return std::tan(a[0].number() * degree); }},
    {"atan2", 2, [](Arguments a) -> Value { return std::atan2(a[0].number(), a[1].number()) / degree; }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"pow", 2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }},
    {"min", 2, [](Arguments a) -> Value { return std::min(a[0].number(), a[1].number()); }},
    {"max", 2, [](Arguments a) -> Value { return std::max(a[0].number(), a[1].number()); }},
    {"lerp", 3, [](Arguments a) -> Value { return std::lerp(a[0].number(), a[1].number(), a[2].number()); }},
    {"if", 3, [](Arguments a) { return isTrue(a[0].text()) ? a[1] : a[2]; }},
    {"x", 1, [](Arguments a) -> Value { return double{a[0].as<Vec2>().x}; }},
    {"y", 1, [](Arguments a) -> Value { return double{a[0].as<Vec2>().y}; }},
    {"pick", 2, pick},
    {"count", 1, [](Arguments a) -> Value { return static_cast<double>(splitText(a[0].text(), ",").size()); }},
    {"series", 2, series},
    {"hash", 1, [](Arguments a) -> Value { return Random(seedFromText(a[0].text())).NextDouble(); }},
    {"mix", 3, [](Arguments a) -> Value { return lerpClamped(a[0].as<Color>(), a[1].as<Color>(), a[2].as<float>()); }},
    {"shade", 2, shade},
};

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// Recursive descent, from the loosest operator to the tightest.
class Parser {
public:
    Parser(std::string_view& text, const Variables& variables) : text_(text), variables_(variables) {}

    Value bracketedOrName() { return text_.starts_with('(') ? primary() : Value(variables_.get(name())); }

private:
    Value logic() {
        Value left = comparison();
        for (;;) {
            const bool both = acceptWord("and");
            if (!both && !acceptWord("or"))
                return left;
            const bool right = isTrue(comparison().text());
            left = both ? isTrue(left.text()) && right : isTrue(left.text()) || right;
        }
    }

    Value comparison() {
        if (acceptWord("not"))
            return !isTrue(comparison().text());
        Value left = sum();
        if (accept("=="))
            return left.text() == sum().text();
        if (accept("!="))
            return left.text() != sum().text();
        if (accept("<="))
            return left.number() <= sum().number();
        if (accept(">="))
            return left.number() >= sum().number();
        if (accept("<"))
            return left.number() < sum().number();
        if (accept(">"))
            return left.number() > sum().number();
        return left;
    }

    Value sum() {
        for (Value left = product();;) {
            if (accept("+"))
                left = left.number() + product().number();
            else if (accept("-"))
                left = left.number() - product().number();
            else
                return left;
        }
    }

    Value product() {
        for (Value left = primary();;) {
            if (accept("*"))
                left = left.number() * primary().number();
            else if (accept("/"))
                left = left.number() / primary().number();
            else if (accept("%"))
                left = std::fmod(left.number(), primary().number());
            else
                return left;
        }
    }

    Value primary() {
        if (accept("-"))
            return -primary().number();
        if (accept("(")) {
            Value inner = logic();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            std::string quoted(take(text_.find('\'')));
            expect("'");
            return quoted;
        }
        if (!text_.empty() && std::isdigit(static_cast<unsigned char>(text_.front())) != 0) {
            double number = 0;
            take(std::from_chars(text_.data(), text_.data() + text_.size(), number).ptr - text_.data());
            return number;
        }
        const std::string_view word = name();
        return accept("(") ? call(word) : Value(variables_.get(word));
    }

    Value call(std::string_view functionName) {
        std::vector<Value> arguments;
        do
            arguments.push_back(logic());
        while (accept(","));
        expect(")");
        for (const Function& function : functions)
            if (function.name == functionName && arguments.size() >= function.fewestArguments)
                return function.apply(arguments);
        fail("there is no function {} of {} arguments", functionName, arguments.size());
    }

    std::size_t nameLength() const { return std::ranges::find_if_not(text_, isNameCharacter) - text_.begin(); }

    std::string_view name() {
        if (nameLength() == 0)
            fail("a name or a number is missing before \"{}\"", text_);
        return take(nameLength());
    }

    std::string_view take(std::size_t length) {
        const std::string_view front = text_.substr(0, length);
        text_.remove_prefix(front.size());
        return front;
    }

    bool accept(std::string_view token) {
        take(text_.find_first_not_of(' '));
        return text_.starts_with(token) && !take(token.size()).empty();
    }

    bool acceptWord(std::string_view word) {
        take(text_.find_first_not_of(' '));
        return nameLength() == word.size() && accept(word);
    }

    void expect(std::string_view token) {
        if (!accept(token))
            fail("{} is missing before \"{}\"", token, text_);
    }

    std::string_view& text_;
    const Variables& variables_;
};

}  // namespace

std::string takeFormula(std::string_view& text, const Variables& variables) {
    return Parser(text, variables).bracketedOrName().text();
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "false" && value != "0";
}

}  // namespace tq
