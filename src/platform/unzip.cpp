/*
 * Unpacks a zip into a staging folder beside the destination and moves the result into place when
 * every entry is written. unzipFolder opens the archive and clears the staging folder before and
 * after, while Extraction checks and writes the entries in order. The first entry that is refused
 * or fails ends the run, and the existing folder is not touched until then. The byte limit covers
 * the archive as a whole, not each file.
 */
#include "platform/unzip.h"

#include "platform/files.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Writes the entries of one archive below a folder, and keeps count of their size.
class Extraction {
public:
    // The slash makes the prefix match a whole folder name: "game/" does not match "game2/a".
    Extraction(zip_t& archive, fs::path target, const std::string& folderName)
        : archive_(archive), target_(std::move(target)), prefix_(folderName + '/') {}

    UnzipResult extractAll() {
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(&archive_, 0));
        if (count == 0 || count > mostZipEntries)
            return UnzipResult::refused;
        for (zip_uint64_t index = 0; index < count; ++index) {
            if (const UnzipResult result = extract(index); result != UnzipResult::done)
                return result;
        }
        return UnzipResult::done;
    }

private:
    bool isPlainFileOrFolder(zip_uint64_t index) {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(&archive_, index, 0, &system, &attributes);
        // Zips made on Unix keep the file mode in the upper 16 bits. Mode 0100644 yields S_IFREG
        // and passes, while a link with 0120777 yields 0120000 and does not. A kind of 0 means
        // that no type was recorded.
        const zip_uint32_t kind = (attributes >> 16U) & S_IFMT;
        return system != ZIP_OPSYS_UNIX || kind == 0 || kind == S_IFREG || kind == S_IFDIR;
    }

    UnzipResult extract(zip_uint64_t index) {
        const char* storedName = zip_get_name(&archive_, index, 0);
        // An entry without a readable name becomes an empty one, which lacks the prefix and is
        // refused.
        const std::string_view name = storedName ? storedName : "";
        if (!name.starts_with(prefix_) || !staysInsideFolder(name) || !isPlainFileOrFolder(index))
            return UnzipResult::refused;

        const fs::path path = target_ / name;
        std::error_code error;
        // A zip need not list a folder ahead of its files. For a name such as "a/b/" the parent
        // path is "a/b", so this creates the folder itself.
        fs::create_directories(path.parent_path(), error);
        if (error)
            return UnzipResult::failed;
        return name.ends_with('/') ? UnzipResult::done : writeFile(index, path);
    }

    // The sizes that a zip declares can lie, so the bytes are counted as they come.
    UnzipResult writeFile(zip_uint64_t index, const fs::path& path) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(&archive_, index, 0),
                                                                       zip_fclose);
        if (!entry)
            return UnzipResult::failed;

        std::ofstream file(path, std::ios::binary);
        zip_int64_t length = 0;
        while ((length = zip_fread(entry.get(), buffer_.data(), buffer_.size())) > 0) {
            // The total runs on across entries and is checked before the write, so the block that
            // exceeds the limit never reaches the file.
            bytesWritten_ += static_cast<std::uint64_t>(length);
            if (bytesWritten_ > mostUnzippedBytes)
                return UnzipResult::refused;
            file.write(buffer_.data(), length);
        }
        // Closing flushes what is still buffered, so a full disk shows in the stream's state
        // before it is tested.
        file.close();
        // zip_fread ends the loop with 0 at the end of the entry and with a negative number on an
        // error.
        return length == 0 && file ? UnzipResult::done : UnzipResult::failed;
    }

    zip_t& archive_;
    fs::path target_;
    std::string prefix_;
    std::uint64_t bytesWritten_ = 0;
    std::vector<char> buffer_ = std::vector<char>(64 << 10);
};

} // namespace

UnzipResult unzipFolder(const fs::path& zipFile, const fs::path& destination, const std::string& folderName) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(zipFile.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive)
        return UnzipResult::failed;

    // The folder gets its name only once it is whole, so that a crash never leaves half a package.
    const fs::path staging = destination / (folderName + ".unpacking");
    std::error_code error;
    // An earlier run that was cut short may have left files here.
    fs::remove_all(staging, error);
    UnzipResult result = Extraction(*archive, staging, folderName).extractAll();
    // A true value from replaceFolder counts as a failure. It is called only when every entry was
    // unpacked.
    if (result == UnzipResult::done && replaceFolder(staging / folderName, destination / folderName))
        result = UnzipResult::failed;
    // A failure to clean up does not alter the result.
    fs::remove_all(staging, error);
    return result;
}

} // namespace platform
