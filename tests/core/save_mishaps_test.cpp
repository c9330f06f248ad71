#include "support/saver.h"
#include "support/test_game.h"
#include "walkthrough/walkthrough.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <array>
#include <atomic>
#include <csignal>
#include <linux/capability.h>
#include <random>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// What the machine can do to a save: kill the game, fill the disk, lock the folder, spoil every new file.
namespace {

using namespace story;
using support::Saver;
using support::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SaveMishaps, AGameThatIsKilledResumesFromBeforeOrAfterItsLastTap) {
    const auto story = walkthrough::play(support::yard(), 1, walkthrough::Manner::thorough);
    const support::TempFolder home;
    void* shared =
        mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& savesDone = *new (shared) std::atomic<std::size_t>(0);
    const auto stateOfSave = [&](std::size_t number) -> const GameState& { return story[number % story.size()].state; };

    std::mt19937 dice(1);
    for (int kills = 0; kills < 200; ++kills) {
        const std::size_t atStart = savesDone;
        const pid_t game = fork();
        if (game == 0) {
            for (Saver saver(home.path());; ++savesDone) {
                saver.state = stateOfSave(savesDone + 1);
                saver.savedGame.gameSave();
            }
        }
        while (savesDone == atStart && waitpid(game, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 3000));
        ASSERT_EQ(kill(game, SIGKILL), 0);
        waitpid(game, nullptr, 0);

        const Saver resumed(home.path());
        ASSERT_FALSE(resumed.platform.alert());
        ASSERT_TRUE(resumed.state == stateOfSave(savesDone) || resumed.state == stateOfSave(savesDone + 1))
            << "kill " << kills;
    }
    munmap(shared, sizeof(savesDone));
}

/// Takes a step while `mishap` lasts and another after it, and expects to be told and to lose neither.
void playThrough(
    const std::function<void(const std::filesystem::path& folder, const std::function<void()>& step)>& mishap) {
    const support::TempFolder home;
    GameState played;
    {
        TestGame game(support::stateAt(1542), {.platform = {.home = home.path()}});
        mishap(game.device.documentsFolder(), [&] { game.tapLink(4943); });
        ASSERT_TRUE(game.alert());
        EXPECT_EQ(game.alert()->message, support::english(10200));
        game.dialogs.answer(0);
        game.tapArrow(Arrow::back);
        played = game.state();
    }
    EXPECT_TRUE(played.get(Flag::dropRadu));
    EXPECT_TRUE(Saver(home.path()).state == played);
}

TEST(SaveMishaps, AFullDiskIsToldAndLosesNothing) {
    playThrough([](const auto&, const auto& step) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{1000, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        step();
        setrlimit(RLIMIT_FSIZE, &usual);
    });
}

/// While it lasts, this thread may write only where the permissions let it: root's right to override them is set
/// aside, while its right to read anything stays, so that the game's files are found wherever they lie.
class WithoutWriteOverride {
public:
    WithoutWriteOverride() {
        syscall(SYS_capget, &header_, usual_.data());
        auto lowered = usual_;
        lowered[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, lowered.data());
    }
    WithoutWriteOverride(const WithoutWriteOverride&) = delete;
    WithoutWriteOverride& operator=(const WithoutWriteOverride&) = delete;
    ~WithoutWriteOverride() { syscall(SYS_capset, &header_, usual_.data()); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual_{};
};

TEST(SaveMishaps, AReadOnlyFolderIsToldAndLosesNothing) {
    playThrough([](const std::filesystem::path& folder, const auto& step) {
        using std::filesystem::perms;
        permissions(folder, perms::owner_read | perms::owner_exec);
        {
            const WithoutWriteOverride asOthers;
            step();
        }
        permissions(folder, perms::owner_all);
    });
}

/// While it lasts, every save file that is opened in `folder` fails as one that is not a save file, though the file
/// is made. Only the first few dozen fail, so that a game that never gives up comes to an end.
class DamagingFolder {
public:
    explicit DamagingFolder(std::filesystem::path folder) {
        folder_ = std::move(folder);
        failures_ = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&damage));
    }
    DamagingFolder(const DamagingFolder&) = delete;
    DamagingFolder& operator=(const DamagingFolder&) = delete;
    ~DamagingFolder() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&damage)); }

private:
    static constexpr int mostFailures = 50;

    static int damage(sqlite3* database, const char**, const sqlite3_api_routines*) {
        const char* file = sqlite3_db_filename(database, "main");
        if (!file || !std::string_view(file).starts_with(folder_.string()) || failures_ == mostFailures)
            return SQLITE_OK;
        ++failures_;
        return SQLITE_NOTADB;
    }

    static inline std::filesystem::path folder_;
    static inline int failures_ = 0;
};

TEST(SaveMishaps, AFolderThatDamagesEveryNewFileIsToldOnceAndCaughtUpWith) {
    const support::TempFolder home;
    GameState played;
    {
        TestGame game(support::stateAt(1542), {.platform = {.home = home.path()}});
        const auto told = [&] {
            std::vector<std::string> messages;
            for (; game.alert(); game.dialogs.dismiss())
                messages.push_back(game.alert()->message);
            return messages;
        };
        const std::filesystem::path folder = game.device.documentsFolder();
        {
            const DamagingFolder damaging(folder);
            game.tapLink(4943);
            EXPECT_THAT(told(), ElementsAre(HasSubstr(".damaged-1"), support::english(10200)));
            game.tapArrow(Arrow::back);
            EXPECT_THAT(told(), testing::IsEmpty());
        }
        const auto isSetAside = [](const auto& entry) {
            return entry.path().filename().string().find(".damaged-") != std::string::npos;
        };
        EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(folder), isSetAside), 1);

        game.tapLink(4951);
        EXPECT_FALSE(game.alert());
        played = game.state();
    }
    EXPECT_TRUE(Saver(home.path()).state == played);
}

} // namespace
