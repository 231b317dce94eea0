/*
 * Checks how the program starts: its command line, its settings file and the built executable
 * itself. The option and settings tests call the parsers in-process and compare fields or
 * fragments of messages. The executable tests start a child process through popen, wait for it to
 * end, and judge it by exit status, printed text and the values it left in the SQLite store. Each
 * test that needs files makes its own TempDir, which has to outlive the child runs that use it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "match/HeadlessMatch.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "shell/GameApp.h"
#include "shell/GameOptions.h"
#include "shell/GameSettings.h"

using namespace corvana;
namespace fs = std::filesystem;

namespace {

// The status stays -1 when the shell could not be started or the child did not exit by itself, for
// instance when a signal ended it, so it cannot be mistaken for a real exit code.
struct Exit {
    int status = -1;
    std::string output;  // stdout and stderr together
};

/// Starts the game executable with these arguments and waits for it.
Exit RunGameExe(const std::vector<std::string>& args) {
    std::string cmd = CORVANA_EXE;
    // The quotes carry spaces and empty arguments through the shell unchanged. An argument must
    // not contain a single quote itself, as that would end the quoting.
    for (const auto& a : args) cmd += " '" + a + "'";
    // popen reads standard output only; this sends the error messages down the same pipe, so tests
    // can look for them in the output.
    cmd += " 2>&1";
    Exit e;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return e;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) e.output.append(buf, n);
    // The pipe has been read to its end by now, so the child could write everything. pclose then
    // waits for it and gives a wait status, not an exit code: on Linux an exit with 2 arrives as
    // 512 and has to be unpacked.
    const int raw = pclose(p);
    e.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return e;
}

// A directory for one test, removed with its contents when the object goes out of scope. The
// process id keeps parallel test processes apart and the counter keeps apart the directories of
// one process, such as corvana-app-4242-0 and corvana-app-4242-1.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("corvana-app-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    TempDir() {
        // Process ids are reused, so a run that was cut short may have left a directory of this
        // very name.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string str() const { return path.string(); }
    static inline int n = 0;
};

// Reads one number from the prefs table of a save. A key without a row gives 0, while -1 means
// that the file could not be opened or the query not prepared, so a missing store is told apart
// from a missing key.
int StoredInt(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    // Opened read-only and without the create flag, so a missing file is an error instead of a new
    // empty database and the check cannot alter the save.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
            // Parameters count from 1 but result columns from 0, hence the 1 here and the 0 in the
            // next line.
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
        }
        // Finalizing comes before closing, because SQLite refuses to close a connection that still
        // has a statement. Both calls accept null, so the failure paths can run through them too.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return value;
}

}  // namespace

TEST(GameOptionsTest, ParsesEveryOption) {
    // All options go through one call, so an option that took one argument too many or too few
    // would upset those after it.
    GameOptions o = ParseGameOptions({"--headless", "--autoplay", "--seed", "7", "--seconds", "30", "--frame-time",
                                      "0.02", "--data-dir", "/tmp/x", "--scene", "GamePlay", "--mode", "live",
                                      "--tournament", "125", "--width", "1920", "--height", "1080", "--frames", "5"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.headless && o.autoplay);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_FLOAT_EQ(o.seconds, 30);
    EXPECT_FLOAT_EQ(o.frameTime, 0.02f);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.scene, "GamePlay");
    EXPECT_EQ(o.mode, "live");
    EXPECT_EQ(o.tournament, 125);
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    // The one option here whose field has another name: the frame count is for the screenshot.
    EXPECT_EQ(o.screenshotFrames, 5);
}

// Each of these once ran something else than asked (10 s for a negative or
// NaN time, no frames at all for an infinite one, a tournament for an unknown
// mode) or was taken without a word.
TEST(GameOptionsTest, RefusesValuesItCannotHonour) {
    // Each message is a fragment to be found in the error, so the bounds may be left off, as for
    // the frames. 1e30 is a finite number and so gets the range message, while nan and inf are
    // turned away as no numbers at all.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--seconds", "-1"}, "--seconds must be above 0"},
        {{"--seconds", "0"}, "--seconds must be above 0"},
        {{"--seconds", "nan"}, "--seconds: not a number"},
        {{"--seconds", "inf"}, "--seconds: not a number"},
        {{"--seconds", "1e30"}, "--seconds must be above 0"},
        {{"--seconds", "5s"}, "--seconds: not a number"},
        {{"--frame-time", "nan"}, "--frame-time: not a number"},
        {{"--frame-time", "0"}, "--frame-time must be in (0, 1]"},
        {{"--mode", "bogus", "--scene", "GamePlay"}, "--mode bogus is not a mode"},
        {{"--tournament", "999"}, "--tournament must be 0 to 125"},
        {{"--tournament", "-2"}, "--tournament must be 0 to 125"},
        {{"--frames", "0"}, "--frames must be 1 to"},
        {{"--width", "10"}, "--width must be 64 to 8192"},
        {{"--height", "100000"}, "--height must be 64 to 8192"},
        {{"--seed", "-1"}, "--seed: not a number"},
        {{"--seed"}, "--seed needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a directory"},
        {{"--bogus"}, "unknown option --bogus"},
    };
    for (const auto& [args, message] : cases) {
        const std::string error = ParseGameOptions(args, false).error;
        // Some cases hold the option alone, so the second argument is printed only where there is
        // one.
        EXPECT_NE(error.find(message), std::string::npos) << args[0] << " " << (args.size() > 1 ? args[1] : "")
                                                          << ": " << error;
    }
}

TEST(GameOptionsTest, ChannelIsABuildSettingThatOnlyADeveloperBuildOverrides) {
    // The second argument says whether this is a developer build; passing it makes both kinds
    // testable from a single build.
    EXPECT_NE(ParseGameOptions({"--channel", "common"}, false).error.find("only in a developer build"),
              std::string::npos);
    GameOptions dev = ParseGameOptions({"--channel", "common"}, true);
    EXPECT_TRUE(dev.error.empty()) << dev.error;
    EXPECT_EQ(ChannelSetting(dev), "common");
    EXPECT_EQ(ChannelSetting(GameOptions{}), std::string(kBuildChannel));
    // The help must list the option exactly where the parser takes it.
    EXPECT_EQ(GameUsage(false).find("--channel"), std::string::npos);
    EXPECT_NE(GameUsage(true).find("--channel"), std::string::npos);
}

TEST(GameOptionsTest, HelpSaysAnAutoplayRunWritesTheNamedSaveAndUploadsNothing) {
    // Read as one line, whatever the wrapping.
    std::string usage;
    // Each run of white space becomes one space: at a line break followed by four blanks, the
    // break is stored as a space and the blanks are dropped because the text already ends in one.
    // The cast is needed because isspace is undefined for negative char values.
    for (char c : GameUsage(false))
        if (!(std::isspace(static_cast<unsigned char>(c)) && !usage.empty() && usage.back() == ' '))
            usage.push_back(std::isspace(static_cast<unsigned char>(c)) ? ' ' : c);
    EXPECT_NE(usage.find("with --data-dir the match is played on that save and the computer's results are written "
                         "into it"),
              std::string::npos)
        << usage;
    EXPECT_NE(usage.find("Nothing an autoplay run wins is ever uploaded to the back-end"), std::string::npos) << usage;
}

// A user-editable file once granted a channel build's 500,000 gold; it keeps
// only what a player may change.
TEST(GameSettingsTest, ReadsWhatAPlayerMayChangeAndNothingElse) {
    struct Case {
        const char* text;
        GameSettings expected;
        const char* problem;  // "" for none
    };
    // A refused value is reported and leaves its default in place, so the expected settings are
    // empty braces. An empty object is no problem, since every setting may be left out.
    const std::vector<Case> cases = {
        {R"({"width": 1920, "height": 1080, "fullscreen": true})", {1920, 1080, true}, ""},
        {R"({"channel": "common"})", {}, "\"channel\" is ignored"},
        {R"({"width": 10})", {}, "\"width\" must be a whole number from 64 to 8192"},
        {R"({"width": 1e12, "height": "big"})", {}, "must be a whole number"},
        {R"({"fullscreen": 1})", {}, "\"fullscreen\" must be true or false"},
        {"{not json", {}, "not a JSON object"},
        {"[1, 2]", {}, "not a JSON object"},
        {"{}", {}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(GameSettings::Parse(c.text, &problems), c.expected) << c.text;
        // Only the first problem is compared, though the case with a bad width and a bad height
        // has two bad values.
        const std::string all = problems.empty() ? "" : problems.front();
        if (*c.problem) {
            EXPECT_NE(all.find(c.problem), std::string::npos) << c.text << ": " << all;
        } else {
            EXPECT_TRUE(problems.empty()) << c.text << ": " << all;
        }
    }
    const GameSettings s{1600, 900, true};
    // What ToJson writes must come back through Parse as the same settings.
    EXPECT_EQ(GameSettings::Parse(s.ToJson()), s);
}

TEST(GameSettingsTest, AnOversizedFileIsNotReadIntoMemory) {
    TempDir dir;
    {
        std::ofstream out(dir.path / GameSettings::kFileName);
        // The padding alone is as long as the limit, so the text around it takes the file over.
        // The JSON is well formed, which leaves the size as the only reason to refuse it. The
        // stream closes with this block, so the file is complete before Load looks at it.
        out << R"({"width": 1920, "pad": ")" << std::string(GameSettings::kMaxFileBytes, 'x') << "\"}";
    }
    Log::SetCapture(true);
    // Drops what was captured earlier, so that a match below can only come from this Load.
    Log::ClearCaptured();
    EXPECT_EQ(GameSettings::Load(dir.str()), GameSettings{});
    EXPECT_NE(Log::Captured().find("settings.json: cannot be read (larger than 65536 bytes)"), std::string::npos)
        << Log::Captured();
    Log::SetCapture(false);
    EXPECT_EQ(GameSettings::Load(""), GameSettings{});
}

// What a person typing a wrong value sees: a message naming the option and
// exit status 2, before anything runs.
TEST(GameExecutable, RefusesBadValuesWithStatusTwo) {
    TempDir dir;
    // The scene case names a data directory of its own, so a run that got as far as opening a save
    // would use the throwaway one.
    std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--headless", "--seconds", "nan"}, "--seconds: not a number"},
        {{"--headless", "--seconds", "inf"}, "--seconds: not a number"},
        {{"--headless", "--scene", "NoSuchScene", "--data-dir", dir.str()}, "--scene NoSuchScene: no scene"},
        {{"--headless", "--scene", "GamePlay", "--mode", "bogus"}, "--mode bogus is not a mode"},
        {{"--headless", "--autoplay", "--tournament", "999"}, "--tournament must be 0 to 125"},
    };
    // A developer build takes --channel (and would open a window here).
    if (!kDeveloperBuild) cases.push_back({{"--channel", "common"}, "--channel exists only in a developer build"});
    for (const auto& [args, message] : cases) {
        Exit e = RunGameExe(args);
        EXPECT_EQ(e.status, 2) << e.output;
        EXPECT_NE(e.output.find(message), std::string::npos) << e.output;
    }
}

// Two runs on one save once lost half of each other's updates: the second
// run now reads the save, says so and writes nothing.
TEST(GameExecutable, ASecondRunOnAHeldDataDirectoryWritesNothing) {
    TempDir dir;
    const std::string prefs = (dir.path / "prefs.sqlite3").string();
    Exit first = RunGameExe({"--headless", "--seconds", "2", "--data-dir", dir.str()});
    // The later counts build on this run, so the test stops here if it failed.
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(StoredInt(prefs, "NUM_SESSIONS"), 1);
    {
        // Holding the lock in the test process plays the part of a run in progress. It is released
        // at the end of the block, which is what lets the third run write again: the session count
        // goes 1, 1, 2.
        DataDirLock other(dir.str());  // the first run, still going
        ASSERT_TRUE(other.held());
        Exit second = RunGameExe({"--headless", "--seconds", "2", "--data-dir", dir.str()});
        EXPECT_EQ(second.status, 0) << second.output;
        EXPECT_NE(second.output.find("another run of the game is using"), std::string::npos) << second.output;
        EXPECT_EQ(StoredInt(prefs, "NUM_SESSIONS"), 1);
    }
    Exit third = RunGameExe({"--headless", "--seconds", "2", "--data-dir", dir.str()});
    EXPECT_EQ(third.status, 0) << third.output;
    EXPECT_EQ(StoredInt(prefs, "NUM_SESSIONS"), 2);
}

TEST(GameExecutable, AnUnusableDataDirectoryIsToldAndTheGameStillRuns) {
    TempDir dir;
    const std::string file = (dir.path / "a-file").string();
    // The temporary stream closes at the end of the statement, so the file exists before the game
    // starts.
    std::ofstream(file) << "not a directory";
    Exit e = RunGameExe({"--headless", "--seconds", "2", "--data-dir", file});
    EXPECT_EQ(e.status, 0) << e.output;
    EXPECT_NE(e.output.find("no usable data directory at " + file), std::string::npos) << e.output;
}

// A headless match needs no window, font, sound, speech, store file or
// crypto: a process that plays one loads none of those libraries (loading
// them once cost more than the match's own set-up), and prints exactly what
// the same match gives in-process.
TEST(GameExecutable, AHeadlessAutoplayLoadsNoDeviceLibraryAndPrintsTheMatch) {
    TempDir dir;
    // With LD_DEBUG=files the glibc loader logs the objects it loads, and LD_DEBUG_OUTPUT sends
    // that log to a file whose name gets the process id added. Standard error is dropped here,
    // unlike in RunGameExe, because the output is compared whole with the expected JSON.
    const std::string cmd = "LD_DEBUG=files LD_DEBUG_OUTPUT='" + (dir.path / "ld").string() + "' " + CORVANA_EXE +
                            " --headless --autoplay --seed 6 2>/dev/null";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ASSERT_EQ(pclose(p), 0) << out;

    std::string loaded;
    // The process id in the file name is not known here, so whatever is in the directory is read.
    for (const auto& e : fs::directory_iterator(dir.path)) {
        std::ifstream in(e.path());
        loaded.append(std::istreambuf_iterator<char>(in), {});
    }
    // Guards the checks below: with an empty trace, no library would be found and they would all
    // pass for nothing.
    ASSERT_NE(loaded.find("libbox2d"), std::string::npos) << "no loader trace: " << loaded.substr(0, 400);
    for (const char* lib : {"libSDL2", "libfontconfig", "libespeak-ng", "libsqlite3", "libcrypto", "libglib"})
        EXPECT_EQ(loaded.find(lib), std::string::npos) << lib << " was loaded";

    MatchRunOptions run;
    run.tournament = -1;  // as the command line leaves it
    run.seed = 6;
    // Compared character for character, so the same seed has to give the same match in two
    // separate processes; the added newline is the one the executable prints.
    EXPECT_EQ(out, MatchResultToJson(RunHeadlessMatch(run)) + "\n");
}
