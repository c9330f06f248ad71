/*
 * Checks that replaceFolder swaps a folder in whole, and leaves the old one untouched when there
 * is nothing to swap in.
 */
#include "platform/files.h"

#include "support/package_files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using support::contentsOf;
using support::readFile;
using support::writeFile;
using testing::ElementsAre;

TEST(ReplaceFolder, KeepsTheOldFolderUntilTheNewOneIsInPlace) {
    const support::TempFolder folder;
    const std::filesystem::path target = folder.path() / "p1";
    writeFile(target / "index.xml", "old");
    // A true result means failure here: the source does not exist, so the old content must
    // survive.
    EXPECT_TRUE(replaceFolder(folder.path() / "gone", target));
    EXPECT_THAT(contentsOf(folder.path()), ElementsAre("p1", "p1/index.xml"));
    EXPECT_EQ(readFile(target / "index.xml"), "old");

    // The second round replaces a folder that was itself swapped in, and the listing shows that
    // neither the source nor a spare copy stays behind.
    for (const char* content : {"new", "newer"}) {
        writeFile(folder.path() / "unpacked" / "index.xml", content);
        EXPECT_FALSE(replaceFolder(folder.path() / "unpacked", target));
        EXPECT_THAT(contentsOf(folder.path()), ElementsAre("p1", "p1/index.xml"));
        EXPECT_EQ(readFile(target / "index.xml"), content);
    }
}

} // namespace
} // namespace platform
