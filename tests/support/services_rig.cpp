/*
 * Sets up the services for tests on a headless platform, and feeds them packages, configurations
 * and replies. By default they talk to the recording web and the inline worker. Given a
 * certificate file, they get a real web client and a worker thread instead, and everything else
 * stays headless.
 */
#include "support/services_rig.h"

#include "platform/desktop/curl_web.h"
#include "platform/desktop/thread_worker.h"
#include "platform/unzip.h"
#include "quarnel/backbone/keys.h"
#include "story/data_file.h"
#include "support/package_files.h"

#include <gtest/gtest.h>

namespace support {

std::string RecordingHost::messageGet(story::MessageId id) {
    static const nlohmann::json catalogue = story::readDataFile(TORQUEMOOR_ASSETS "/messages/en.json");
    // Fails the test for an id that the English catalogue lacks, even when messages overrides its
    // text. The catalogue's own wording is never returned.
    EXPECT_TRUE(catalogue.contains(std::to_string(id))) << "The catalogue has no message " << id;
    return messages.contains(id) ? messages.at(id) : '#' + std::to_string(id);
}

std::optional<int> RecordingHost::playLoadedFile(const platform::AudioClipPointer& clip, platform::Repeat repeat) {
    return isMuted ? std::nullopt : audio_.play(clip, {.repeat = repeat});
}

RigOptions onMarket(quarnel::Market market) {
    RigOptions options;
    options.settings.market = market;
    options.platform.device.targetStore = nameOf(market);
    return options;
}

RigOptions onPhone() {
    RigOptions options = onMarket(quarnel::Market::windows);
    options.platform.device.platformName = platform::NativeEvents::phonePlatformName;
    return options;
}

RigOptions inTestConfigMode() {
    RigOptions options;
    options.settings.productionMode = false;
    options.settings.devMode = options.settings.simulatorTestConfig = true;
    options.platform.device.environment = platform::Environment::simulator;
    return options;
}

// realWeb_ and realWorker_ are declared ahead of the other members because platformWithRealParts
// reads them while callHome and services are being built. That order also keeps them alive until
// the services are gone.
ServicesRig::ServicesRig(const RigOptions& options)
    : HeadlessPlatform(options.platform),
      realWeb_(options.certificateFile.empty() ? nullptr
                                               : std::make_unique<platform::CurlWeb>(timers, options.certificateFile)),
      realWorker_(realWeb_ ? std::make_unique<platform::ThreadWorker>(timers) : nullptr),
      settings(options.settings.inEffect(device.info().environment)), state(options.state),
      callHome(settings, platformWithRealParts()),
      services(settings, platformWithRealParts(), state, callHome, host.pieces(), host) {
    services.news.setClosedCallback([this] { ++host.newsClosings; });
    services.carousel.setRestartCallback([this] { ++host.restarts; });
    services.languageChosen();
}

platform::Platform ServicesRig::platformWithRealParts() {
    if (!realWeb_)
        return platform();
    // The real web and worker are always made together, so checking one is enough. The recording
    // web still exists here, but the services do not use it.
    return {log,     timers, clock,     stage,        dialogs,     audio,       device,
            outside, screen, *realWeb_, *realWorker_, gameNetwork, nativeEvents};
}

void ServicesRig::startUp() {
    services.carousel.setupCarouselInitial();
    services.serverConfig.processServerConfigInDatabase();
    services.callHome.callHomeInitial();
}

// The key is worked out from the zip's bytes, so a changed zip needs the key of a new call.
// Publishing a name again replaces its zip.
std::string ServicesRig::publish(const std::string& name, const std::string& zip) {
    web.files[serverLocation + "zippackages/" + name + ".zip"] = zip;
    return quarnel::generateDataKey(zip, settings.server.dataKey);
}

void ServicesRig::install(const std::string& name, const std::string& entries) {
    const TempFolder folder;
    writeFile(folder.path() / "package.zip", packageZip(name, entries));
    // Unpacked into the parent folder, because the entries already begin with the package's name,
    // as in "name/index.xml".
    EXPECT_EQ(
        platform::unzipFolder(folder.path() / "package.zip", services.packages.folderOf(name).parent_path(), name),
        platform::UnzipResult::done);
}

std::string ServicesRig::withServerKey(const std::string& config) const {
    // The key is computed from the configuration before the key's own field is appended, so it
    // does not cover itself.
    return config + ":NEW_SERVER_CONFIG_KEY=" +
           quarnel::generateServerKey(quarnel::splitServerString(config), settings.server.serverKey);
}

void ServicesRig::receive(const std::string& text) {
    web.reply = text;
    services.callHome.callHomeMilestone(1);
    // The post took its copy of the reply when it was made, so resetting it here affects only
    // later posts. advance(0) then delivers the answer without moving the clock.
    web.reply = "";
    advance(0);
}

} // namespace support
