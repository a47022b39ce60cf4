/*
 * Checks shipped templates and scenes, all of them or those picked by the beginnings of their
 * names, and prints each mistake followed by a total.
 */
#include "playtest/Driver.h"
#include "playtest/SceneCheck.h"
#include "playtest/Subcommand.h"

namespace tq {
namespace {

struct Check {
    std::vector<std::string> prefixes;

    void declare(CommandLine& line) {
        line.option("NAME...", prefixes, "Templates, scenes or the beginnings of their names; all by default");
    }

    std::vector<std::string> names() const {
        std::vector<std::string> shipped = shippedSceneFiles();
        if (prefixes.empty())
            return shipped;
        std::vector<std::string> chosen;
        for (const std::string& prefix : prefixes) {
            const auto matches = [&](const std::string& name) { return name.starts_with(prefix); };
            // A prefix that begins no shipped name is passed on as it stands instead of being
            // dropped, so a mistyped name does not quietly shrink the check. The result follows
            // the order of the prefixes.
            if (std::ranges::any_of(shipped, matches))
                std::ranges::copy_if(shipped, std::back_inserter(chosen), matches);
            else
                chosen.push_back(prefix);
        }
        return chosen;
    }

    bool run() const {
        const Engine engine(1);
        const std::vector<std::string> files = names();
        const std::vector<std::string> mistakes = findSceneMistakes(files);
        for (const std::string& mistake : mistakes)
            fmt::print("{}\n", mistake);
        fmt::print("{} files checked, {} with a mistake\n", files.size(), mistakes.size());
        // Even a single mistake makes the job return false.
        return mistakes.empty();
    }
};

const Subcommand check("check", "Report the mistakes in templates and scenes", Subcommand::job<Check>);

}  // namespace
}  // namespace tq
