/*
 * Sends requests for zipped packages through the package service and checks both the answer and
 * what remains on disk. The rig publishes a zip under a name, the request carries that name with a
 * data key, and advancing the rig's clock lets the transfer and the unpacking take place. Answers
 * pile up as text in one list in order of arrival, so a test that reuses a rig has to clear the
 * list or look at its end.
 */
#include "platform/files.h"
#include "platform/unzip.h"
#include "support/package_files.h"
#include "support/services_rig.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string invalid = "the file was unzippped but the content was invalid.";

/// Notes how each request for a package ends.
struct PackageRig : ServicesRig {
    using ServicesRig::ServicesRig;

    void request(const std::string& name, const std::string& key) {
        services.packages.getNewsOrCarouselContents(
            name, key, [this] { outcomes.emplace_back("ready"); },
            [this](std::string_view reason) { outcomes.emplace_back(reason); });
    }

    // Requests the zip with the key that publishing it returned, so the answer tells of the
    // contents and not of the key. Advancing by 0 runs what is already due without reaching the
    // later removal of the zip.
    std::string fetch(const std::string& zip) {
        request("p1", publish("p1", zip));
        advance(0);
        return outcomes.empty() ? "no answer" : outcomes.back();
    }

    // The device identifier belongs to no package, so it is dropped to let a test expect an empty
    // folder after a failure.
    std::vector<std::string> stored() const {
        std::vector<std::string> paths = contentsOf(device.documentsFolder());
        std::erase(paths, "device.id");
        return paths;
    }

    std::vector<std::string> outcomes;
};

TEST(Packages, AreUnpackedAndTheirZipGoesAMomentLater) {
    for (const RigOptions& options : {RigOptions(), onPhone()}) {
        PackageRig rig(options);
        // The picture deeper.png is not in the unpacked folder below, yet the answer is "ready":
        // an img one level further down than that of the first entry is not required to exist.
        EXPECT_EQ(rig.fetch(packageZip("p1", "<a><img>pic.png</img></a><b><c><img>deeper.png</img></c></b>")), "ready");
        // The zip is still there at 99 ms and gone at 100.
        rig.advance(99);
        EXPECT_THAT(rig.stored(), ElementsAre("p1", "p1/index.xml", "p1/pic.png", "server_p1.zip"));
        rig.advance(1);
        EXPECT_THAT(rig.stored(), ElementsAre("p1", "p1/index.xml", "p1/pic.png"));
    }
}

TEST(Packages, ThatFailLeaveNothingBehind) {
    for (const RigOptions& options : {RigOptions(), onPhone()}) {
        PackageRig rig(options);
        EXPECT_EQ(rig.fetch("not a zip"), "Unzip failed.");
        EXPECT_EQ(rig.fetch(packageZip("p1", "<a><img>gone.png</img></a>")), invalid);
        EXPECT_EQ(rig.fetch(packageZip("p1", "<unclosed>")), invalid);
        EXPECT_THAT(rig.stored(), IsEmpty());

        rig.outcomes.clear();
        rig.publish("p1", packageZip("p1"));
        // A wrong key for a served zip and a name that was never published fail at different
        // steps, hence the two reasons.
        rig.request("p1", "000000");
        rig.request("unserved", "000000");
        rig.advance(0);
        EXPECT_THAT(rig.outcomes,
                    ElementsAre("invalid data key provided.", "I cannot open the zip file - file OPEN failed."));
        EXPECT_THAT(rig.stored(), IsEmpty());
    }
}

