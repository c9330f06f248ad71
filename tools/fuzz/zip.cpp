/*
 * Unpacks the input as a zip archive two folders down and then walks from the upper one, so that
 * an entry that climbs out of the storage folder by one level is seen too.
 */
#include "fuzz.h"
#include "platform/unzip.h"
#include "support/package_files.h"
#include "support/temp_folder.h"

// A downloaded package.
void feed(const std::string& input) {
    const support::TempFolder folder;
    const std::filesystem::path storage = folder.path() / "deep" / "storage";
    create_directories(storage);
    support::writeFile(folder.path() / "package.zip", input);

    const bool isUnpacked =
        platform::unzipFolder(folder.path() / "package.zip", storage, "index") == platform::UnzipResult::done;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path() / "deep")) {
        require(!entry.is_symlink(), "a package makes no links");
        // The added slash lets the folder index itself match the prefix, while a sibling such as
        // index2 does not.
        const bool isInPackage = (entry.path().string() + '/').starts_with((storage / "index/").string());
        require(entry.path() == storage || (isUnpacked && isInPackage),
                "nothing is left but a whole package in its own folder");
    }
}
