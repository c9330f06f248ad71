/*
 * Fetches news and carousel packages as zips, checks them against their keys, unpacks them and
 * validates their contents. A request passes through download, readDownload and checkDownload, and
 * ends in finishDownload or failDownload. Requests for the same name share one transfer through
 * their entry in downloads_, which lasts until takeRequests removes it. The default carousel is
 * refused by download and is unpacked from the game's own resources by uncompressLocalContent.
 */
#include "quarnel/backbone/packages.h"

#include "platform/device.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/native_events.h"
#include "platform/unzip.h"
#include "platform/web.h"
#include "platform/worker.h"
#include "quarnel/backbone/keys.h"
#include "quarnel/backbone/package_index.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace quarnel {

namespace fs = std::filesystem;
using platform::UnzipResult;

namespace {

constexpr platform::Milliseconds zipRemovalDelay{100};

constexpr std::string_view cannotOpen = "I cannot open the zip file - file OPEN failed.";
constexpr std::string_view cannotRead = "I cannot read the zip file.";
constexpr std::string_view wrongKey = "invalid data key provided.";
constexpr std::string_view cannotUnzip = "Unzip failed.";
constexpr std::string_view invalidContent = "the file was unzippped but the content was invalid.";
constexpr std::string_view gamesOwn = "the default carousel comes with the game, never from the server.";

// The data key counts only when there is no failure. It can be empty even then, if the recipe
// could not be applied.
struct KeyedFile {
    std::string dataKey;
    /// Empty when the file could be read.
    std::string_view failure;
};

KeyedFile keyFile(const fs::path& path, const KeyRecipe& recipe) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // After an error file_size gives the largest value of its type, so this test must come before
    // a string of that size is made.
    if (error || !file)
        return {.failure = cannotOpen};
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return {.failure = cannotRead};
    return {.dataKey = generateDataKey(bytes, recipe)};
}

// Apple does not want what can be fetched again among the player's documents.
fs::path getFileDirectory(const BuildSettings& settings, const platform::Device& device) {
    // Either sign is enough: the market the build was made for, or the store the device reports.
    const bool isApple = settings.market == Market::apple || device.info().targetStore == "apple";
    return isApple ? device.cachesFolder() : device.documentsFolder();
}

} // namespace

bool isPackageName(std::string_view name) {
    // Names become part of addresses, file names and folder names. Refusing dots and slashes keeps
    // a name to a single path component.
    return !name.empty() && std::ranges::all_of(name, platform::isAsciiLetterOrDigit);
}

Packages::Packages(const BuildSettings& settings, const platform::Platform& platform)
    : settings_(settings), log_(platform.log), timers_(platform.timers), web_(platform.web), worker_(platform.worker),
      nativeEvents_(platform.nativeEvents), storage_(getFileDirectory(settings, platform.device)),
      packagedCarousel_(platform.device.resourceFolder() / (settings.olderAssetSet ? "carousel" : "quarnelflexibles") /
                        "defaultcarousel.zip"),
      later_(platform.timers) {}

// Every img of every entry must name a usable picture file. An index that loads but has no entries
// passes.
bool Packages::validateNewsOrCarouselContents(std::string_view name) const {
    const fs::path folder = folderOf(name);
    const auto isThere = [&](const platform::XmlNode& field) {
        return field.name != "img" || package_index::pictureFile(folder, field.value);
    };
    const auto index = package_index::load(folder);
    return index && std::ranges::all_of(index->child, [&](const platform::XmlNode& entry) {
               return std::ranges::all_of(entry.child, isThere);
           });
}

void Packages::getNewsOrCarouselContents(const std::string& name, std::string dataKey, OnSuccess onSuccess,
                                         OnFailure onFailure) {
    // The caller wants the contents and already knows the key, so the wrapper drops the key that a
    // finished download reports.
    download(name, {std::move(dataKey), [onSuccess = std::move(onSuccess)](const std::string&) { onSuccess(); },
                    std::move(onFailure)});
}

void Packages::getDataKey(const std::string& name, OnDataKey onDataKey, OnFailure onFailure) {
    // No key in the request means that any valid one will do, and finishDownload passes on the one
    // it was given.
    download(name, {std::nullopt, std::move(onDataKey), std::move(onFailure)});
}

