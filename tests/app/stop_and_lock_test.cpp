/*
 * Runs the game against a data folder of its own and checks what its ending leaves on disk and in
 * its messages. One test starts the built program as a child process and stops it with a signal;
 * the others call RunGame inside the test process, through a fixture that owns the folder and
 * captures both output streams. Each test makes a run and then judges the next by it: a save has
 * to be loaded again, a locked folder has to stay as it was, and a blocked save has to be reported
 * as a failure.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data_folder_lock.hpp"
#include "run_command.hpp"
#include "run_observer.hpp"

// POSIX leaves it to the program to declare this; it hands the child the environment of the test.
extern char** environ;

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

class StopAndLockTest : public ::testing::Test {
protected:
    // The test name and process id keep tests that run side by side out of each other's folders.
    // Leftovers under the same name are removed, so the first run finds no save.
    StopAndLockTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data_ = fs::path(::testing::TempDir()) /
                (std::string("tavern_stop_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(data_);
    }
    ~StopAndLockTest() override {
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the whole test program.
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    // Plays in this process and returns the exit code of RunGame. Both streams are emptied first,
    // so out_ and err_ hold the text of the latest run only.
    int Run(double minutes, RunObserver* observer = nullptr) {
        RunOptions options;
        options.minutes = minutes;
        options.assets = TAVERN_DEFAULT_ASSETS_DIR;
        options.data = data_;
        out_.str({});
        err_.str({});
        return RunGame(options, out_, err_, observer);
    }

    fs::path data_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// Every file of the folder with its content.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>()};
    }
    return files;
}

TEST_F(StopAndLockTest, SigtermDuringALongRunSavesTheProgressAndTheNextRunLoadsIt) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its standard output into the pipe and gives up the reading end, which
    // belongs to the test.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string data = data_.string();
    std::vector<std::string> args = {TAVERN_PROGRAM, "run",    "--minutes", "600",
                                     "--autoplay",   "--data", data};
    // These pointers lead into the strings of args, which must not change or go away before the
    // spawn; the null pointer marks the end of the list.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, TAVERN_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    // Two game minutes of play, then the signal.
    FILE* from = ::fdopen(pipe[0], "r");
    std::string out;
    std::string atSignal;
    char line[4096];
    while (std::fgets(line, sizeof line, from) != nullptr) {
        out += line;
        if (std::string(line).rfind("[2:00]", 0) == 0) {
            atSignal = line;
            ::kill(child, SIGTERM);
            break;
        }
    }
    // Reading on to the end collects what the child prints after the signal and keeps it from
    // blocking on a full pipe. The end only comes because the test closed its own copy of the
    // writing end.
    while (std::fgets(line, sizeof line, from) != nullptr) {
        out += line;
    }
    std::fclose(from);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(atSignal.empty()) << out;
    // A process killed by the signal itself would not count as exited, so this shows that the
    // program handled SIGTERM and ended by its own exit, with 128 + 15 = 143.
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << out;
    EXPECT_NE(out.find("tavern: saved "), std::string::npos) << out;
    EXPECT_LT(out.find("tavern: saved "), out.find("tavern: stopped by SIGTERM")) << out;

    // The placements built before the signal are in the save.
    ASSERT_EQ(Run(0.1), 0) << err_.str();
    EXPECT_NE(out_.str().find("tavern: loaded SavedData.dat"), std::string::npos) << out_.str();
    const auto placements = [](const std::string& text) {
        // The searched text is 13 characters long, so the number starts right behind it: "|
        // placements 12 |" gives 12. Text without it gives -1.
        const std::size_t at = text.find("| placements ");
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 13));
    };
    // At least as many, not equally many, since the child may build more between printing the line
    // and receiving the signal.
    EXPECT_GE(placements(out_.str()), placements(atSignal)) << out_.str();
    EXPECT_GT(placements(atSignal), 0) << atSignal;
}

TEST_F(StopAndLockTest, ASecondProgramOnALockedFolderChangesNothingAndFails) {
    // Fills the folder first, so that the snapshot has files to compare.
    ASSERT_EQ(Run(0.1), 0) << err_.str();
    const auto before = Snapshot(data_);
    {
        // The lock lasts until the end of this block, which lets the last run of the test have the
        // folder.
        const DataFolderLock held(data_);
        EXPECT_EQ(Run(0.5), 1);
        EXPECT_NE(err_.str().find("is in use by another tavern program"), std::string::npos)
            << err_.str();
        EXPECT_EQ(out_.str(), "");
    }
    EXPECT_EQ(Snapshot(data_), before);
    // Once the other program is gone the folder is free again.
    EXPECT_EQ(Run(0.1), 0) << err_.str();
}

TEST_F(StopAndLockTest, ASaveThatFailsIsNeverReportedAsSaved) {
    ASSERT_EQ(Run(0.1), 0) << err_.str();
    // The temporary file of the next save cannot be made: once the run is under way, a folder
    // takes its name.
    struct InTheWay : RunObserver {
        fs::path folder;
        void Started(GameHost&) override { fs::create_directories(folder); }
    } inTheWay;
    // The inner folder makes the one with the temporary file's name non-empty, so neither opening
    // it as a file nor a plain remove gets it out of the way.
    inTheWay.folder = data_ / "SavedData.dat.tmp" / "in-the-way";
    EXPECT_EQ(Run(0.1, &inTheWay), 1);
    EXPECT_EQ(out_.str().find("tavern: saved"), std::string::npos) << out_.str();
    EXPECT_NE(err_.str().find("the game was not saved"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace tavern::app
