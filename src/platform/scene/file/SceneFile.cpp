/*
 * Expands the shorthand of scene files and keeps the result. readSceneFile() looks among the
 * finished expansions first, and otherwise has an Expander work through the parsed source,
 * recursing into templates, styles, repeats and conditions. Sources and expansions are kept in
 * separate maps under one mutex; source() takes that mutex itself, so it must not be held while an
 * Expander runs. The shared values, themes and styles are read once, at first use, and point into
 * the sources.
 */
#include "platform/scene/file/SceneFile.h"

#include "platform/base/Assets.h"
#include "platform/scene/FieldText.h"
#include "platform/scene/file/Formula.h"
#include "platform/scene/file/Override.h"

#include <list>
#include <mutex>

namespace tq {
namespace {

// Templates and styles count towards one depth. 32 levels pass, the file itself being the first,
// and the next fails, which is how a file or style that leads back to itself is stopped.
constexpr int deepestNesting = 32;
// Holds for one repeat by itself; a repeat inside another multiplies.
constexpr int mostRepeats = 10000;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Guards both lists, which a thread that reads ahead shares with the main thread. Entries are never replaced, so
/// what a reader has found stays valid while others are added.
std::mutex& filesMutex() {
    static std::mutex mutex;
    return mutex;
}

/// The files as they were written.
ByName<Element>& sources() {
    static ByName<Element> files;
    return files;
}

ByName<Element>& expansions() {
    static ByName<Element> files;
    return files;
}

// The caller holds filesMutex(). The file names are in a list because its strings stay in place as
// more are added.
const Element& addSource(std::string file, std::string_view xml) {
    static std::list<std::string> fileNames;  // What `SourcePlace::file` points at.
    Element root = parseXml(xml, fileNames.emplace_back(file));
    return sources()[std::move(file)] = std::move(root);
}

const Element& source(std::string_view name) {
    const std::string file = fmt::format("{}.xml", name);
    const std::scoped_lock lock(filesMutex());
    const auto known = sources().find(file);
    return known != sources().end() ? known->second : addSource(file, assets::read(file));
}

/// Gives any failure of `action` a file and a line.
template <class Action>
decltype(auto) at(const SourcePlace& where, Action&& action) {
    try {
        return action();
    } catch (const SceneFileError&) {
        // This one has its place already, so a fault inside a template keeps the line where it
        // arose.
        throw;
    } catch (const Error& error) {
        where.fail(error.what());
    }
}

std::string valueOf(const Attribute& attribute, const Variables& variables) {
    return at(attribute.where, [&] { return variables.substitute(attribute.value); });
}

void allowOnly(const Element& element, std::initializer_list<std::string_view> names) {
    for (const Attribute& attribute : element.attributes)
        if (std::ranges::count(names, attribute.name) == 0)
            attribute.where.fail(fmt::format("<{}> has no attribute {}", element.name, attribute.name));
}

// Attributes are set in order, so a later one can use an earlier: with a="2" b="$a$a", b becomes
// 22.
void define(const Element& let, Variables& variables) {
    for (const Attribute& attribute : let.attributes)
        variables.set(attribute.name, valueOf(attribute, variables));
}

/// The values, themes and styles of `assets/styles/`, which every file can use.
struct Shared {
    Variables variables;
    ByName<const Element*> styles;
    ByName<Variables> themes;
    // Points into this object, as the themes do, so a Shared must not be copied or moved.
    const Variables* usualTheme = &variables;  ///< The first; the others have its values where they say nothing.

    Shared() {
        for (const std::string& file : assets::list("styles", ".xml"))
            for (const Element& entry : source(file.substr(0, file.rfind('.'))).children)
                add(entry);
    }

    void add(const Element& entry) {
        if (entry.name == "let") {
            // Themes lie inside the plain values, so a name that the first theme has would hide
            // the one defined here.
            for (const Attribute& attribute : entry.attributes)
                if (variables.definesHere(attribute.name) || usualTheme->definesHere(attribute.name))
                    attribute.where.fail(fmt::format("${} is defined twice", attribute.name));
            define(entry, variables);
        } else if (entry.name == "theme") {
            addTheme(entry);
        } else if (entry.name != "style" || !styles.emplace(entry.require("name").value, &entry).second) {
            entry.where.fail("expected <let>, <theme>, or a <style> with a name of its own");
        }
    }