void Packages::download(const std::string& name, Request request) {
    if (name == defaultCarouselName) {
        log_.print("BACKBONE: Not downloading defaultcarousel: it comes with the game and is never a server package.");
        // The refusal goes through a timer without delay, like the early failure further down,
        // instead of calling back directly.
        later_.after({}, [onFailure = std::move(request.onFailure)] { onFailure(gamesOwn); });
        return;
    }
    log_.print(fmt::format("BACKBONE: Downloading {} from server...", name));
    // A new entry is made, with its start time, only if the name has none. The request is added
    // before the early return, so a latecomer joins the running transfer and is answered along
    // with the others.
    const auto [download, isNew] = downloads_.try_emplace(name, Download{timers_.now()});
    download->second.requests.push_back(std::move(request));
    if (!isNew)
        return;

    // The entry already exists at this point, which failDownload needs in order to find the
    // requests it must answer.
    if (settings_.server.location.empty() || !isPackageName(name))
        later_.after({}, [this, name] { failDownload(name, cannotOpen); });
    else
        web_.download(settings_.server.location + "zippackages/" + name + ".zip", downloadedZip(name),
                      later_.guard([this, name] { readDownload(name); }));
}

void Packages::readDownload(const std::string& name) {
    // The path and the recipe are copied into the job, so the worker does not reach into this
    // object. If the transfer left no zip, that shows up here as a file that cannot be opened.
    worker_.run([zip = downloadedZip(name), recipe = settings_.server.dataKey] { return keyFile(zip, recipe); },
                later_.guard([this, name](const KeyedFile& file) {
                    if (file.failure.empty())
                        checkDownload(name, file.dataKey);
                    else
                        failDownload(name, file.failure);
                }));
}

void Packages::checkDownload(const std::string& name, const std::string& dataKey) {
    excludeZipFromBackup(name);
    // Both names refer into the entry in downloads_, so they must not be used once finishDownload
    // or failDownload has removed it.
    const auto& [start, requests] = downloads_.at(name);
    const auto isAskedFor = [&requests = requests](const std::optional<std::string>& key) {
        return std::ranges::count(requests, key, &Request::dataKey) > 0;
    };

    // Someone who gave this key wants the contents, so the zip is unpacked before anyone is
    // answered. The syntax test also stops an empty key, from a recipe that could not be applied,
    // from matching an empty one in a request.
    if (isValidKeySyntax(dataKey) && isAskedFor(dataKey)) {
        log_.print(fmt::format("BACKBONE: It took approx {} seconds to download {}",
                               std::chrono::duration<double>(timers_.now() - start).count(), name));
        uncompressLocalContent(
            name, [this, name, dataKey] { finishDownload(name, dataKey); },
            [this, name](std::string_view reason) { failDownload(name, reason); });
    } else if (isValidKeySyntax(dataKey) && isAskedFor(std::nullopt)) {
        // Only the key was asked for, so the zip is neither unpacked nor validated.
        finishDownload(name, dataKey);
    } else {
        failDownload(name, wrongKey);
    }
}

// Those who share a transfer may have been given different keys. Each is answered by its own.
void Packages::finishDownload(const std::string& name, const std::string& dataKey) {
    // The entry is gone before the first callback runs, so a callback may ask for the same package
    // again and start a new download.
    for (const Request& request : takeRequests(name)) {
        // A request without a key always succeeds here. If the zip's key is "AAAAAA", a request
        // that gave "AAAAAA" succeeds too, while one that gave "BBBBBB" is told its key is wrong.
        if (request.dataKey.value_or(dataKey) == dataKey)
            request.onSuccess(dataKey);
        else
            request.onFailure(wrongKey);
    }
}

void Packages::failDownload(const std::string& name, std::string_view reason) {
    // The order matters. deleteZipFileOnly spares the zip while downloads_ still holds the name,
    // so the requests are taken out first. The callbacks come last, so that a new download begun
    // by one of them does not lose its files to this clean-up.
    const std::vector<Request> requests = takeRequests(name);
    deleteZipAndContents(name);
    for (const Request& request : requests)
        request.onFailure(reason);
}

std::vector<Packages::Request> Packages::takeRequests(const std::string& name) {
    // The name must be in downloads_: for an absent one extract gives an empty node, which has no
    // mapped value to read.
    return std::move(downloads_.extract(name).mapped().requests);
}