TEST(Packages, CannotWriteOrReadOutsideTheirFolderOrFillTheDisk) {
    const TempFolder home;
    RigOptions options;
    options.platform.home = home.path();
    PackageRig rig(options);
    const std::string secret = home.path() / "secret.png";
    writeFile(secret, pngOfSize(1, 1));
    // Taken once the rig and the secret exist, so that any file a refused zip adds or removes,
    // anywhere under the home folder, shows up as a difference.
    const auto before = contentsOf(home.path());

    const ZipEntry index{"p1/index.xml", "<list/>"};
    std::vector<ZipEntry> many{index};
    // The index counts as the first entry, so the loop stops at one entry more than the limit,
    // with names from p1/1 upwards.
    while (many.size() <= platform::mostZipEntries)
        many.push_back({"p1/" + std::to_string(many.size())});
    std::string deep;
    // The nesting is well formed and takes 50,000 * 3 + 50,000 * 4 = 350,000 bytes, so the refusal
    // has to come from its depth.
    for (int level = 0; level < 50'000; ++level)
        deep += "<a>";
    for (int level = 0; level < 50'000; ++level)
        deep += "</a>";

    // Each zip breaks one rule and is otherwise acceptable. The folder p10 begins with the letters
    // p1, which a bare prefix comparison would let through. The zeros alone fill the byte limit
    // exactly, and the 7 bytes of the index push the total over it. The secret is a real picture,
    // so finding a readable file at the img path is not enough to pass.
    const std::map<std::string, std::string> zips{
        {"climbs out", zipOf({index, {"p1/../../../escaped", "x"}})},
        {"absolute entry", zipOf({index, {home.path() / "escaped", "x"}})},
        {"backslashes", zipOf({index, {"p1/..\\..\\escaped", "x"}})},
        {"link", zipOf({index, {"p1/pic.png", secret, ZipEntry::Kind::link}})},
        {"another top folder", zipOf({index, {"p10/index.xml", "<list/>"}})},
        {"a loose file", zipOf({index, {"db.gameflags.v1.db3", "x"}})},
        {"too many entries", zipOf(many)},
        {"too many bytes", zipOf({index, {"p1/bomb", std::string(platform::mostUnzippedBytes, '\0')}})},
        {"img climbs out", packageZip("p1", "<a><img>../../secret.png</img></a>")},
        {"absolute img", packageZip("p1", "<a><img>" + secret + "</img></a>")},
        {"bottomless index", packageZip("p1", deep)},
    };
    for (const auto& [trick, zip] : zips) {
        EXPECT_EQ(rig.fetch(zip), invalid) << trick;
        EXPECT_EQ(contentsOf(home.path()), before) << trick;
    }

    rig.install("p1", "<a><img>link.png</img></a>");
    // The link is made after installing, so the check of a folder already on disk has to notice it
    // as well.
    std::filesystem::create_symlink(secret, rig.services.packages.folderOf("p1") / "link.png");
    EXPECT_FALSE(rig.services.packages.validateNewsOrCarouselContents("p1"));
    // Joined to the folder of packages, ".." would mean its parent and an empty name the folder
    // itself; deleting either would take p1 along.
    rig.services.packages.deleteZipAndContents("..");
    rig.services.packages.deleteZipAndContents("");
    EXPECT_TRUE(std::filesystem::exists(rig.services.packages.folderOf("p1")));
}

TEST(Packages, OfOneNameShareATransferButNotAKey) {
    PackageRig rig;
    const std::string key = rig.publish("p1", packageZip("p1"));
    // All three requests are made before time advances, so they wait for the same transfer. The
    // key is checked for each of them separately, and the wrong one does not spoil the others.
    rig.request("p1", "000000");
    rig.request("p1", key);
    rig.request("p1", key);
    rig.advance(0);
    EXPECT_THAT(rig.outcomes, ElementsAre("invalid data key provided.", "ready", "ready"));
    EXPECT_EQ(rig.web.downloads.size(), 1U);
    EXPECT_TRUE(rig.services.packages.validateNewsOrCarouselContents("p1"));
}

TEST(Packages, AreNotAskedForWithoutAServer) {
    // Empty settings leave no server location, yet the request must still end exactly once so that
    // its caller is not left waiting.
    PackageRig rig({.settings = {}});
    rig.request("p1", "000000");
    rig.advance(0);
    EXPECT_EQ(rig.outcomes.size(), 1U);
    EXPECT_THAT(rig.web.downloads, IsEmpty());
}

TEST(Packages, OnAppleGoToTheCachesAndStayOutOfTheBackup) {
    PackageRig rig(onMarket(Market::apple));
    EXPECT_EQ(rig.fetch(packageZip("p1")), "ready");
    EXPECT_THAT(rig.stored(), IsEmpty());
    // Tries the attribute on a folder first, since a file system that cannot store it would fail
    // the checks below for no fault of the packages.
    if (platform::excludeFromBackup(rig.device.documentsFolder()))
        GTEST_SKIP() << "This file system has no extended attributes.";
    // No more than 0 ms have passed, so the zip is still there to be checked.
    for (const char* file : {"server_p1.zip", "p1/index.xml", "p1/pic.png"})
        EXPECT_TRUE(platform::isExcludedFromBackup(rig.device.cachesFolder() / file)) << file;
}

} // namespace
} // namespace quarnel