    void addTheme(const Element& entry) {
        // The first theme falls back on the plain values, and each later one on the first. A theme
        // name that comes twice adds to the same theme.
        Variables& theme = themes.emplace(entry.require("name").value, Variables(usualTheme)).first->second;
        for (const Attribute& attribute : entry.attributes) {
            if (variables.definesHere(attribute.name))
                attribute.where.fail(fmt::format("${} is defined twice", attribute.name));
            theme.set(attribute.name == "name" ? "theme" : attribute.name, valueOf(attribute, theme));
        }
        if (themes.size() == 1)
            usualTheme = &theme;
    }
};

// Built at first use, which reads files and so takes filesMutex(); a caller must not hold it.
const Shared& shared() {
    static const Shared instance;
    return instance;
}

// An Expander serves one call of readSceneFile(). Its depth and theme follow the recursion and are
// set back on the way out, though not after a throw, when the whole Expander is given up.
class Expander {
public:
    /// The root of a file. `call` holds the arguments for its parameters; those that it takes are removed.
    Element expandFile(std::string_view name, Element& call) {
        const Element& root = at(call.where, [&]() -> const Element& { return source(name); });
        if (++depth_ > deepestNesting)
            call.where.fail(fmt::format("{} contains itself", name));

        // The scope leads to the shared values, not to the caller's, so a template sees only its
        // arguments, its own values and the theme. They are bound before expand(), because the
        // root's own attributes can use them too.
        Variables variables(&themed_);
        for (const Element& child : root.children) {
            if (child.name == "param")
                bindParameters(child, call, variables);
            else if (child.name == "let")
                define(child, variables);
        }
        Element expanded = expand(root, variables, &call);
        --depth_;
        return expanded;
    }

private:
    static void bindParameters(const Element& declaration, Element& call, Variables& variables) {
        for (const Attribute& parameter : declaration.attributes) {
            const Attribute* argument = call.find(parameter.name);
            // An argument was substituted where the caller wrote it, and is taken as it stands; a
            // default is worked out here and can use the parameters before it. Erasing the
            // argument keeps it from being laid over the result as an attribute.
            variables.set(parameter.name, argument ? argument->value : valueOf(parameter, variables));
            call.erase(parameter.name);
        }
    }

    /// `call` is given for the root of a file, and offers its remaining arguments to that root's own template.
    Element expand(const Element& written, const Variables& variables, Element* call = nullptr) {
        const Attribute* choice = written.name == "object" ? written.find("theme") : nullptr;
        if (!choice)
            return expandInTheme(written, variables, call);

        const auto theme = shared().themes.find(valueOf(*choice, variables));
        if (theme == shared().themes.end())
            choice->where.fail(fmt::format("there is no theme {}", choice->value));
        // The member is changed in place, and scopes already open lead to it by address, so they
        // see the new theme at once. The choice itself was still read in the old one.
        const Variables outer = std::exchange(themed_, Variables(&theme->second));
        Element element = expandInTheme(written, variables, call);
        element.erase("theme");
        themed_ = outer;
        return element;
    }

    Element expandInTheme(const Element& written, const Variables& variables, Element* call) {
        Element element{written.name, {}, {}, written.where};
        addContent(written, variables, element);
        // Looked for after the styles are in, so a style can supply the template.
        const Attribute* base = element.find("template");
        if (!base)
            return element;

        const std::string name = base->value;
        element.erase("template");
        // The arguments are moved, not copied: what the inner template takes as a parameter must
        // not reach the caller's override as well.
        if (call)
            for (Attribute& argument : std::exchange(call->attributes, {}))
                element.set(std::move(argument));
        Element result = expandFile(name, element);
        if (result.name != element.name)
            element.where.fail(fmt::format("{} is not a template for <{}>", name, element.name));
        result.where = element.where;
        applyOverride(result, std::move(element));
        return result;
    }

