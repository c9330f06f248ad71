#pragma once

#include "core/error_reporter.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

struct sqlite3;

namespace core {

/// The numbers are the type codes in the file.
enum class StoredType { string = 1, number = 2, boolean = 3 };

/// std::monostate is "no value", which the file keeps as NULL.
using StoredValue = std::variant<std::monostate, std::string, double, bool>;

[[nodiscard]] StoredValue typeCastValue(const std::optional<std::string>& text, StoredType type);
[[nodiscard]] std::optional<std::string> stringCastValue(const StoredValue& value);
/// Whether `value` may be stored as `type`. Only a text may be absent.
[[nodiscard]] bool checkKeyValueTypePairs(const StoredValue& value, StoredType type);

/// Why a visit to the save file failed: a damaged file is moved aside, while one that is only out of reach is tried
/// again later.
class SaveStoreError : public std::runtime_error {
public:
    enum class Cause {
        /// The file is not, or no longer, a save store. Trying again will not help.
        damaged,
        /// Locked, read-only, disk full: the file may be fine.
        unavailable,
    };

    SaveStoreError(Cause why, const std::string& detail) : std::runtime_error(detail), cause(why) {}

    Cause cause;
};

/// One visit to the SQLite file of typed keys and values. The visit is one transaction: unless it is committed, it
/// leaves no trace. Every operation throws SaveStoreError when the file fails it.
class SaveStore {
public:
    static constexpr std::string_view fileName = "db.gameflags.v1.db3";

    /// Makes the file and its table if they are not there.
    [[nodiscard]] static SaveStore openOrInitiate(const std::filesystem::path& file, ErrorReporter& errors);

    /// Reads the whole file, to find damage that no single query would meet.
    void verify();

    /// A row that does not hold what its own type code says is reported, and gives `fallback`.
    [[nodiscard]] StoredValue loadKeyValue(const std::string& key, const StoredValue& fallback);
    /// A value that does not fit `type` is reported and refused.
    bool saveKeyValue(const std::string& key, const StoredValue& value, StoredType type);

    void commit();

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };
    using Connection = std::unique_ptr<sqlite3, Close>;

    SaveStore(Connection connection, ErrorReporter& errors) : connection_(std::move(connection)), errors_(errors) {}

    Connection connection_;
    ErrorReporter& errors_;
};

} // namespace core
