/*
 * Keeps typed keys and values as rows of text plus a type code in one SQLite table. A SaveStore
 * begins its transaction when it is opened, is then checked, read or written, and is committed
 * last. Reading and writing share the same type check, and a value that fails it is only reported.
 * A failing open, prepare, bind or step ends in fail(), which throws and sorts the failure into
 * damaged or unavailable.
 */
#include "core/save_store.h"

#include "quarnel/game_identity.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <charconv>

namespace core {
namespace {

constexpr int waitForLockMilliseconds = 100;

// insertRow names no columns, so its values must stay in the order in which they are declared
// here.
constexpr const char* createTable = "CREATE TABLE IF NOT EXISTS flags (flagKey TEXT NOT NULL UNIQUE, flagValue TEXT, "
                                    "flagType INTEGER NOT NULL DEFAULT 1, flagGameVersion TEXT NOT NULL, "
                                    "flagGameShortcode TEXT NOT NULL)";
constexpr const char* selectRows = "SELECT flagValue, flagType, flagGameVersion, flagGameShortcode FROM flags "
                                   "WHERE flagKey = :f_key";
constexpr const char* insertRow =
    "INSERT INTO flags VALUES (:f_key, :f_value, :f_type, :f_gameversion, :f_gameshortcode)";
constexpr const char* updateRow = "UPDATE flags SET flagValue = :f_value, flagType = :f_type, "
                                  "flagGameVersion = :f_gameversion, flagGameShortcode = :f_gameshortcode "
                                  "WHERE flagKey = :f_key";

[[noreturn]] void fail(sqlite3* database) {
    // Our statements are sound, so a plain SQLITE_ERROR means that the table is not the one that we made.
    const int code = sqlite3_errcode(database);
    // Other codes, such as SQLITE_BUSY or SQLITE_FULL, say nothing against the file's contents and
    // count as unavailable.
    const bool isDamaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw SaveStoreError(isDamaged ? SaveStoreError::Cause::damaged : SaveStoreError::Cause::unavailable,
                         sqlite3_errmsg(database));
}

/// One prepared statement, finalised when it goes. Values are bound as parameters, never written into the SQL, and
/// every failure throws.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK)
            fail(database);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// A parameter that is given no text stays NULL.
    Statement& bind(const char* name, const std::optional<std::string>& text) {
        const int index = sqlite3_bind_parameter_index(statement_, name);
        // SQLITE_TRANSIENT makes SQLite copy the text. loadKeyValue needs that: the optional made
        // from its key is gone before it calls step().
        if (text && sqlite3_bind_text64(statement_, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8))
            fail(database_);
        return *this;
    }

    /// Whether there is a row to read.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            fail(database_);
        return result == SQLITE_ROW;
    }

