/*
 * Checks that the debug dump is written in developer mode alone and what it holds.
 */
#include "core/dev_dump.h"

#include "support/headless_platform.h"
#include "support/package_files.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

TEST(DevDump, IsForDevelopersOnlyAndLeavesOutTheServerConfiguration) {
    support::HeadlessPlatform platform;
    const std::filesystem::path file = platform.device.documentsFolder() / "debugdump.txt";
    core::gameDevDump({}, {}, platform.device, platform.log);
    // Has to be checked before the next call, which writes the file to the same place.
    EXPECT_FALSE(std::filesystem::exists(file));

    core::gameDevDump({.devMode = true}, {}, platform.device, platform.log);
    EXPECT_THAT(support::readFile(file), testing::AllOf(HasSubstr("_view = 1547"), HasSubstr("item.hand.found = true"),
                                                        testing::Not(HasSubstr("_serverConfig"))));
}

} // namespace
