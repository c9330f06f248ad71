/*
 * Loads the saved game and later writes back the fields that differ from what the file holds.
 * stored_ mirrors the file and state_ is the live game; gameLoad fills both, and gameSave compares
 * them. As long as stored_ is empty, writeChanges refuses to touch the file. A damaged file is
 * renamed and a new one started, both while loading and while saving.
 */
#include "core/saved_game.h"

#include "core/save_fields.h"

#include <fmt/core.h>

#include <utility>

namespace core {
namespace {

namespace text {
constexpr story::MessageId cannotSave = 10200;
constexpr story::MessageId damagedAtLoad = 10201;
constexpr story::MessageId damagedAtSave = 10202;
constexpr story::MessageId cannotLoad = 10203;
constexpr story::MessageId alreadyRunning = 10204;
constexpr story::MessageId tryAgain = 10205;
} // namespace text

/// False only when the file is known not to be there.
bool mayExist(const std::filesystem::path& file) {
    std::error_code error;
    // exists() runs first and sets the error, so a file that cannot be examined, for want of
    // rights for example, counts as perhaps there.
    return std::filesystem::exists(file, error) || error;
}

// Counts up from 1 until a name is free, because the rename could replace a file that was set
// aside earlier.
std::filesystem::path unusedNameBeside(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::error_code ignored;
        if (auto name = fmt::format("{}.damaged-{}", file.string(), number); !std::filesystem::exists(name, ignored))
            return name;
    }
}

} // namespace

SavedGame::SavedGame(story::GameState& state, platform::Device& device, platform::Log& log, ErrorReporter& errors,
                     Alerts& alerts)
    : state_(state), device_(device), log_(log), errors_(errors), alerts_(alerts),
      file_(device.documentsFolder() / SaveStore::fileName), lock_(device.documentsFolder()) {}

void SavedGame::gameLoad() {
    log_.print("LOADING GAME: from database!");
    // Two copies that each wrote their own changes would leave a mix of two games.
    if (!lock_.tryClaim())
        return offerToTryAgain(text::alreadyRunning);

    // Asked before read(), which creates the file. Where none was there, a failure costs no
    // progress, and a new game begins whatever the cause was.
    const bool hadFile = mayExist(file_);
    try {
        stored_ = read();
    } catch (const SaveStoreError& error) {
        log_.print(fmt::format("LOADING GAME: failed: {}", error.what()));
        const bool isDamaged = error.cause == SaveStoreError::Cause::damaged;
        if (hadFile && !(isDamaged && setAsideDamagedFile(text::damagedAtLoad)))
            return offerToTryAgain(text::cannotLoad);
        stored_.emplace();
    }
    state_ = *stored_;
}

story::GameState SavedGame::read() {
    SaveStore store = SaveStore::openOrInitiate(file_, errors_);
    store.verify();
    story::GameState loaded;
    for (const SaveField& field : saveFields()) {
        // A fresh GameState supplies the fallback, so a key without a row gets the default.
        const StoredValue value = store.loadKeyValue(field.key, field.read(loaded));
        if (!field.write(loaded, value))
            errors_.displayEpicErrorToNoneClients(
                fmt::format("ERROR: The saved game has a value that {} cannot hold: {}", field.key,
                            stringCastValue(value).value_or("nil")));
    }
    store.commit();
    return loaded;
}

void SavedGame::gameSave() {
    log_.print("SAVING GAME: to database...");
    if (stored_ == state_)
        return;
    auto failure = tryToWriteChanges();
    if (failure == SaveStoreError::Cause::damaged && !hasDamagedFreshFile_ &&
        setAsideDamagedFile(text::damagedAtSave)) {
        failure = tryToWriteChanges();
        // Where even a new file fails at once, setting aside one file after another would help no more.
        hasDamagedFreshFile_ = failure == SaveStoreError::Cause::damaged;
    }
    if (!failure) {
        // The player is told once for a run of failed saves; a success arms the message again.
        hasToldOfFailedSave_ = false;
        hasDamagedFreshFile_ = false;
    } else if (!std::exchange(hasToldOfFailedSave_, true)) {
        alerts_.tell(text::cannotSave);
    }
}

std::optional<SaveStoreError::Cause> SavedGame::tryToWriteChanges() {
    try {
        writeChanges();
        return std::nullopt;
    } catch (const SaveStoreError& error) {
        log_.print(fmt::format("SAVING GAME: failed: {}", error.what()));
        return error.cause;
    }
}

void SavedGame::writeChanges() {
    if (!stored_)
        throw SaveStoreError(SaveStoreError::Cause::unavailable, "the saved game has not been loaded");
    // A missing file holds nothing, so the comparison below starts from a new game: after a file
    // was set aside, every field that differs from its default is written, not just the latest
    // changes.
    if (!mayExist(file_))
        stored_.emplace();

    SaveStore store = SaveStore::openOrInitiate(file_, errors_);
    for (const SaveField& field : saveFields())
        if (const StoredValue value = field.read(state_); value != field.read(*stored_))
            store.saveKeyValue(field.key, value, field.type);
    store.commit();
    // Only after the commit: if anything throws before, stored_ still differs from state_, and the
    // next save tries these changes again.
    stored_ = state_;
}

bool SavedGame::setAsideDamagedFile(story::MessageId explanation) {
    // The store is closed by now, since the exception that led here has already unwound it.
    const std::filesystem::path newName = unusedNameBeside(file_);
    std::error_code error;
    std::filesystem::rename(file_, newName, error);
    if (error)
        return false;
    // A journal belongs to its file, and could help whoever tries to mend that.
    std::filesystem::rename(file_.string() + "-journal", newName.string() + "-journal", error);
    log_.print("SAVING GAME: the damaged file is now " + newName.string());
    alerts_.tell(explanation, {.xxxx = newName.filename().string()});
    return true;
}

void SavedGame::offerToTryAgain(story::MessageId explanation) {
    const auto tryAgain = [this] {
        gameLoad();
        // gameLoad asks again by itself when it fails once more, so only a load that worked goes
        // on.
        if (stored_)
            onLateLoad_();
    };
    alerts_.ask(story::word::headsUp, explanation,
                {{text::tryAgain, tryAgain}, {story::word::exit, [this] { device_.requestExit(); }}});
}

void SavedGame::resetGame() {
    log_.print("RESET GAME: resetting resettable flags.");
    state_.reset();
    gameSave();
}

} // namespace core