    [[nodiscard]] std::optional<std::string> text(int column) const {
        // The text is fetched before its length, because fetching may convert the value, as with
        // the integer type code, and the length must be that of the converted text.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        if (!bytes)
            return std::nullopt;
        return std::string(bytes, sqlite3_column_bytes(statement_, column));
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

std::string codeOf(StoredType type) {
    return std::to_string(static_cast<int>(type));
}

// Compares whole texts, so "2" gives number, while "02", "4" and "nil" give nothing.
std::optional<StoredType> typeWithCode(std::string_view code) {
    for (const StoredType type : {StoredType::string, StoredType::number, StoredType::boolean})
        if (codeOf(type) == code)
            return type;
    return std::nullopt;
}

std::string_view nameOf(StoredType type) {
    return type == StoredType::string ? "STRING" : type == StoredType::number ? "NUMBER" : "BOOL";
}

} // namespace

StoredValue typeCastValue(const std::optional<std::string>& text, StoredType type) {
    if (!text)
        return {};
    if (type == StoredType::string)
        return *text;
    if (type == StoredType::boolean)
        return *text == "true";
    double number = 0;
    const auto [end, status] = std::from_chars(text->data(), text->data() + text->size(), number);
    // The whole text must be a number: "12.5" gives 12.5, while "12abc", an empty text or one out
    // of range like "1e999" gives no value, which the type check then refuses.
    return status == std::errc() && end == text->data() + text->size() ? StoredValue(number) : StoredValue();
}

std::optional<std::string> stringCastValue(const StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    // fmt writes the shortest text that reads back as the same double, so 0.1 is kept as "0.1".
    if (const auto* number = std::get_if<double>(&value))
        return fmt::format("{}", *number);
    if (const auto* truth = std::get_if<bool>(&value))
        return *truth ? "true" : "false";
    return std::nullopt;
}

bool checkKeyValueTypePairs(const StoredValue& value, StoredType type) {
    if (type == StoredType::boolean)
        return std::holds_alternative<bool>(value);
    if (type == StoredType::number)
        return std::holds_alternative<double>(value);
    return std::holds_alternative<std::string>(value) || std::holds_alternative<std::monostate>(value);
}

void SaveStore::Close::operator()(sqlite3* database) const {
    // Closing rolls back a transaction that is still open. SQLite refuses to close while
    // statements remain, so each Statement must be gone by then.
    sqlite3_close(database);
}

SaveStore SaveStore::openOrInitiate(const std::filesystem::path& file, ErrorReporter& errors) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    // Takes the handle before the result is looked at, because SQLite usually hands one out, to be
    // closed, even when opening fails.
    Connection connection(database);
    if (opened != SQLITE_OK)
        fail(database);
    sqlite3_busy_timeout(database, waitForLockMilliseconds);
    Statement(database, "BEGIN").step();
    // SQLite opens files lazily, so a file that is no database is typically found out here and not
    // by sqlite3_open.
    Statement(database, createTable).step();
    return {std::move(connection), errors};
}

void SaveStore::verify() {
    Statement check(connection_.get(), "PRAGMA integrity_check(1)");
    if (check.step() && check.text(0) != "ok")
        throw SaveStoreError(SaveStoreError::Cause::damaged, check.text(0).value_or("no verdict"));
}

StoredValue SaveStore::loadKeyValue(const std::string& key, const StoredValue& fallback) {
    Statement rows(connection_.get(), selectRows);
    rows.bind(":f_key", key);
    StoredValue result = fallback;
    for (int row = 1; rows.step(); ++row) {
        if (row == 2)
            errors_.displayEpicErrorToNoneClients("ERROR: my database has 2 entries with the same key ... ?");
        const auto text = rows.text(0);
        const std::string code = rows.text(1).value_or("nil");
        const auto type = typeWithCode(code);
        // A NULL with the string code is a valid "no value" and is returned as such; with the
        // number or boolean code it fails the check and gives the fallback. Of several rows, the
        // last one read decides.
        result = type ? typeCastValue(text, *type) : StoredValue();
        if (!type || !checkKeyValueTypePairs(result, *type)) {
            errors_.displayEpicErrorToNoneClients(
                fmt::format("ERROR: I got a key from DB that failed the type check  (not cool) k:{} v:{} t:{}", key,
                            text.value_or("nil"), code));
            result = fallback;
        }
    }
    return result;
}

bool SaveStore::saveKeyValue(const std::string& key, const StoredValue& value, StoredType type) {
    const auto text = stringCastValue(value);
    if (!checkKeyValueTypePairs(value, type)) {
        errors_.displayEpicErrorToNoneClients(fmt::format(
            "ERROR: I'm trying to save to db a key/value pair that isn't valid (not cool / not saving it) k:{} v:{} t:{}",
            key, text.value_or("nil"), nameOf(type)));
        return false;
    }
    // The key is UNIQUE, so inserting it a second time would fail; a row that is already there is
    // updated instead.
    const bool exists = Statement(connection_.get(), selectRows).bind(":f_key", key).step();
    // The type code is bound as text too, and the INTEGER column turns "2" into 2.
    Statement(connection_.get(), exists ? updateRow : insertRow)
        .bind(":f_key", key)
        .bind(":f_value", text)
        .bind(":f_type", codeOf(type))
        .bind(":f_gameversion", std::string(quarnel::gameVersion))
        .bind(":f_gameshortcode", std::string(quarnel::gameGetShortcode()))
        .step();
    return true;
}

// Ends the one transaction, so this has to be the last call: a later save would be committed by
// itself. If COMMIT fails, closing the store still undoes the visit.
void SaveStore::commit() {
    Statement(connection_.get(), "COMMIT").step();
}

} // namespace core
