// Includes point down the layers. CMake writes down each layer's folder and the layers that it uses, and each other
// folder that is bound to some layers; these tests read every source in them.

#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct IncludeRules {
    /// Each layer's folder, from the root of the tree.
    std::map<std::string, std::string> folders;
    /// The folders whose sources the rules cover, with the layers that each may include: its own and those that it
    /// uses, directly or through others.
    std::map<std::string, std::set<std::string>> reaches;
    /// Who owns each folder of `reaches`: a layer, or the folder itself.
    std::map<std::string, std::string> owners;
};

/// Reads lines of "layer <name> <folder> <used layer>..." and of "reader <folder> <layer>...".
IncludeRules readRules(std::istream& lines) {
    std::map<std::string, std::vector<std::string>> uses;
    std::map<std::string, std::vector<std::string>> readers;
    IncludeRules rules;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        std::string name;
        words >> kind >> name;
        std::vector<std::string>& used = kind == "layer" ? uses[name] : readers[name];
        if (kind == "layer")
            words >> rules.folders[name];
        for (std::string layer; words >> layer;)
            used.push_back(layer);
    }

    const auto reach = [&](const std::vector<std::string>& start) {
        std::set<std::string> reached;
        std::vector<std::string> next = start;
        while (!next.empty()) {
            const std::string layer = next.back();
            next.pop_back();
            if (reached.insert(layer).second)
                next.insert(next.end(), uses[layer].begin(), uses[layer].end());
        }
        return reached;
    };
    for (const auto& [layer, folder] : rules.folders) {
        rules.reaches[folder] = reach({layer});
        rules.owners[folder] = layer;
    }
    for (const auto& [folder, layers] : readers) {
        rules.reaches[folder] = reach(layers);
        rules.owners[folder] = folder;
    }
    return rules;
}

/// The longest of the folders that holds the path, or none.
template <typename Value>
const std::pair<const std::string, Value>* innermost(const std::map<std::string, Value>& folders,
                                                     const std::string& path) {
    const std::pair<const std::string, Value>* found = nullptr;
    for (const auto& entry : folders)
        if (path.starts_with(entry.first + '/') && (!found || entry.first.size() > found->first.size()))
            found = &entry;
    return found;
}

struct Findings {
    int crossings = 0;
    std::vector<std::string> upward;
};

/// Looks at every include of a layer's header, from every source that the rules cover.
Findings checkIncludes(const fs::path& root, const IncludeRules& rules) {
    // A layer's headers are included by their path from the top folder that holds the layer: "core/…" for src/core.
    std::map<std::string, std::string> layerOfPrefix;
    for (const auto& [layer, folder] : rules.folders)
        layerOfPrefix[folder.substr(folder.find('/') + 1)] = layer;

    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    Findings findings;
    for (const auto& [folder, reach] : rules.reaches) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string path = fs::relative(entry.path(), root).generic_string();
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h" && extension != ".def") ||
                innermost(rules.reaches, path)->first != folder)
                continue;

            std::ifstream source(entry.path());
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                std::smatch match;
                if (!std::regex_search(line, match, include))
                    continue;
                const auto* layer = innermost(layerOfPrefix, match[1].str());
                if (!layer || layer->second == rules.owners.at(folder))
                    continue;
                ++findings.crossings;
                if (!reach.contains(layer->second))
                    findings.upward.push_back(fmt::format("{}:{} includes {} of the layer {}, which {} does not use",
                                                          path, number, match[1].str(), layer->second,
                                                          rules.owners.at(folder)));
            }
        }
    }
    return findings;
}

TEST(Layers, EveryIncludePointsDown) {
    std::ifstream table(TORQUEMOOR_INCLUDE_RULES);
    const IncludeRules rules = readRules(table);
    ASSERT_TRUE(rules.folders.contains("platform") && rules.folders.contains("game")) << TORQUEMOOR_INCLUDE_RULES;

    const Findings findings = checkIncludes(TORQUEMOOR_SOURCE, rules);
    EXPECT_GT(findings.crossings, 200);
    EXPECT_THAT(findings.upward, testing::IsEmpty());
}

TEST(Layers, AnIncludeThatReachesUpOrAsideIsNamed) {
    std::istringstream table("layer platform src/platform\n"
                             "layer desktop src/platform/desktop platform\n"
                             "layer story src/story\n"
                             "layer core src/core platform story\n"
                             "layer game src/game core\n"
                             "layer walkthrough tools/walkthrough story\n"
                             "reader art story\n");
    const support::TempFolder root;
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root.path() / path).parent_path());
        std::ofstream(root.path() / path) << text;
    };
    write("src/game/quarnel.h", "#include \"core/inventory.h\"\n#include \"story/items.h\"\n");
    write("src/core/inventory.h", "#include \"platform/stage.h\"\n");
    write("src/platform/stage.cpp", "#include \"platform/stage.h\"\n#include \"platform/desktop/window.h\"\n");
    write("src/platform/desktop/window.cpp", "#include \"platform/stage.h\"\n");
    write("src/story/items.h", "#include <string>\n  #  include \"game/quarnel.h\" // Far up.\n");
    write("tools/walkthrough/walkthrough.h", "#include \"story/items.h\"\n#include \"core/inventory.h\"\n");
    write("art/painter/stage.cpp", "#include \"walkthrough/walkthrough.h\"\n#include \"props/crate.h\"\n");
    write("tests/core/inventory_test.cpp", "#include \"game/quarnel.h\"\n");

    const Findings findings = checkIncludes(root.path(), readRules(table));
    EXPECT_EQ(findings.crossings, 9);
    EXPECT_THAT(findings.upward,
                testing::UnorderedElementsAre(
                    "src/platform/stage.cpp:2 includes platform/desktop/window.h of the layer desktop, which "
                    "platform does not use",
                    "src/story/items.h:2 includes game/quarnel.h of the layer game, which story does not use",
                    "tools/walkthrough/walkthrough.h:2 includes core/inventory.h of the layer core, which "
                    "walkthrough does not use",
                    "art/painter/stage.cpp:1 includes walkthrough/walkthrough.h of the layer walkthrough, which art "
                    "does not use"));
}

} // namespace
