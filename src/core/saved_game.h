#pragma once

#include "core/alerts.h"
#include "core/save_store.h"
#include "platform/device.h"
#include "platform/folder_lock.h"
#include "quarnel/host.h"
#include "story/game_state.h"

namespace core {

/// Keeps the game state on disk. A save writes only what has changed, and all of that or none of it.
///
/// Progress is never given up lightly. A save that fails is made up for by the next one, a damaged file is set aside
/// and not overwritten, and while the file cannot be read nothing is written to it. A new file that is damaged at once
/// is not set aside in its turn: the game plays on unsaved until a save works again.
class SavedGame final : public quarnel::Saving {
public:
    /// `onLateLoad` is called when the saved game arrives only after the player chose to try again.
    SavedGame(story::GameState& state, platform::Device& device, platform::Log& log, ErrorReporter& errors,
              Alerts& alerts);

    /// What happens when the saved game comes in after the player chose to try again. The game above sets it.
    void setLateLoadCallback(std::function<void()> onLateLoad) { onLateLoad_ = std::move(onLateLoad); }

    void gameLoad();
    void gameSave() override;
    /// Back to a new game, saved at once.
    void resetGame();

private:
    [[nodiscard]] story::GameState read();
    /// Returns why the changes could not be written, or nothing when they were.
    [[nodiscard]] std::optional<SaveStoreError::Cause> tryToWriteChanges();
    void writeChanges();
    /// Returns false when the file could not be moved.
    bool setAsideDamagedFile(story::MessageId explanation);
    void offerToTryAgain(story::MessageId explanation);

    story::GameState& state_;
    platform::Device& device_;
    platform::Log& log_;
    ErrorReporter& errors_;
    Alerts& alerts_;
    std::function<void()> onLateLoad_;

    std::filesystem::path file_;
    platform::FolderLock lock_;
    /// What the file holds; nothing as long as it could not be read.
    std::optional<story::GameState> stored_;
    bool hasToldOfFailedSave_ = false;
    /// A file was set aside and the new one was damaged as well: nothing more is set aside until a save succeeds.
    bool hasDamagedFreshFile_ = false;
};

} // namespace core