void Packages::uncompressLocalContent(const std::string& name, OnSuccess onSuccess, OnFailure onFailure) {
    unzip(name, later_.guard([this, name, onSuccess = std::move(onSuccess),
                              onFailure = std::move(onFailure)](UnzipResult result) {
        // The contents are looked at only after an unzip that succeeded.
        const bool isValid = result == UnzipResult::done && validateNewsOrCarouselContents(name);
        if (isValid) {
            onSuccess();
            excludeFolderFromBackup(name);
        } else {
            // Any result other than failed is reported as invalid content.
            onFailure(result == UnzipResult::failed ? cannotUnzip : invalidContent);
        }
        // When a server package fails on its way through checkDownload, failDownload already
        // removes its zip and folder. The default carousel is exempt there, so its copy in storage
        // is removed here whether or not it was valid.
        if (isValid || name == defaultCarouselName)
            later_.after(zipRemovalDelay, [this, name] { deleteZipFileOnly(name); });
    }));
}

void Packages::unzip(const std::string& name, std::function<void(UnzipResult)> onDone) {
    // Off the phone the worker unpacks straight from where the zip lies, so the default carousel
    // needs no copy in storage.
    if (!nativeEvents_.isOnPhone()) {
        const fs::path zip = name == defaultCarouselName ? packagedCarousel_ : storedZip(name);
        worker_.run([zip, storage = storage_, name] { return platform::unzipFolder(zip, storage, name); },
                    std::move(onDone));
        return;
    }

    // The native side reaches only into storage. The packaged file stays, in case it is ever needed again.
    std::error_code ignored;
    if (name == defaultCarouselName)
        fs::copy_file(packagedCarousel_, storedZip(name), fs::copy_options::overwrite_existing, ignored);
    // The package's name is part of the event, so the answers for two packages being unpacked at
    // once are not mixed up.
    const std::string event = "unZipProgressEvent" + name;
    // Listening begins before the dispatch below, so even an immediate answer finds its listener.
    nativeEvents_.listenOnce(event, [onDone = std::move(onDone)](const platform::NativeEvents::Fields& answer) {
        onDone(answer.at("progress") == "error" ? UnzipResult::failed : UnzipResult::done);
    });
    nativeEvents_.dispatch("Native_UnZipfile",
                           {{"zipFile", storedZip(name).filename()}, {"folder", name}, {"onCompletedEvent", event}});
}

void Packages::excludeZipFromBackup(const std::string& name) {
    if (settings_.market != Market::apple)
        return;
    const fs::path zip = downloadedZip(name);
    const std::error_code error = platform::excludeFromBackup(zip);
    // A failure here is only logged, and the download carries on.
    log_.print(fmt::format("BACKBONE: {} iCloud sync for: {}, msg: {}",
                           error ? "*ERROR* -> Unable to stop" : "Successfully stopped", zip.filename().string(),
                           error.message()));
}

void Packages::excludeFolderFromBackup(const std::string& name) {
    if (settings_.market != Market::apple)
        return;
    log_.print(
        fmt::format("BACKBONE: ({}) sync to iCloud status: {}", name, !platform::isExcludedFromBackup(folderOf(name))));
    std::error_code error;
    // With the error code, a missing folder or a failed step ends the walk instead of throwing.
    for (fs::recursive_directory_iterator file(folderOf(name), error), end; file != end; file.increment(error))
        platform::excludeFromBackup(file->path());
}

fs::path Packages::downloadedZip(const std::string& name) const {
    return storage_ / ("server_" + name + ".zip");
}

fs::path Packages::storedZip(const std::string& name) const {
    // The default carousel's copy keeps its packaged file name, "defaultcarousel.zip", while a
    // package "abc" is stored as "server_abc.zip".
    return name == defaultCarouselName ? storage_ / packagedCarousel_.filename() : downloadedZip(name);
}

// A download of the same name that has begun since needs its zip.
void Packages::deleteZipFileOnly(const std::string& name) {
    std::error_code ignored;
    if (!downloads_.contains(name))
        fs::remove(storedZip(name), ignored);
}

// What the game brings with it is never removed, neither by a failed download nor by a request for keys.
void Packages::deleteZipAndContents(const std::string& name) {
    // A malformed name refused by download still arrives here by way of failDownload, and must not
    // reach the removal of files and folders.
    if (!isPackageName(name) || name == defaultCarouselName)
        return;
    deleteZipFileOnly(name);
    std::error_code ignored;
    // On the phone the native side removes the folder, just as it does the unpacking there.
    if (nativeEvents_.isOnPhone())
        nativeEvents_.dispatch("Native_DeleteFolder", {{"folder", name}});
    else
        fs::remove_all(folderOf(name), ignored);
}

} // namespace quarnel
