#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace painter {

/// What follows the command on the command line: plain words, and options written `--name` or `--name=value`.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>&);

    const std::vector<std::string>& words() const { return words_; }
    bool has(const std::string& option) const { return options_.contains(option); }
    std::string value(const std::string& option, const std::string& otherwise = "") const;
    /// Whether a name begins with one of the words. Without words, every name does.
    bool selects(const std::string& name) const;
    /// The resource folder to read and write: the game's own, or `--assets`.
    std::filesystem::path assets() const;
    /// Where a picture that is only for looking at goes: `--out`, or a file of this name in the build folder.
    std::filesystem::path previewPath(const std::string& name) const;

private:
    std::vector<std::string> words_;
    std::map<std::string, std::string> options_;
};

} // namespace painter