    /// Styles first, so that what the element says itself holds.
    void addContent(const Element& written, const Variables& variables, Element& element) {
        if (const Attribute* styles = written.find("style"))
            addStyles(*styles, variables, element);
        Element own{written.name, {}, {}, written.where};
        for (const Attribute& attribute : written.attributes)
            if (attribute.name != "style" && !(written.name == "style" && attribute.name == "name"))
                own.attributes.push_back({attribute.name, valueOf(attribute, variables), attribute.where});
        expandChildren(written, variables, own.children);

        if (element.attributes.empty() && element.children.empty()) {
            element.attributes = std::move(own.attributes);
            element.children = std::move(own.children);
        } else {
            applyOverride(element, std::move(own));
        }
    }

    void addStyles(const Attribute& styles, const Variables& variables, Element& element) {
        const std::string names = valueOf(styles, variables);
        for (const std::string_view name : splitText(names)) {
            const auto style = shared().styles.find(name);
            if (style == shared().styles.end() || ++depth_ > deepestNesting)
                styles.where.fail(fmt::format("the style {} does not exist, or uses itself", name));
            // A style is expanded with the theme in force, not with the values around the element
            // that uses it. Later styles in the list override earlier ones.
            addContent(*style->second, themed_, element);
            --depth_;
        }
    }

    void expandChildren(const Element& written, const Variables& outer, std::vector<Element>& output) {
        // A value set by a let holds for the siblings after it and what they contain, and ends
        // with this list. A let inside an if therefore does not reach past it.
        Variables variables(&outer);
        for (const Element& child : written.children) {
            if (child.name == "let") {
                define(child, variables);
            } else if (child.name == "repeat") {
                expandRepeat(child, variables, output);
            } else if (child.name == "if") {
                allowOnly(child, {"test"});
                if (isTrue(valueOf(child.require("test"), variables)))
                    expandChildren(child, variables, output);
            } else if (child.name != "param") {
                output.push_back(expand(child, variables));
            }
        }
    }

    void expandRepeat(const Element& repeat, const Variables& outer, std::vector<Element>& output) {
        allowOnly(repeat, {"count", "each", "index", "as"});
        const Attribute* each = repeat.find("each");
        const std::string list = each ? valueOf(*each, outer) : "";
        const auto items = splitText(list, ",");
        int count = static_cast<int>(items.size());
        // Without a list, the count attribute decides. With each="red,blue" there are two rounds,
        // where i is 0 and 1 and item is red and blue. A count of zero or less makes none.
        if (!each)
            at(repeat.where, [&] { parseField(valueOf(repeat.require("count"), outer), count); });
        if (count > mostRepeats)
            repeat.where.fail("too many repeats");

        const auto nameOr = [&](std::string_view attribute, std::string_view usual) {
            return std::string(repeat.find(attribute) ? repeat.valueOf(attribute) : usual);
        };
        for (int i = 0; i < count; ++i) {
            Variables variables(&outer);
            variables.set(nameOr("index", "i"), std::to_string(i));
            if (each)
                variables.set(nameOr("as", "item"), std::string(items[i]));
            expandChildren(repeat, variables, output);
        }
    }

    /// The outermost values of every file and style. It holds none itself, and leads to the theme in force.
    Variables themed_{shared().usualTheme};
    int depth_ = 0;
};

}  // namespace

const Element& readSceneFile(std::string_view name) {
    {
        const std::scoped_lock lock(filesMutex());
        if (const auto known = expansions().find(name); known != expansions().end())
            return known->second;
    }
    Element noArguments{{}, {}, {}, source(name).where};
    // The mutex is free here, since source() takes it. Two threads may then expand the same file;
    // try_emplace keeps the tree that came first, which others may already refer to.
    Element expansion = Expander().expandFile(name, noArguments);
    const std::scoped_lock lock(filesMutex());
    return expansions().try_emplace(std::string(name), std::move(expansion)).first->second;
}

bool isSceneFileRead(std::string_view name) {
    const std::scoped_lock lock(filesMutex());
    return expansions().contains(name);
}

void forgetSceneFile(std::string_view name) {
    const std::scoped_lock lock(filesMutex());
    // The source stays, so another read expands it again without going to the asset.
    expansions().erase(std::string(name));
}

std::string addSceneText(std::string_view xml) {
    const std::scoped_lock lock(filesMutex());
    static int count = 0;
    std::string name = fmt::format("text{}", ++count);
    addSource(name + ".xml", xml);
    return name;
}

}  // namespace tq
