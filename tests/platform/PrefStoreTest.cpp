/*
 * Checks a typed key-value preference store end to end: what it returns from memory, what it
 * leaves in its SQLite file, and how it behaves when that file is damaged, unreadable, read-only
 * or on a full disk. A test typically prepares a file in a fresh temporary folder, opens a store
 * on it inside a block so that leaving the block saves and closes it, then judges the outcome by
 * reopening, by querying SQLite directly or by comparing raw bytes. Log capture is shared by the
 * whole process, so a test that reads it clears it first and turns it off again. The two tests
 * that need special mounts collect their results in one text report and check its fields
 * afterwards. The integer-array encoding and the static PlayerPrefs facade over the engine's store
 * are covered too.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "support/PrivateMounts.h"

using namespace corvana;
namespace fs = std::filesystem;

namespace {

// Owns one uniquely named folder and deletes it with everything in it on destruction. Declare it
// before the stores that use it: locals are destroyed in reverse order, so the stores close their
// files before the folder goes.
class TempDir {
public:
    TempDir() {
        std::string templ = (fs::temp_directory_path() / "corvana-prefs-XXXXXX").string();
        // mkdtemp writes the generated name over the X characters, so it needs a writable buffer
        // rather than a constant string.
        path_ = mkdtemp(templ.data());
    }
    ~TempDir() {
        // The error_code overload reports a failed cleanup through ec instead of throwing, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// Rows as SQLite holds them: key -> "kind:typeof(value):value".
std::map<std::string, std::string> RawRows(const std::string& path) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    // Read-only without the create flag, so that looking for rows never makes the file. A missing
    // file and a missing table both give an empty map, the same result as a table without rows.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and that handle still has to
        // be closed.
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value), value FROM prefs", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            // Column text converts a number to its printed form, which hides how it is stored. The
            // query therefore asks for typeof as well: the integer 3 and the text '3' become
            // "int:integer:3" and "int:text:3" for a key of kind int.
            auto text = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i))); };
            out[text(0)] = text(1) + ":" + text(2) + ":" + text(3);
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// Lists the files that were set aside next to the store, by name prefix. A write-ahead log that
// was kept along with a copy is left out, so the size of the result is the number of rescued
// databases. The order is whatever the directory iteration gives.
std::vector<std::string> CorruptCopies(const TempDir& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0 &&
            e.path().string().find("-wal") == std::string::npos)
            out.push_back(e.path().string());
    return out;
}

// Binary mode and stream-buffer iterators keep every byte, whitespace and zeros included, so two
// results can be compared as exact file contents. A file that can't be opened reads as an empty
// string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(PrefStore, EachKeyHoldsOneTypeAndOtherTypesReadTheDefault) {
    PrefStore store;
    EXPECT_EQ(store.GetInt("MISSING"), 0);
    EXPECT_EQ(store.GetString("MISSING"), "");
    EXPECT_EQ(store.GetFloat("MISSING"), 0.f);
    EXPECT_EQ(store.GetInt("MISSING", 4), 4);
    EXPECT_FALSE(store.HasKey("MISSING"));

    store.SetString("K", "12");
    // The text "12" is not parsed as a number: a getter of another type falls back to the caller's
    // default, here 7.
    EXPECT_EQ(store.GetInt("K", 7), 7);
    EXPECT_EQ(store.GetFloat("K", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("K"), "12");
    EXPECT_TRUE(store.HasKey("K"));

    // A write of another type replaces the key's type.
    store.SetInt("K", 3);
    EXPECT_EQ(store.GetInt("K"), 3);
    EXPECT_EQ(store.GetString("K", "d"), "d");
    EXPECT_EQ(store.GetFloat("K", 2.f), 2.f);

    store.SetFloat("K", 0.25f);
    EXPECT_EQ(store.GetFloat("K"), 0.25f);
    EXPECT_EQ(store.GetInt("K", -1), -1);

    store.DeleteKey("K");
    EXPECT_FALSE(store.HasKey("K"));
    // A store built without a path has no file behind it, so it reports itself as not persistent
    // and stays free of pending changes even after the writes above.
    EXPECT_FALSE(store.Persistent());
    EXPECT_FALSE(store.Dirty());
}

TEST(PrefStore, ValuesAndTypesSurviveReopening) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    // The length is given because the text contains a zero byte, at which a plain C string would
    // stop. The literal has 27 characters, so 28 also takes in its terminating zero, and a
    // trailing zero must survive as well. The 0xff byte is not valid UTF-8, and the quotes would
    // break a statement built by pasting values together.
    const std::string odd("a\0b\xff\"'; DROP TABLE prefs;--", 28);
    {
        PrefStore store(path);
        ASSERT_TRUE(store.Persistent());
        store.SetInt("MAX", 2147483647);
        // Written as a subtraction because 2147483648 does not fit an int, so negating it would
        // not be an int expression.
        store.SetInt("MIN", -2147483647 - 1);
        store.SetFloat("F", 0.1f);
        store.SetString("TEAM_NAME", "龙队");
        store.SetString("ODD", odd);
        store.SetString("EMPTY", "");
        store.SetInt("GONE", 1);
        // Puts GONE on disk first, so that the deletion after it has to remove a stored row and
        // not merely drop a change that was still pending.
        store.Flush();
        store.DeleteKey("GONE");
        store.Flush();
        EXPECT_FALSE(store.Dirty());
    }
    PrefStore again(path);
    EXPECT_EQ(again.GetInt("MAX"), 2147483647);
    EXPECT_EQ(again.GetInt("MIN"), -2147483647 - 1);
    EXPECT_EQ(again.GetFloat("F"), 0.1f);
    EXPECT_EQ(again.GetInt("F", 9), 9);
    EXPECT_EQ(again.GetString("TEAM_NAME"), "龙队");
    EXPECT_EQ(again.GetString("ODD"), odd);
    // An empty string is a stored value of its own: the key exists, unlike one that was deleted.
    EXPECT_TRUE(again.HasKey("EMPTY"));
    EXPECT_FALSE(again.HasKey("GONE"));
    // The keys were set in a different order, so this also fixes that Keys returns them sorted.
    EXPECT_EQ(again.Keys(), (std::vector<std::string>{"EMPTY", "F", "MAX", "MIN", "ODD", "TEAM_NAME"}));
}

TEST(PrefStore, EndFrameWritesChangesInTheDocumentedTable) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    PrefStore store(path);
    store.SetInt("NUM_SESSIONS", 3);
    store.SetFloat("VOLUME", 0.5f);
    store.SetString("TEAM_NAME", "Hawks");
    EXPECT_TRUE(store.Dirty());
    EXPECT_TRUE(RawRows(path).empty());  // not on disk before the frame ends

    store.EndFrame();
    EXPECT_FALSE(store.Dirty());
    // Looks at the rows through a separate connection, so the column names, kind words and storage
    // classes are pinned down independently of the store's own reading code. 0.5 is exact in
    // binary and prints without rounding digits.
    EXPECT_EQ(RawRows(path), (std::map<std::string, std::string>{{"NUM_SESSIONS", "int:integer:3"},
                                                                 {"TEAM_NAME", "string:text:Hawks"},
                                                                 {"VOLUME", "float:real:0.5"}}));
    store.DeleteKey("VOLUME");
    store.EndFrame();
    EXPECT_EQ(RawRows(path).count("VOLUME"), 0u);
}

TEST(PrefStore, DeleteAllPersistsAndLaterWritesStay) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    {
        PrefStore store(path);
        for (int i = 0; i < 10; ++i) store.SetInt("K_" + std::to_string(i), i);
        store.Flush();
        store.DeleteAll();
        // Set after DeleteAll but before anything is written, so one write must carry both in the
        // right order: clearing the table after inserting would lose AFTER, and skipping the
        // clearing would bring K_0 to K_9 back.
        store.SetInt("AFTER", 5);
        EXPECT_FALSE(store.HasKey("K_1"));
        store.EndFrame();
    }
    PrefStore again(path);
    EXPECT_EQ(again.Keys(), std::vector<std::string>{"AFTER"});
    EXPECT_EQ(again.GetInt("AFTER"), 5);
}

// A process killed in the middle of its writes: the file reopens intact, and
// holds every frame that was reported done, plus at most the one in flight.
TEST(PrefStore, KilledWriterLeavesAConsistentPrefix) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    const std::string filler(300, 'x');
    // All rounds share one file, so each later child continues from the state that the previous
    // kill left behind.
    for (int round = 0; round < 4; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            PrefStore store(path);
            // A missing FRAME reads as 0, so the first round starts at frame 1 and later ones go
            // on after the last stored frame. The loop has no normal end: the child leaves by
            // signal or _exit and so never runs the destructors of objects it inherited, such as
            // the one that deletes the folder.
            for (int frame = store.GetInt("FRAME") + 1;; ++frame) {
                store.SetInt("FRAME", frame);
                store.SetInt("F_" + std::to_string(frame), frame);
                // Forty strings of over 300 bytes, all tagged with the frame number, spread a
                // frame over several database pages. A frame that was only partly stored would
                // show up as strings with mixed numbers.
                for (int j = 0; j < 40; ++j) store.SetString("S_" + std::to_string(j), std::to_string(frame) + filler);
                store.EndFrame();
                // The number is sent only after EndFrame has returned, so whatever the parent
                // reads from the pipe is a frame the store claimed to have finished.
                if (write(pipeFds[1], &frame, sizeof frame) != sizeof frame) _exit(1);
            }
        }
        // While the parent holds a write end of its own, reading the pipe could never reach end of
        // file, and both read loops would block once the child is gone.
        close(pipeFds[1]);
        int reported = 0, seen = 0, frame = 0;
        while (seen < 15 && read(pipeFds[0], &frame, sizeof frame) == sizeof frame) {
            reported = frame;
            ++seen;
        }
        // Waits 0, 700, 1400 and 2100 microseconds in the four rounds, so that the kill lands at
        // different points of a frame.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(child, SIGKILL);
        int status = 0;
        // The child has to be gone before the pipe is drained: its write end is closed by then, so
        // the loop below picks up the frames reported since the first 15 and then stops at end of
        // file. The signal check tells a killed child from one that left by itself.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        while (read(pipeFds[0], &frame, sizeof frame) == sizeof frame) reported = frame;
        close(pipeFds[0]);

        Log::SetCapture(true);
        Log::ClearCaptured();
        PrefStore store(path);
        // Recovering from a kill is ordinary work for the store, so opening the file must not log
        // anything.
        EXPECT_EQ(Log::Captured(), "") << "round " << round;
        Log::SetCapture(false);
        ASSERT_TRUE(store.Persistent());
        const int last = store.GetInt("FRAME");
        EXPECT_GE(last, reported) << "round " << round;
        // The child can be killed between storing a frame and reporting it. With 20 as the last
        // number read, the file may hold 20 or 21; 19 would be a lost frame.
        EXPECT_LE(last, reported + 1) << "round " << round;
        for (int f = 1; f <= last; ++f) ASSERT_EQ(store.GetInt("F_" + std::to_string(f)), f);
        // A counter for a later frame without FRAME itself having moved on would mean that a frame
        // was stored in part.
        EXPECT_FALSE(store.HasKey("F_" + std::to_string(last + 1)));
        for (int j = 0; j < 40; ++j) ASSERT_EQ(store.GetString("S_" + std::to_string(j)), std::to_string(last) + filler);
        EXPECT_TRUE(CorruptCopies(dir).empty());
    }
}

namespace {
// The bytes don't begin with SQLite's file signature, so this stands for a file that is no
// database.
void WriteGarbage(const std::string& path) {
    std::ofstream(path, std::ios::binary) << "this is not a database at all, just bytes \x01\x02\x03";
}
// A sound database whose table has the expected name but other columns, so the damage lies in the
// schema and not in the file format.
void WriteWrongSchema(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}
// A sound database that holds a table of something else and no prefs table at all.
void WriteForeignTables(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores(v INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
void WriteDamagedPages(const std::string& path) {
    {
        PrefStore store(path);
        // Over 40,000 bytes of values, so the file is longer than the stretch overwritten below.
        // Leaving the block closes the store before the file is edited directly.
        for (int i = 0; i < 400; ++i) store.SetString("KEY_" + std::to_string(i), std::string(100, 'v'));
    }
    // Keep the 100-byte header so SQLite opens it, smash the b-tree pages.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // Opening for both reading and writing keeps the existing contents in place. The 20,000 bytes
    // run from offset 100 to 20099, which with 4096-byte pages covers the schema on the first page
    // and reaches into the fifth.
    f.seekp(100);
    for (int i = 0; i < 20000; ++i) f.put(static_cast<char>(i * 131 + 7));
}
}  // namespace

TEST(PrefStore, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::vector<std::pair<const char*, void (*)(const std::string&)>> cases = {
        {"garbage bytes", WriteGarbage},
        {"wrong prefs columns", WriteWrongSchema},
        {"foreign tables only", WriteForeignTables},
        {"damaged pages", WriteDamagedPages},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string path = dir.file("prefs.sqlite3");
        make(path);
        // Read before the store touches the file, as the reference for the kept copy.
        const std::string original = ReadAll(path);
        Log::SetCapture(true);
        Log::ClearCaptured();
        {
            PrefStore store(path);
            EXPECT_NE(Log::Captured().find("kept as"), std::string::npos) << Log::Captured();
            EXPECT_TRUE(store.Persistent());
            EXPECT_TRUE(store.Keys().empty());
            store.SetInt("AFTER", 1);
        }
        Log::SetCapture(false);
        auto copies = CorruptCopies(dir);
        ASSERT_EQ(copies.size(), 1u);
        // Compared inside EXPECT_TRUE so that a mismatch prints the message rather than two binary
        // files.
        EXPECT_TRUE(ReadAll(copies[0]) == original) << "the kept copy differs from the file found";
        PrefStore again(path);
        EXPECT_EQ(again.GetInt("AFTER"), 1);
        // Still one copy: the replacement file is accepted on the next opening and not set aside
        // in turn.
        EXPECT_EQ(CorruptCopies(dir).size(), 1u);
    }
}

// A new file is switched to WAL without disk syncs, so a power cut can leave
// that first page cut short or never written (and a journal of whatever had
// reached the disk beside it). None of it may stop the store from saving.
TEST(PrefStore, AFileTornWhileItWasBeingMadeIsReplacedAndSaves) {
    std::string page;
    {
        TempDir made;
        const std::string path = made.file("prefs.sqlite3");
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // Switching an empty database to WAL writes its first page and nothing else, which yields
        // a genuine page to cut up.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        page = ReadAll(path);
        ASSERT_EQ(page.size(), 4096u);
    }
    struct Torn {
        size_t kept;          // bytes of the first page that reached the disk
        bool zeroedRest;      // the rest of the page reached it as zeros
        bool journalGarbage;  // a journal of garbage lies beside it
    };
    // Covers an empty file, a cut right after the 16-byte signature, a cut after the complete
    // 100-byte header, one in the middle of the page and one a single byte short, as well as files
    // of full length whose tail or whole page is zero.
    for (const Torn t : {Torn{0, false, false}, Torn{16, false, false}, Torn{100, false, false}, Torn{100, true, false},
                         Torn{1000, false, true}, Torn{4095, false, false}, Torn{0, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "kept " << t.kept << (t.zeroedRest ? " zeros" : "")
                                        << (t.journalGarbage ? " journal" : ""));
        TempDir dir;
        const std::string path = dir.file("prefs.sqlite3");
        {
            std::ofstream out(path, std::ios::binary);
            out << page.substr(0, t.kept);
            // Fills up to the full page size: with 100 bytes kept, 3996 zeros follow. The length
            // then looks right and only the contents are wrong.
            if (t.zeroedRest) out << std::string(page.size() - t.kept, '\0');
        }
        if (t.journalGarbage) std::ofstream(path + "-journal", std::ios::binary) << std::string(1500, '\x5a');
        {
            PrefStore store(path);
            EXPECT_TRUE(store.Persistent()) << store.problem();
            store.SetInt("AFTER", 7);
        }
        // Being persistent once is not enough. The value has to come back from the file through a
        // second store.
        PrefStore again(path);
        EXPECT_TRUE(again.Persistent()) << again.problem();
        EXPECT_EQ(again.GetInt("AFTER"), 7);
    }
}

TEST(PrefStore, RowsOfAnUnknownKindAreSkipped) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    {
        PrefStore store(path);
        store.SetInt("GOOD", 4);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // Two ways for a row to be unusable: a kind the store doesn't know, and a known kind whose
    // value has the wrong storage class. Both go in through plain SQLite, since the store's
    // setters can't produce them.
    sqlite3_exec(db, "INSERT INTO prefs VALUES('BAD_KIND', 'blob', x'01'); INSERT INTO prefs VALUES('BAD_VALUE', 'int', 'text')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    PrefStore store(path);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"GOOD"});
    // A few odd rows don't make the file corrupt; it stays in use and is not set aside.
    EXPECT_TRUE(CorruptCopies(dir).empty());
}

TEST(PrefStore, UnusablePathKeepsWorkingInMemory) {
    TempDir dir;
    // The parent folders don't exist, so no file can be made there. Writing and flushing must then
    // do no harm and leave the values readable for the rest of the run.
    const std::string path = dir.file("no/such/dir/prefs.sqlite3");
    PrefStore store(path);
    EXPECT_FALSE(store.Persistent());
    store.SetInt("K", 2);
    store.EndFrame();
    store.Flush();
    EXPECT_EQ(store.GetInt("K"), 2);
}

TEST(PackedIntArray, EncodesTypeByteAndLittleEndianElements) {
    // The text is Base64 of one type byte, 1, followed by four bytes per element, lowest byte
    // first. {0, 100} becomes 01 00 00 00 00 64 00 00 00, nine bytes and so twelve characters
    // without padding. An empty array is the type byte alone, "AQ==".
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {{}, "AQ=="},
        {{0}, "AQAAAAA="},
        {{0, 100}, "AQAAAABkAAAA"},
        {{-1}, "Af////8="},
        {{1, 2, 3}, "AQEAAAACAAAAAwAAAA=="},
        {{2147483647, -2147483647 - 1}, "Af///38AAACA"},
    };
    for (const auto& [values, text] : cases) {
        EXPECT_EQ(PackedIntArray::Encode(values), text);
        EXPECT_EQ(PackedIntArray::Decode(text), values) << text;
    }
}

TEST(PackedIntArray, TextOfTheWrongShapeReadsEmpty) {
    // In order: no type byte, type 0, type 2, three bytes where an element needs four, missing
    // padding, a space inside, padding in the middle, characters outside the alphabet, and a
    // second group after the final padding. Since "AQ==" also decodes to an empty array, a caller
    // can't tell malformed text from a stored empty array.
    for (const char* text : {"", "AA==", "AgAAAAA=", "AQAAAA==", "AQAAAAA", "AQAA AAA=", "AQ=AAAAA", "!!!!", "AQAAAAA=AQ=="}) {
        EXPECT_TRUE(PackedIntArray::Decode(text).empty()) << text;
    }
}

TEST(PlayerPrefs, FacadeReachesTheEngineStoreAndPersistsAtFrameEnd) {
    TempDir dir;
    {
        // The facade's calls take no store argument and work on the running engine's. The inner
        // block ends this engine before the second one opens the same data folder.
        Engine engine({.headless = true, .dataDir = dir.path()});
        PlayerPrefs::SetInt("NUM_SESSIONS", 2);
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
        PlayerPrefs::SetIntArray("NOTIFY_QUEUE_TIME", {0, 100});
        // An int array is kept as an ordinary string value, so GetString shows its encoded text.
        EXPECT_EQ(PlayerPrefs::GetString("NOTIFY_QUEUE_TIME"), "AQAAAABkAAAA");
        EXPECT_EQ(PlayerPrefs::GetIntArray("NOTIFY_QUEUE_TIME"), (std::vector<int>{0, 100}));
        EXPECT_TRUE(PlayerPrefs::GetIntArray("MISSING").empty());
        PlayerPrefs::SetInt("AS_INT", 5);
        // The key holds an int, so the string read yields its default and the array comes out
        // empty.
        EXPECT_TRUE(PlayerPrefs::GetIntArray("AS_INT").empty());
        EXPECT_EQ(&PlayerPrefs::Store(), &engine.prefs());
        engine.Frame(1.f / 60);
        EXPECT_FALSE(engine.prefs().Dirty());
        EXPECT_EQ(RawRows(dir.file("prefs.sqlite3")).at("NUM_SESSIONS"), "int:integer:2");
    }
    Engine engine({.headless = true, .dataDir = dir.path()});
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_SESSIONS"), 2);
    EXPECT_EQ(PlayerPrefs::GetIntArray("NOTIFY_QUEUE_TIME"), (std::vector<int>{0, 100}));
    PlayerPrefs::DeleteAll();
    // Save writes at once; no frame runs between the deletion and the check of the file.
    PlayerPrefs::Save();
    EXPECT_TRUE(RawRows(dir.file("prefs.sqlite3")).empty());
}

namespace {

/// A second, writable path onto the same folder (another program's view).
std::string BindWritableView(const std::string& folder, const std::string& view) {
    // A bind mount has its own flags, so the folder's original path can later become read-only
    // while this one stays writable. An empty string means success, otherwise the text says why it
    // failed.
    if (mount(folder.c_str(), view.c_str(), nullptr, MS_BIND, nullptr) != 0) return std::string("bind: ") + std::strerror(errno);
    return "";
}

/// Keys and values as one line, for comparing whole stores.
std::string Dump(const PrefStore& s) {
    std::string out;
    for (const auto& k : s.Keys()) out += k + "=" + std::to_string(s.GetInt(k)) + "/" + s.GetString(k) + ";";
    return out;
}

/// A store of a played game: sessions, wins and a tutorial flag.
void WriteSave(const std::string& path) {
    PrefStore store(path);
    store.SetInt("NUM_SESSIONS", 7);
    store.SetInt("NUM_WINS", 3);
    store.SetString("TEAM_NAME", "Hawks");
    // Fifty values of 200 bytes make the table span more than one page and, with the three named
    // keys, bring the store to 53 keys.
    for (int i = 0; i < 50; ++i) store.SetString("FILLER_" + std::to_string(i), std::string(200, 'f'));
}

// Takes the value of "name=value" from a report separated by spaces. In "launch=1 sessions=7",
// launch is found at 0 and the space at 8, which leaves one character from position 7. The first
// match wins, so no name may be the ending of an earlier one. A missing field gives "?", which no
// expectation equals.
std::string Field(const std::string& report, const std::string& name) {
    const auto at = report.find(name + "=");
    if (at == std::string::npos) return "?";
    const auto end = report.find(' ', at);
    return report.substr(at + name.size() + 1, end == std::string::npos ? std::string::npos : end - at - name.size() - 1);
}

}  // namespace

// A damaged key index lets INSERT OR REPLACE add a second row for a key it no
// longer finds, so every launch added another NUM_SESSIONS row and read the
// first. The full integrity check finds it; every row that can still be read
// goes into a fresh file, the latest row of a key winning.
TEST(PrefStore, DamagedKeyIndexIsRescuedIntoAFreshFileWithTheLatestValues) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    WriteSave(path);
    {
        // Empty the key index's root page: the rows stay, the index loses them.
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* s = nullptr;
        // SQLite itself creates this index to enforce the unique key, and sqlite_master tells
        // which page it starts on.
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'", -1, &s,
                           nullptr);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        const int root = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
        // Page 1 starts with the 100-byte file header, so the offset computed below would be wrong
        // for it.
        ASSERT_GT(root, 1);
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        // A fresh file has page size 4096; the b-tree page header's cell count is at bytes 3-4.
        f.seekp(static_cast<std::streamoff>(root - 1) * 4096 + 3);
        f.put(0).put(0);
    }
    {
        // What a launch on the damaged file did before: one more session row.
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // The emptied index reports no conflict, so REPLACE removes nothing and the table now
        // holds both the row with 7 and the row with 8.
        sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES('NUM_SESSIONS', 'int', 8)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string original = ReadAll(path);
    Log::SetCapture(true);
    Log::ClearCaptured();
    {
        PrefStore store(path);
        EXPECT_NE(Log::Captured().find("integrity check"), std::string::npos) << Log::Captured();
        EXPECT_TRUE(store.Persistent());
        EXPECT_EQ(store.GetInt("NUM_SESSIONS"), 8);
        EXPECT_EQ(store.GetInt("NUM_WINS"), 3);
        EXPECT_EQ(store.GetString("TEAM_NAME"), "Hawks");
        // 53 and not 54: the two NUM_SESSIONS rows have been merged into one key.
        EXPECT_EQ(store.Keys().size(), 53u);
        store.SetInt("NUM_SESSIONS", 9);
    }
    Log::SetCapture(false);
    auto copies = CorruptCopies(dir);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(ReadAll(copies[0]) == original);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    // Counts in the file itself, because the store's map would hide a duplicate. After the change
    // to 9, a single row shows that the key index of the fresh file finds existing keys again.
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = 'NUM_SESSIONS'", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 1);
    sqlite3_finalize(s);
    sqlite3_close(db);
    EXPECT_EQ(PrefStore(path).GetInt("NUM_SESSIONS"), 9);
}

TEST(PrefStore, EachCorruptionKeepsItsOwnCopy) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    for (const char* bytes : {"first broken file", "second broken file"}) {
        // Each pass overwrites the good file that the store of the previous pass left behind; that
        // store was closed at the end of its pass.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        PrefStore store(path);
        EXPECT_TRUE(store.Persistent());
    }
    auto copies = CorruptCopies(dir);
    ASSERT_EQ(copies.size(), 2u);
    // A set, because neither the order of the directory listing nor the names of the copies
    // matter, only that both contents survived.
    std::set<std::string> kept;
    for (const auto& c : copies) kept.insert(ReadAll(c));
    EXPECT_EQ(kept, (std::set<std::string>{"first broken file", "second broken file"}));
}

// A stored 2^40 once read as its low 32 bits, 0, and replayed the first launch.
TEST(PrefStore, IntsBeyondTheIntRangeReadClampedAndAreLogged) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    {
        PrefStore store(path);
        store.SetInt("OK", 5);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "INSERT INTO prefs VALUES('NUM_SESSIONS', 'int', 1099511627776);"
                 "INSERT INTO prefs VALUES('LOW', 'int', -1099511627776);"
                 "INSERT INTO prefs VALUES('BIG_FLOAT', 'float', 1e300)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Log::SetCapture(true);
    Log::ClearCaptured();
    PrefStore store(path);
    EXPECT_EQ(store.GetInt("NUM_SESSIONS"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("LOW"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("BIG_FLOAT"), std::numeric_limits<float>::max());
    EXPECT_EQ(store.GetInt("OK"), 5);
    EXPECT_NE(Log::Captured().find("NUM_SESSIONS holds 1099511627776, outside the int range; it reads as 2147483647"),
              std::string::npos)
        << Log::Captured();
    Log::SetCapture(false);
    EXPECT_TRUE(CorruptCopies(dir).empty());
}

// Any failure that proves nothing about the file's contents leaves it exactly
// as found: here a path that cannot be opened as a file at all.
TEST(PrefStore, AnUnreadableFileIsLeftUntouchedAndTheRunKeepsToMemory) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    // A folder in the file's place makes opening fail without saying anything about a save, unlike
    // the garbage files above, which can be read and are plainly no database.
    fs::create_directories(path);  // opens as nothing SQLite can read
    {
        PrefStore store(path);
        EXPECT_EQ(store.saving(), PrefStore::Saving::MemoryOnly);
        store.SetInt("K", 2);
        store.EndFrame();
        store.Flush();
        EXPECT_EQ(store.GetInt("K"), 2);
    }
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(CorruptCopies(dir).empty());
}

// The second run of the game on a data directory reads the save and never writes it.
TEST(PrefStore, ReadOnlyAccessLoadsTheSaveAndNeverWritesIt) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    WriteSave(path);
    const std::string before = ReadAll(path);
    {
        PrefStore store(path, PrefStore::Access::ReadOnly);
        EXPECT_EQ(store.saving(), PrefStore::Saving::ReadOnly);
        EXPECT_EQ(store.GetInt("NUM_SESSIONS"), 7);
        store.SetInt("NUM_SESSIONS", 8);
        // Tries every way a change could reach the file: a changed value, a full deletion, the end
        // of a frame, an explicit flush and finally the destructor.
        store.DeleteAll();
        store.EndFrame();
        store.Flush();
    }
    EXPECT_TRUE(ReadAll(path) == before);
    EXPECT_EQ(PrefStore(path).GetInt("NUM_SESSIONS"), 7);
}

// A launch on a full disk once moved a sound save aside (its WAL shared
// memory could not be made) and the next launch started the game over.
TEST(PrefStore, AFullDiskKeepsTheSaveAndWritesWhenThereIsRoomAgain) {
    TempDir dir;
    std::string whyNot;
    auto report = corvana::testing::InPrivateMounts(
        [&]() -> std::string {
            const std::string disk = dir.file("disk");
            fs::create_directories(disk);
            // A mount error is returned as the report. No field can be found in it, so the checks
            // below fail and print the error.
            if (auto e = corvana::testing::MountSmallDisk(disk, 1024); !e.empty()) return e;
            const std::string path = disk + "/prefs.sqlite3";
            WriteSave(path);
            const std::string before = ReadAll(path);
            // From here on the folder has no room for new data, not even for the helper files
            // SQLite wants beside a WAL database.
            corvana::testing::FillDisk(disk + "/filler");
            std::string r;
            {
                PrefStore store(path);
                // The saving state goes into the report as its enum number and is compared with
                // the same conversion after the mounts are gone.
                r += "launch=" + std::to_string(static_cast<int>(store.saving()));
                r += " sessions=" + std::to_string(store.GetInt("NUM_SESSIONS"));
                store.SetInt("NUM_SESSIONS", 8);
                store.Flush();
                r += " untouched=" + std::to_string(ReadAll(path) == before);
                r += " copies=" + std::to_string(CorruptCopies(dir).size());
                fs::remove(disk + "/filler");
                // Nothing is set again here: the flush has to write the NUM_SESSIONS change that
                // was held since the disk was full.
                store.Flush();
                r += " room=" + std::to_string(static_cast<int>(store.saving()));
                // Full again in the middle of the run: the change is held, then written.
                corvana::testing::FillDisk(disk + "/filler");
                // 800,000 bytes of new values on a disk without room, so this flush can't succeed.
                // They must remain readable from memory meanwhile.
                for (int i = 0; i < 200; ++i) store.SetString("BIG_" + std::to_string(i), std::string(4000, 'b'));
                store.Flush();
                r += " midrun=" + std::to_string(static_cast<int>(store.saving()));
                r += " reads=" + std::to_string(store.GetString("BIG_199").size());
                fs::remove(disk + "/filler");
                store.Flush();
                r += " again=" + std::to_string(static_cast<int>(store.saving()));
            }
            // The first store is closed by now, so these values come from the file alone.
            PrefStore reopened(path);
            r += " stored=" + std::to_string(reopened.GetInt("NUM_SESSIONS")) +
                 " big=" + std::to_string(reopened.GetString("BIG_199").size());
            return r;
        },
        &whyNot);
    // Without the right to create private mounts there is nothing to judge, so the test is skipped
    // with the reason and doesn't fail.
    if (!report) GTEST_SKIP() << whyNot;
    const std::string held = std::to_string(static_cast<int>(PrefStore::Saving::Held));
    const std::string saved = std::to_string(static_cast<int>(PrefStore::Saving::Saved));
    EXPECT_EQ(Field(*report, "launch"), held) << *report;
    EXPECT_EQ(Field(*report, "sessions"), "7") << *report;
    EXPECT_EQ(Field(*report, "untouched"), "1") << *report;
    EXPECT_EQ(Field(*report, "copies"), "0") << *report;
    EXPECT_EQ(Field(*report, "room"), saved) << *report;
    EXPECT_EQ(Field(*report, "midrun"), held) << *report;
    EXPECT_EQ(Field(*report, "reads"), "4000") << *report;
    EXPECT_EQ(Field(*report, "again"), saved) << *report;
    EXPECT_EQ(Field(*report, "stored"), "8") << *report;
    EXPECT_EQ(Field(*report, "big"), "4000") << *report;
}

// A read-only folder holding a valid save: it is read, never moved aside; its
// held changes go in once the folder can be written, unless someone else
// changed the file meanwhile, which is then left as they wrote it.
TEST(PrefStore, AReadOnlyFolderIsLoadedAndWrittenOnlyIfNothingChangedMeanwhile) {
    TempDir dir;
    std::string whyNot;
    auto report = corvana::testing::InPrivateMounts(
        [&]() -> std::string {
            std::string r;
            // The first pass leaves the file alone while the changes are held, the second has
            // another writer change it. Each uses its own folder and prefixes its fields with a_
            // or b_, which keeps them apart in the shared report.
            for (const bool changedMeanwhile : {false, true}) {
                const std::string folder = dir.file(changedMeanwhile ? "b" : "a");
                const std::string writer = folder + "-writer";
                fs::create_directories(folder);
                fs::create_directories(writer);
                const std::string path = folder + "/prefs.sqlite3";
                WriteSave(path);
                // The save is written and the second path bound while the folder is still
                // writable; only then is the folder itself made read-only.
                if (auto e = BindWritableView(folder, writer); !e.empty()) return e;
                if (auto e = corvana::testing::BindReadOnly(folder, folder); !e.empty()) return e;
                const std::string tag = changedMeanwhile ? "b_" : "a_";
                PrefStore store(path);
                r += tag + "load=" + std::to_string(static_cast<int>(store.saving()));
                r += " " + tag + "sessions=" + std::to_string(store.GetInt("NUM_SESSIONS"));
                // Counts the entries of the folder: a result of 1 means that only the save is
                // there and reading it left no helper files.
                r += " " + tag + "files=" + std::to_string(std::distance(fs::directory_iterator(folder), {}));
                store.SetInt("NUM_SESSIONS", 8);
                store.Flush();
                // The temporary store is destroyed at the end of this statement and thereby saves,
                // so the file has changed before the held NUM_SESSIONS gets its chance.
                if (changedMeanwhile) PrefStore(writer + "/prefs.sqlite3").SetInt("NUM_WINS", 4);
                if (auto e = corvana::testing::RemountWritable(folder); !e.empty()) return e;
                // The moment of decision: the folder accepts writes again, and the store has to
                // compare the file with what it loaded before writing what it held.
                store.Flush();
                r += " " + tag + "after=" + std::to_string(static_cast<int>(store.saving()));
                PrefStore check(writer + "/prefs.sqlite3");
                r += " " + tag + "stored=" + std::to_string(check.GetInt("NUM_SESSIONS")) + "/" +
                     std::to_string(check.GetInt("NUM_WINS")) + " ";
            }
            return r;
        },
        &whyNot);
    if (!report) GTEST_SKIP() << whyNot;
    const auto num = [](PrefStore::Saving s) { return std::to_string(static_cast<int>(s)); };
    EXPECT_EQ(Field(*report, "a_load"), num(PrefStore::Saving::Held)) << *report;
    EXPECT_EQ(Field(*report, "a_sessions"), "7") << *report;
    EXPECT_EQ(Field(*report, "a_files"), "1") << *report;
    EXPECT_EQ(Field(*report, "a_after"), num(PrefStore::Saving::Saved)) << *report;
    // Sessions and wins: the held 8 went in and the wins stayed at 3.
    EXPECT_EQ(Field(*report, "a_stored"), "8/3") << *report;
    EXPECT_EQ(Field(*report, "b_load"), num(PrefStore::Saving::Held)) << *report;
    // The store gives up on the file for this run instead of merging. The other writer's 4 wins
    // stay, and the sessions stay at the 7 that were on disk.
    EXPECT_EQ(Field(*report, "b_after"), num(PrefStore::Saving::MemoryOnly)) << *report;
    EXPECT_EQ(Field(*report, "b_stored"), "7/4") << *report;
}
