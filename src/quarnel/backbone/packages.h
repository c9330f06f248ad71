#pragma once

#include "platform/platform.h"
#include "quarnel/build_settings.h"
#include "quarnel/later.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform {
enum class UnzipResult;
}

namespace quarnel {

inline constexpr std::string_view defaultCarouselName = "defaultcarousel";

/// ASCII letters and digits only, which is what makes a name safe in a path and in an address.
[[nodiscard]] bool isPackageName(std::string_view name);

/// The content of the news popup and of the carousel: zips that are fetched by name, matched with their data key and
/// unpacked into a folder of that name in the storage folder.
class Packages {
public:
    using OnSuccess = std::function<void()>;
    using OnFailure = std::function<void(std::string_view reason)>;
    using OnDataKey = std::function<void(const std::string& dataKey)>;

    Packages(const BuildSettings& settings, const platform::Platform& platform);

    [[nodiscard]] std::filesystem::path folderOf(std::string_view name) const { return storage_ / name; }
    /// Whether the package is in storage, with an index that parses and every picture that it names.
    [[nodiscard]] bool validateNewsOrCarouselContents(std::string_view name) const;

    /// Downloads, checks and unpacks a package. Requests for one name share one transfer. A package that fails leaves
    /// nothing behind. The default carousel is refused.
    void getNewsOrCarouselContents(const std::string& name, std::string dataKey, OnSuccess onSuccess,
                                   OnFailure onFailure);
    /// Downloads a package only to work out its data key. The zip stays in storage.
    void getDataKey(const std::string& name, OnDataKey onDataKey, OnFailure onFailure);
    /// Unpacks a downloaded zip, or the default carousel from the game's own files.
    void uncompressLocalContent(const std::string& name, OnSuccess onSuccess, OnFailure onFailure);
    void deleteZipAndContents(const std::string& name);

private:
    /// Somebody who waits for a download: for the package that has `dataKey`, or without one for the key itself.
    struct Request {
        std::optional<std::string> dataKey;
        OnDataKey onSuccess;
        OnFailure onFailure;
    };

    struct Download {
        platform::Milliseconds start;
        std::vector<Request> requests;
    };

    void download(const std::string& name, Request request);
    void readDownload(const std::string& name);
    void checkDownload(const std::string& name, const std::string& dataKey);
    void finishDownload(const std::string& name, const std::string& dataKey);
    void failDownload(const std::string& name, std::string_view reason);
    std::vector<Request> takeRequests(const std::string& name);

    void unzip(const std::string& name, std::function<void(platform::UnzipResult)> onDone);
    void excludeZipFromBackup(const std::string& name);
    void excludeFolderFromBackup(const std::string& name);
    [[nodiscard]] std::filesystem::path downloadedZip(const std::string& name) const;
    /// The same, but for the default carousel, which is in storage only as the phone OS's copy.
    [[nodiscard]] std::filesystem::path storedZip(const std::string& name) const;
    void deleteZipFileOnly(const std::string& name);

    const BuildSettings& settings_;
    platform::Log& log_;
    platform::Timers& timers_;
    platform::Web& web_;
    platform::Worker& worker_;
    platform::NativeEvents& nativeEvents_;
    std::filesystem::path storage_;
    std::filesystem::path packagedCarousel_;
    std::map<std::string, Download> downloads_;
    Later later_;
};

} // namespace quarnel
