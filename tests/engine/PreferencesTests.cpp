/*
 * Tests a key-value preferences store in both its in-memory and its SQLite-file form, and checks
 * the file from outside through separate connections. A store keeps changes in memory; CommitFrame
 * hands them to a writer thread, and WaitUntilWritten, Save or closing the store makes the file
 * catch up. Checks of the file's rows therefore depend on that order of calls. The fixtures give
 * each test its own temporary folder and a capturing log sink. Later groups build files that must
 * be refused, kill child processes while they write, and slip a failing file system layer beneath
 * SQLite.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/TempDir.h"

using engine::LogLevel;
using engine::Preferences;
using engine::PreferencesError;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, the same as an empty file.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the whole content, so a shorter text leaves no tail of the old one. The explicit size
// lets NUL bytes inside the view reach the file.
void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path WithName(const fs::path& file, const char* name) { return file.parent_path() / name; }

// Returns bare names in a sorted set, so two listings compare equal whatever order the directory
// yields them in, and side files such as a "-wal" show up as extra names.
std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Runs SQL on a plain connection of our own (building foreign or damaged files).
void RawExec(const fs::path& file, const std::string& sql) {
    // A failed ASSERT returns from this helper alone; the calling test goes on and shows the
    // failure at its end.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before SQLite frees it, and the connection is closed before the SQL
    // result is asserted, because a failed ASSERT returns at once and would leave the connection
    // open.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    ASSERT_EQ(sqlite3_close(db), SQLITE_OK);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

// What a second, read-only connection finds in the file: key -> "kind:quoted value".
std::map<std::string, std::string> FileRows(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // quote() renders the value as an SQL literal, so text and numbers stay apart: the string "3"
    // gives "3:'3'", while the int 3 gives "1:3". The number in front is the stored kind.
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind || ':' || quote(value) FROM prefs", -1, &query, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    // EXPECT does not stop on failure, so query may still be null here; the loop is then skipped
    // and the result is empty.
    while (query && sqlite3_step(query) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
    // The statement has to be finalized first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

// How a key reads: "-" when absent, else its kind and value ("i:5", "f:0.5", "s:text").
// Two different defaults tell a stored value from a default without a reserved value.
std::string Show(const Preferences& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return "-";
    // A stored 5 comes back for both defaults, so the two reads agree. A key of another kind
    // yields 1 and 2, which differ, and the next kind is tried.
    if (prefs.GetInt(key, 1) == prefs.GetInt(key, 2)) return "i:" + std::to_string(prefs.GetInt(key));
    if (prefs.GetFloat(key, 1) == prefs.GetFloat(key, 2)) {
        std::ostringstream text;
        text << "f:" << prefs.GetFloat(key);
        return text.str();
    }
    if (prefs.GetString(key, "1") == prefs.GetString(key, "2")) return "s:" + prefs.GetString(key);
    // Reached when no getter gives the same answer twice. A stored NaN ends here too, since NaN
    // never equals itself.
    return "?";
}

// Base of the file and backend tests. The sink handed to the logger is a member, so it has to be
// withdrawn before the fixture is destroyed.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetFallbackSink(&log); }
    // Runs after the test body, when stores local to the body are already closed, so what they log
    // while closing is still captured.
    void TearDown() override { engine::Log::SetFallbackSink(nullptr); }
    // Just a path; nothing exists there until a test opens a store or writes a file.
    fs::path File() const { return dir.path() / Preferences::kFileName; }

    TempDir dir;
    engine::CapturingLogSink log;
};

// ---- both backends -------------------------------------------------------------------------

enum class Backend { Memory, File };

// Runs each test once per backend, so that the in-memory store and the file store are held to the
// same behaviour.
class PreferencesBackends : public PreferencesTest, public ::testing::WithParamInterface<Backend> {
protected:
    // The in-memory store ignores the path, which lets a test pass one without asking which
    // backend it runs on.
    std::unique_ptr<Preferences> Open(const fs::path& file) {
        return GetParam() == Backend::Memory ? Preferences::InMemory() : Preferences::OpenFile(file);
    }
    // Runs the check on the live store; for the file, again on the file read back after the
    // frame is committed and the store closed, so the file must hold exactly what memory holds.
    void CheckLiveAndReopened(std::unique_ptr<Preferences>& prefs, const fs::path& file,
                              const std::function<void(const Preferences&)>& check) {
        {
            // The inner scope ends the "live" label before the second pass, so that a failure
            // after reopening is not reported under both labels.
            SCOPED_TRACE("live");
            check(*prefs);
        }
        if (GetParam() != Backend::File) return;
        prefs->CommitFrame();
        // The old store is closed before the new one opens. A plain assignment would call OpenFile
        // while the old store still held the file. The pointer comes in by reference, so the
        // caller ends up owning the reopened store.
        prefs.reset();
        prefs = Preferences::OpenFile(file);
        SCOPED_TRACE("reopened");
        check(*prefs);
    }
};

using Stored = std::variant<int, float, std::string>;

struct KeyValue {
    std::string key;
    Stored value;
};

// Values at the borders of each kind, built once and used both for writing and for checking. The
// string with a NUL is given its length of 3, since a plain literal would end after "a". Negative
// zero and NaN are the entries that force ExpectStored to compare floats in a special way.
const std::vector<KeyValue>& EdgeValues() {
    static const std::vector<KeyValue> values = {
        {"int.zero", 0},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"int.negative", -42},
        {"", 7},  // the empty key is a key like any other
        {"float.fraction", 0.1f},
        {"float.negativeZero", -0.0f},
        {"float.max", FLT_MAX},
        {"float.denormal", FLT_TRUE_MIN},
        {"float.infinity", -INFINITY},
        {"float.nan", NAN},
        {"string.empty", std::string()},
        {"string.json", std::string(R"({"levels":[1,2,3],"name":"Caf\u00e9 \"Deluxe\"","n":null})")},
        {"string.utf8", std::string("\xC3\xBCn\xC3\xAF\x63\xC3\xB8\x64\xC3\xA9 \xE2\x9C\x93")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.long", std::string(100000, 'x')},
    };
    return values;
}

// Reads the key through all three getters: the one of its own kind must return the stored value,
// the other two the default passed in. The defaults -99, "default" and 12.5 occur nowhere in
// EdgeValues, so a default cannot pass for a stored value.
void ExpectStored(const Preferences& prefs, const KeyValue& item) {
    SCOPED_TRACE("key '" + item.key + "'");
    EXPECT_TRUE(prefs.HasKey(item.key));
    // Another kind reads as the caller's default.
    const bool isInt = std::holds_alternative<int>(item.value);
    const bool isFloat = std::holds_alternative<float>(item.value);
    const bool isString = std::holds_alternative<std::string>(item.value);
    if (isInt) {
        EXPECT_EQ(prefs.GetInt(item.key, -99), std::get<int>(item.value));
    } else {
        EXPECT_EQ(prefs.GetInt(item.key, -99), -99);
    }
    if (isString) {
        EXPECT_EQ(prefs.GetString(item.key, "default"), std::get<std::string>(item.value));
    } else {
        EXPECT_EQ(prefs.GetString(item.key, "default"), "default");
    }
    // Other kinds are finished here, so the std::get<float> below cannot throw.
    if (!isFloat) {
        EXPECT_EQ(prefs.GetFloat(item.key, 12.5f), 12.5f);
        return;
    }
    const float expected = std::get<float>(item.value);
    const float actual = prefs.GetFloat(item.key, 12.5f);
    // NaN compares unequal to everything, itself included, so only the fact that it is a NaN is
    // checked and not its bits.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual));
    } else {  // bitwise: -0 must stay -0
        EXPECT_EQ(std::bit_cast<uint32_t>(actual), std::bit_cast<uint32_t>(expected)) << actual;
    }
}

// Stores all edge values side by side under their own keys, then checks them live and, for the
// file backend, after a round trip through SQLite.
TEST_P(PreferencesBackends, ValuesKeepTheirKindAndReadOtherKindsAsTheDefault) {
    auto prefs = Open(File());
    for (const KeyValue& item : EdgeValues()) {
        // get_if returns null for the alternatives not held, so exactly one of the three setters
        // runs for each entry.
        if (const int* i = std::get_if<int>(&item.value)) prefs->SetInt(item.key, *i);
        if (const float* f = std::get_if<float>(&item.value)) prefs->SetFloat(item.key, *f);
        if (const auto* s = std::get_if<std::string>(&item.value)) prefs->SetString(item.key, *s);
    }
    CheckLiveAndReopened(prefs, File(), [](const Preferences& p) {
        for (const KeyValue& item : EdgeValues()) ExpectStored(p, item);
        // An absent key gives the caller's default, and 0 or "" when the caller names none.
        EXPECT_FALSE(p.HasKey("missing"));
        EXPECT_EQ(p.GetInt("missing", 3), 3);
        EXPECT_EQ(p.GetFloat("missing", 0.25f), 0.25f);
        EXPECT_EQ(p.GetString("missing", "none"), "none");
        EXPECT_EQ(p.GetInt("missing"), 0);
        EXPECT_EQ(p.GetString("missing"), "");
    });
}

// One sequence of calls on a fresh store, with the expected result written in the notation of
// Show. Each sequence leaves its last frame open, so the live check reads changes that are not
// committed yet.
struct Scenario {
    const char* name;
    std::function<void(Preferences&)> steps;  // CommitFrame between steps ends a frame
    std::map<std::string, std::string> expected;  // over the keys a, b, c
};

TEST_P(PreferencesBackends, WritesDeletesAndDeleteAllCombine) {
    const std::vector<Scenario> scenarios = {
        {"set then delete in one frame",
         [](Preferences& p) {
             // The set and the delete meet within one frame, so the key must be gone without ever
             // having been in the file.
             p.SetInt("a", 1);
             p.DeleteKey("a");
         },
         {{"a", "-"}, {"b", "-"}, {"c", "-"}}},
        {"delete a committed key",
         [](Preferences& p) {
             p.SetInt("a", 1);
             p.SetInt("b", 2);
             p.CommitFrame();
             p.DeleteKey("a");
             p.DeleteKey("c");  // never set
         },
         {{"a", "-"}, {"b", "i:2"}, {"c", "-"}}},
        {"deleted key set again with another kind",
         [](Preferences& p) {
             p.SetInt("a", 1);
             p.CommitFrame();
             // The row exists in the file when the frame deletes and sets its key again. The last
             // call has to win, or the reopened store would show "-" or the old int.
             p.DeleteKey("a");
             p.SetString("a", "x");
         },
         {{"a", "s:x"}, {"b", "-"}, {"c", "-"}}},
        {"writing another kind replaces the key",
         [](Preferences& p) {
             p.SetInt("a", 1);
             p.SetFloat("a", 2.5f);
             p.CommitFrame();
             // The string holds digits on purpose: it has to come back as "s:3" and not be taken
             // for the int 3.
             p.SetString("a", "3");
             p.SetFloat("b", 1.5f);
             p.CommitFrame();
             p.SetInt("b", 4);
         },
         {{"a", "s:3"}, {"b", "i:4"}, {"c", "-"}}},
        {"a float rewritten from 0 to -0 is a change",
         [](Preferences& p) {
             p.SetFloat("a", 0.0f);
             p.CommitFrame();
             // 0.0f == -0.0f is true in C++, so a store that looked for changes with == would drop
             // this write and the key would read "f:0".
             p.SetFloat("a", -0.0f);
         },
         {{"a", "f:-0"}, {"b", "-"}, {"c", "-"}}},
        {"delete all, then writes in the same frame",
         [](Preferences& p) {
             p.SetInt("a", 1);
             p.SetInt("b", 2);
             p.CommitFrame();
             // Order within the frame counts: "c" is set before the delete-all and must vanish,
             // while "b" is set after it and must survive with its new value.
             p.SetInt("c", 3);
             p.DeleteAll();
             p.SetFloat("b", 0.5f);
         },
         {{"a", "-"}, {"b", "f:0.5"}, {"c", "-"}}},
        {"delete all, then writes in a later frame",
         [](Preferences& p) {
             p.SetInt("a", 1);
             p.SetString("b", "2");
             p.CommitFrame();
             p.DeleteAll();
             // This frame carries nothing but the delete-all, so clearing the file must work
             // without writes beside it. The later delete of "a" then hits a key that is already
             // gone.
             p.CommitFrame();
             p.SetInt("c", 3);
             p.DeleteKey("a");
         },
         {{"a", "-"}, {"b", "-"}, {"c", "i:3"}}},
    };
    int index = 0;
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // A folder per scenario keeps the stores apart: 0, 1, 2 and so on. It does not exist yet;
        // OpenFile creates it.
        const fs::path file = dir.path() / std::to_string(index++) / Preferences::kFileName;
        auto prefs = Open(file);
        scenario.steps(*prefs);
        CheckLiveAndReopened(prefs, file, [&](const Preferences& p) {
            for (const auto& [key, shown] : scenario.expected) EXPECT_EQ(Show(p, key), shown) << "key " << key;
        });
    }
}

// The name function makes the tests end in /Memory and /File instead of /0 and /1.
INSTANTIATE_TEST_SUITE_P(, PreferencesBackends, ::testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) { return info.param == Backend::Memory ? "Memory" : "File"; });

// ---- the file --------------------------------------------------------------------------------

using PreferencesFile = PreferencesTest;

// Takes a store through open, write and close on an awkward path, then reads the header bytes of
// the file directly, without SQLite in between.
TEST_F(PreferencesFile, CreatesItsFolderAndAFileOfItsOwnFormat) {
    // Characters that mean something in an SQLite file: URI.
    const fs::path file = dir.path() / "a b" / "odd?#%25&" / Preferences::kFileName;
    auto prefs = Preferences::OpenFile(file);
    EXPECT_TRUE(prefs->IsFileBacked());
    EXPECT_EQ(prefs->FilePath(), file);
    prefs->SetInt("coins", 3);
    // Closing comes before the listing and the byte checks: when the last connection closes,
    // SQLite moves the log into the main file and removes the log and its index.
    prefs.reset();
    // The temporary store lives until the end of this statement, so the file is closed again when
    // the folder is listed.
    EXPECT_EQ(Preferences::OpenFile(file)->GetInt("coins"), 3);

    EXPECT_EQ(Listing(file.parent_path()), std::set<std::string>{"preferences.db"});  // no temporary left
    const std::string bytes = ReadBytes(file);
    // The SQLite header is 100 bytes long; stopping here keeps the fixed offsets below inside the
    // string.
    ASSERT_GE(bytes.size(), 100u);
    // Plain char may be signed, and a byte of 0x80 or more would then turn negative and spoil the
    // number put together from it.
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    // The length of 16 includes the NUL that ends the signature.
    EXPECT_EQ(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(byte(18), 2) << "write-ahead log mode";
    // Puts a big-endian number together, highest byte first: the bytes 00 00 00 4D would give
    // 0x4D, which is 77.
    EXPECT_EQ((uint32_t{byte(68)} << 24) | (byte(69) << 16) | (byte(70) << 8) | byte(71),
              static_cast<uint32_t>(Preferences::kApplicationId));
    // Compares just the lowest of the four bytes, which is enough for versions up to 255.
    EXPECT_EQ(byte(63), Preferences::kSchemaVersion);  // user_version, big-endian at 60
}

// Looks into the file through a second connection before and after each frame ends. Such a
// connection sees committed data alone, so a write that left the store too early would show up as
// a row.
TEST_F(PreferencesFile, WritesReachTheFileOnlyAtTheEndOfTheFrame) {
    auto prefs = Preferences::OpenFile(File());
    prefs->SetInt("coins", 10);
    prefs->SetString("profile", R"({"name":"Ann"})");
    EXPECT_EQ(prefs->PendingChangeCount(), 2u);
    // The table is there already, or the query inside FileRows would fail; it just has no rows
    // yet.
    EXPECT_TRUE(FileRows(File()).empty());

    prefs->CommitFrame();
    prefs->WaitUntilWritten();  // the writer thread commits it
    EXPECT_EQ(prefs->PendingChangeCount(), 0u);
    using Rows = std::map<std::string, std::string>;
    EXPECT_EQ(FileRows(File()), (Rows{{"coins", "1:10"}, {"profile", R"(3:'{"name":"Ann"}')"}}));

    prefs->SetInt("coins", 10);  // the value it holds: not a change
    EXPECT_EQ(prefs->PendingChangeCount(), 0u);
    prefs->DeleteKey("coins");
    prefs->SetFloat("volume", 0.5f);
    // The delete and the new key are still pending, so the file must show the rows of the frame
    // before.
    EXPECT_EQ(FileRows(File()), (Rows{{"coins", "1:10"}, {"profile", R"(3:'{"name":"Ann"}')"}}));
    prefs->CommitFrame();
    prefs->WaitUntilWritten();
    EXPECT_EQ(FileRows(File()), (Rows{{"profile", R"(3:'{"name":"Ann"}')"}, {"volume", "2:0.5"}}));

    prefs->DeleteAll();
    prefs->SetInt("fresh", 1);
    // The file still holds "profile" and "volume", although memory has already dropped both.
    EXPECT_EQ(FileRows(File()).size(), 2u);
    prefs->CommitFrame();
    prefs->WaitUntilWritten();
    EXPECT_EQ(FileRows(File()), (Rows{{"fresh", "1:1"}}));
}

TEST_F(PreferencesFile, SaveLeavesEverythingInTheMainFile) {
    // The main file alone, copied without its log, shows what survives a lost log.
    const auto mainFileRows = [&] {
        // Under its new name the copy is not paired with preferences.db-wal, so SQLite sees just
        // the pages that are in the main file.
        const fs::path copy = dir.path() / "copy.db";
        fs::copy_file(File(), copy, fs::copy_options::overwrite_existing);
        auto rows = FileRows(copy);
        fs::remove(copy);
        return rows;
    };
    auto prefs = Preferences::OpenFile(File());
    prefs->SetInt("a", 1);
    // No wait is needed: whether or not the writer thread has committed by now, the row must not
    // be in the main file.
    prefs->CommitFrame();
    EXPECT_TRUE(mainFileRows().empty()) << "a frame commit stays in the log";
    prefs->SetInt("b", 2);
    // Save covers the frame committed before as well as the open one, and the file is checked
    // right after it returns, with no separate wait.
    prefs->Save();
    EXPECT_EQ(prefs->PendingChangeCount(), 0u);
    EXPECT_EQ(mainFileRows(), (std::map<std::string, std::string>{{"a", "1:1"}, {"b", "1:2"}}));
    EXPECT_FALSE(prefs->HasWriteError());
}

TEST_F(PreferencesFile, ClosingWritesWhatIsPending) {
    auto prefs = Preferences::OpenFile(File());
    prefs->SetInt("level", 4);
    // Set and deleted before the store closes, so the closing write must respect the order and not
    // bring "level" back.
    prefs->DeleteKey("level");
    prefs->SetString("name", "Ann");
    prefs.reset();  // no CommitFrame
    prefs = Preferences::OpenFile(File());
    EXPECT_FALSE(prefs->HasKey("level"));
    EXPECT_EQ(prefs->GetString("name"), "Ann");
    // An ordinary close logs nothing, neither a warning nor a note.
    EXPECT_EQ(log.entries.size(), 0u);
}

// The integrity check of SQLite itself on a closed file: "ok" or what is wrong.
std::string IntegrityCheck(const fs::path& file) {
    // The result stays "cannot open" if opening or preparing fails. Once the statement is ready it
    // is cleared and filled with the rows found, so several problems come back joined into one
    // string.
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &query, nullptr) == SQLITE_OK) {
        result.clear();
        while (sqlite3_step(query) == SQLITE_ROW) result += reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return result;
}

// Kills at random moments while every frame changes keys: each file must pass SQLite's own
// integrity check and hold exactly the state after one frame, never older than two frames
// before the last frame the child finished (the child logs every finished frame to a pipe).
TEST_F(PreferencesFile, AKillAtAnyMomentLosesAtMostTheLastTwoFramesAndNeverDamagesTheFile) {
    // The fixed seed repeats the same frame counts and yields on each run of the test; the exact
    // moment of a kill still depends on the scheduler.
    std::mt19937 random(20261230);
    int lastSurvivor = 0;  // the frame each run continues from
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run));
        int log[2];
        ASSERT_EQ(pipe(log), 0);
        const int firstFrame = lastSurvivor + 1;
        // The parent has no store open at this point, since the one from the previous round ended
        // with the loop body. SQLite connections must not be carried across a fork, and a writer
        // thread would not exist in the child.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // No test macros here: the child reports through the pipe, its exit status or its death.
            close(log[0]);
            try {
                auto prefs = Preferences::OpenFile(File());
                for (int frame = firstFrame;; ++frame) {
                    prefs->SetInt("frame", frame);
                    prefs->SetString("done." + std::to_string(frame), std::string(300, 'x'));
                    // Every seventh frame removes the key of the frame before it, so deletes are
                    // exposed to the kills as well: frame 14 deletes "done.13".
                    if (frame % 7 == 0) prefs->DeleteKey("done." + std::to_string(frame - 1));
                    prefs->CommitFrame();
                    // The number goes out after CommitFrame returns, so a number in the pipe
                    // stands for a finished frame. A pipe write this small is atomic, so the
                    // parent never reads half a number.
                    if (write(log[1], &frame, sizeof frame) != sizeof frame) break;
                }
            } catch (...) {
            }
            // _exit skips the exit handlers and buffered output inherited from the test process.
            // Status 3 then fails the parent's check for a death by SIGKILL.
            _exit(3);
        }
        // Without this the parent would hold a write end itself, and the read loop after the kill
        // would wait for ever instead of reaching the end of the pipe.
        close(log[1]);
        // Let the child finish a random number of frames, then kill it somewhere in the next.
        const int frames = 1 + static_cast<int>(random() % 12);
        int finished = lastSurvivor;
        // The condition does all the work: each read blocks until the child reports a frame. If
        // the child dies early the read comes back short and the loop ends.
        for (int n = 0; n < frames && read(log[0], &finished, sizeof finished) == sizeof finished; ++n) {
        }
        // Zero to 39 yields spread the kill over different points of the frames that follow.
        for (int yields = static_cast<int>(random() % 40); yields > 0; --yields) sched_yield();
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Separates a child that was killed from one that gave up by itself with status 3.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        // Collects the frames finished between the last read and the kill; the pipe keeps them
        // after the writer is dead. Without this, finished would be too low and the upper bound
        // below could fail wrongly.
        for (int late = 0; read(log[0], &late, sizeof late) == sizeof late;) finished = late;
        close(log[0]);

        // Runs before the store opens the file, so that it judges what the kill left behind.
        ASSERT_EQ(IntegrityCheck(File()), "ok");
        auto prefs = Preferences::OpenFile(File());
        const int survivor = prefs->GetInt("frame");
        EXPECT_GE(survivor, finished - 2) << "finished frame " << finished;
        // With 20 as the last reported frame, 18 to 21 are allowed. Frame 21 can be in the file
        // because the child may die after committing it and before reporting it.
        EXPECT_LE(survivor, finished + 1) << "finished frame " << finished;
        // Exactly the state after that frame: every earlier key as its frame left it, no later one.
        for (int frame = 1; frame <= std::max(survivor, finished) + 1; ++frame) {
            // Take frame 13: with survivor 13 its key is there, since frame 14 is lost; with
            // survivor 14 it is gone, because frame 14 deleted it. The loop runs one frame past
            // the larger number to catch keys that came from a lost frame.
            const bool present = frame <= survivor && !((frame + 1) % 7 == 0 && frame + 1 <= survivor);
            ASSERT_EQ(prefs->HasKey("done." + std::to_string(frame)), present) << "frame " << frame << " of " << survivor;
        }
        // The next child goes on from here and writes the lost frame numbers again, so all rounds
        // build on one file.
        lastSurvivor = survivor;
    }
    // Proves that the rounds made progress; a store that kept losing its frames would stay near
    // zero.
    EXPECT_GT(lastSurvivor, 100);
}

// Frames without changes hand nothing over, and frames may come faster than the writer looks
// for work by itself: a frame's changes are in the file all the same once two more have ended.
TEST_F(PreferencesFile, AFramesChangesAreInTheFileTwoFramesLaterWithoutChangesInBetween) {
    auto prefs = Preferences::OpenFile(File());
    for (int frame = 1; frame <= 50; ++frame) {
        prefs->SetInt("frame", frame);
        // The first call ends the frame holding the change, the next two end empty frames.
        // WaitUntilWritten is left out on purpose, because the test is about what the frames
        // guarantee by themselves.
        prefs->CommitFrame();
        prefs->CommitFrame();
        prefs->CommitFrame();
        // An absent key gives an empty string here, so a late write shows up as a failed
        // comparison.
        ASSERT_EQ(FileRows(File())["frame"], "1:" + std::to_string(frame)) << "change " << frame;
    }
    EXPECT_EQ(log.entries.size(), 0u);
}

// Writes a real save file with enough rows to span several pages, and closes it.
void MakeSave(const fs::path& file) {
    // 300 values of 200 bytes make 60,000 bytes, more than 14 pages of 4096, so cutting or
    // overwriting pages hits real data. The rows stay pending until the store closes on return.
    auto prefs = Preferences::OpenFile(file);
    for (int i = 0; i < 300; ++i) prefs->SetString("key." + std::to_string(i), std::string(200, 'a' + i % 26));
}

// A recipe for a file that OpenFile must reject. The problem text is searched for inside the error
// message, so it may be just the telling part of it.
struct RefusedFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* problem;
};

// Each case gets past the checks that the cases before it fail on, or spoils a real save in one
// respect, so the message shows which check refused it. The file's bytes and its folder are
// compared before and after.
TEST_F(PreferencesFile, RefusesFilesThatAreNotUsableSaveFilesAndLeavesThemUntouched) {
    // Goes into the SQL of the cases below, so that their files pass the application id check and
    // are refused for something else.
    const std::string ours = std::to_string(Preferences::kApplicationId);
    const std::vector<RefusedFile> cases = {
        {"random bytes",
         [](const fs::path& file) {
             // A fixed seed gives the same bytes on each run.
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             WriteBytes(file, bytes);
         },
         "not a save file of this game (file is not a database)"},
        {"a text file", [](const fs::path& file) { WriteBytes(file, R"({"coins": 5})"); },
         "not a save file of this game (file is not a database)"},
        {"an empty file", [](const fs::path& file) { WriteBytes(file, ""); },
         "not a save file of this game (the file is empty)"},
        {"a database of another application",
         [](const fs::path& file) { RawExec(file, "CREATE TABLE scores(name, points); INSERT INTO scores VALUES('a', 1)"); },
         "not a save file of this game (a database of another application: application id 0x00000000"},
        {"a database of another application in WAL mode",
         [](const fs::path& file) {
             // 77 is 0x4D, the number in the expected message. SQLite normally creates a log and
             // an index next to a file in this mode when it reads it, which the folder listing
             // would reveal.
             RawExec(file, "PRAGMA journal_mode = WAL; PRAGMA application_id = 77; CREATE TABLE t(x);");
         },
         "application id 0x0000004D"},
        {"our application id with a foreign table",
         [&](const fs::path& file) {
             // Application id and version both fit here, so nothing but the table gives the file
             // away.
             RawExec(file, "PRAGMA application_id = " + ours + "; PRAGMA user_version = 1; CREATE TABLE scores(x);");
         },
         "not a save file of this game (unexpected table 'scores')"},
        {"our application id with foreign columns",
         [&](const fs::path& file) {
             RawExec(file, "PRAGMA application_id = " + ours +
                               "; PRAGMA user_version = 1; CREATE TABLE prefs(key TEXT PRIMARY KEY, data BLOB);");
         },
         "not a save file of this game (unexpected preferences columns"},
        {"our application id without a format version",
         [&](const fs::path& file) { RawExec(file, "PRAGMA application_id = " + ours + "; CREATE TABLE prefs(x);"); },
         "not a save file of this game (no save format version)"},
        {"a save of a newer format",
         [](const fs::path& file) {
             // A real save whose version alone is raised, from 1 to 2, so that the refusal cannot
             // come from anything else.
             MakeSave(file);
             RawExec(file, "PRAGMA user_version = 2");
         },
         "written by a newer version of the game (save format 2, this build reads up to 1)"},
        {"a truncated save",
         [](const fs::path& file) {
             MakeSave(file);
             // The first half keeps the header and loses later pages, so the file still looks like
             // a save at first sight.
             fs::resize_file(file, fs::file_size(file) / 2);
         },
         "the save file is damaged"},
        {"a save with an overwritten page",
         [](const fs::path& file) {
             MakeSave(file);
             std::string bytes = ReadBytes(file);
             // Makes sure the bytes overwritten below, up to offset 12288, are part of the file.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Starting at 4096 leaves the first page with its header intact, so the damage shows
             // only once the pages behind it are read.
             for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 37);
             WriteBytes(file, bytes);
         },
         "the save file is damaged"},
        {"a save of a newer write format, which SQLite opens read-only",
         [](const fs::path& file) {
             MakeSave(file);
             std::string bytes = ReadBytes(file);
             // The read version in the next byte stays as it is, so SQLite can still read the file
             // but will not write to it.
             bytes[18] = 3;  // the file format's write version
             WriteBytes(file, bytes);
         },
         "cannot write the save file"},
        {"a save with a foreign trigger",
         [](const fs::path& file) {
             MakeSave(file);
             // The rows are intact, but from now on an insert would empty the whole table, so
             // checking the data alone would not be enough.
             RawExec(file, "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
         },
         "not a save file of this game (unexpected trigger 'wipe')"},
        {"a save with a foreign view",
         [](const fs::path& file) {
             MakeSave(file);
             RawExec(file, "CREATE VIEW everything AS SELECT * FROM prefs;");
         },
         "not a save file of this game (unexpected view 'everything')"},
        {"a save with a foreign index",
         [](const fs::path& file) {
             MakeSave(file);
             RawExec(file, "CREATE INDEX by_kind ON prefs(kind);");
         },
         "not a save file of this game (unexpected index 'by_kind')"},
        {"our columns without our constraints",
         [&](const fs::path& file) {
             // Column names and types are as expected and just the constraints are left out, so
             // the expected message speaks of the table and not of its columns.
             RawExec(file, "PRAGMA application_id = " + ours +
                               "; PRAGMA user_version = 1; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
                               "kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID;");
         },
         "not a save file of this game (unexpected preferences table"},
        {"a save holding a value of an unknown kind",
         [](const fs::path& file) {
             MakeSave(file);
             RawExec(file, "PRAGMA ignore_check_constraints = 1; INSERT INTO prefs VALUES('odd', 9, 1);");
         },
         "the save file is damaged (key 'odd' holds a value of another kind)"},
    };
    int index = 0;
    for (const RefusedFile& refused : cases) {
        SCOPED_TRACE(refused.name);
        const fs::path folder = dir.path() / std::to_string(index++);
        // A folder per case, made here because the recipes write straight into it. The listing
        // then shows nothing but what belongs to this case.
        fs::create_directory(folder);
        const fs::path file = folder / Preferences::kFileName;
        refused.make(file);
        const std::string before = ReadBytes(file);
        const std::set<std::string> listing = Listing(folder);
        try {
            // The returned store is dropped at once. An exception of another type is not caught
            // below and fails the test too.
            Preferences::OpenFile(file);
            ADD_FAILURE() << "opened";
        } catch (const PreferencesError& error) {
            EXPECT_EQ(error.file(), file);
            // rfind with position 0 looks at the start alone, so this demands that the message
            // begins with the path.
            EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": ", 0), 0u) << error.what();
            EXPECT_NE(std::string(error.what()).find(refused.problem), std::string::npos) << error.what();
        }
        // Compared through EXPECT_TRUE, so that a failure does not print thousands of binary
        // bytes.
        EXPECT_TRUE(ReadBytes(file) == before) << "the file was changed";
        EXPECT_EQ(Listing(folder), listing) << "a side file was left next to it";
    }
}

// Anything at the save path but a regular file (or nothing) is refused without being opened:
// opening a FIFO would block the start for ever, and a dangling link must not be replaced.
TEST_F(PreferencesFile, RefusesWhatIsNotARegularFileWithoutOpeningIt) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* problem;
    } cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "not a save file of this game (it is not a regular file)"},
        {"a link to a FIFO",
         [](const fs::path& file) {
             ASSERT_EQ(::mkfifo(WithName(file, "fifo").c_str(), 0600), 0);
             // A relative target is resolved from the folder of the link, so this points at the
             // FIFO made one line above.
             fs::create_symlink("fifo", file);
         },
         "not a save file of this game (it is not a regular file)"},
        {"a dangling link", [](const fs::path& file) { fs::create_symlink("gone/elsewhere.db", file); },
         "the save path is a symbolic link to nothing (gone/elsewhere.db)"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); },
         "not a save file of this game (it is a folder)"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir.path() / ("special" + std::to_string(index++));
        fs::create_directory(folder);
        const fs::path file = folder / Preferences::kFileName;
        c.make(file);
        // The content is not compared as in the test for unusable files, because reading a FIFO
        // would block.
        const std::set<std::string> listing = Listing(folder);
        try {
            Preferences::OpenFile(file);
            ADD_FAILURE() << "opened";
        } catch (const PreferencesError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
        EXPECT_EQ(Listing(folder), listing) << "something was created or replaced";
        // This call follows links, so it also catches a store that created the target of the
        // dangling link.
        EXPECT_FALSE(fs::is_regular_file(file));
    }
}

TEST_F(PreferencesFile, ReopensAfterAKillLeftItsLog) {
    // A log and its index left by a dead process are ours: the check reads through them.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            auto prefs = Preferences::OpenFile(File());
            prefs->SetInt("coins", 5);
            prefs->CommitFrame();
            // Waits for the commit to be in the log, or the child might die with nothing written.
            prefs->WaitUntilWritten();
            // SIGKILL runs no destructors, so SQLite cannot fold the log into the main file and
            // remove it.
            raise(SIGKILL);
        } catch (...) {
        }
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A regular close would have removed the log, so its presence proves that the store below
    // starts from the state after a crash.
    ASSERT_TRUE(fs::exists(dir.path() / "preferences.db-wal"));
    EXPECT_EQ(Preferences::OpenFile(File())->GetInt("coins"), 5);
}

// ---- a failing disk ----------------------------------------------------------------------------

// Wraps the default SQLite file system: while a failure is set, every write (or sync) of every
// file fails with that code, the way a full or dying disk answers. Running as root, file
// permissions would not stop a write, so the failure is injected below SQLite instead.
class FailingDisk {
public:
    // Registers the wrapper as SQLite's default, so the store uses it without knowing. The
    // callbacks are plain function pointers that cannot capture anything, so they find the wrapped
    // system through pAppData. Each passes that system on as the first argument, because it
    // expects its own object there.
    FailingDisk() {
        // A null name asks for the current default, so this has to come before the wrapper takes
        // that place.
        _state.real = sqlite3_vfs_find(nullptr);
        // Version 2 covers the fields up to xCurrentTimeInt64; SQLite does not look at the later
        // ones.
        _vfs.iVersion = 2;
        // SQLite allocates this many bytes for each open file: our header plus the room the real
        // file object needs behind it.
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _state.real->szOsFile;
        _vfs.mxPathname = _state.real->mxPathname;
        _vfs.zName = "prefs-failing-disk";
        _vfs.pAppData = &_state;
        _vfs.xOpen = &Open;
        _vfs.xDelete = [](sqlite3_vfs* v, const char* n, int s) { return Real(v)->xDelete(Real(v), n, s); };
        _vfs.xAccess = [](sqlite3_vfs* v, const char* n, int f, int* r) { return Real(v)->xAccess(Real(v), n, f, r); };
        _vfs.xFullPathname = [](sqlite3_vfs* v, const char* n, int s, char* o) {
            return Real(v)->xFullPathname(Real(v), n, s, o);
        };
        _vfs.xDlOpen = [](sqlite3_vfs* v, const char* n) { return Real(v)->xDlOpen(Real(v), n); };
        _vfs.xDlError = [](sqlite3_vfs* v, int s, char* o) { Real(v)->xDlError(Real(v), s, o); };
        _vfs.xDlSym = [](sqlite3_vfs* v, void* h, const char* s) { return Real(v)->xDlSym(Real(v), h, s); };
        _vfs.xDlClose = [](sqlite3_vfs* v, void* h) { Real(v)->xDlClose(Real(v), h); };
        _vfs.xRandomness = [](sqlite3_vfs* v, int s, char* o) { return Real(v)->xRandomness(Real(v), s, o); };
        _vfs.xSleep = [](sqlite3_vfs* v, int us) { return Real(v)->xSleep(Real(v), us); };
        _vfs.xCurrentTime = [](sqlite3_vfs* v, double* t) { return Real(v)->xCurrentTime(Real(v), t); };
        _vfs.xGetLastError = [](sqlite3_vfs* v, int s, char* o) { return Real(v)->xGetLastError(Real(v), s, o); };
        _vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* t) {
            return Real(v)->xCurrentTimeInt64(Real(v), t);
        };
        sqlite3_vfs_register(&_vfs, 1);
    }
    // Makes the real file system the default again. Stores opened through the wrapper must be
    // closed by then, since their files refer to _state.
    ~FailingDisk() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_state.real, 1);
    }
    // Takes effect on files that are already open as well, because they all point to the one
    // shared state. SQLITE_OK means that this kind of call works.
    void Fail(int writeError, int syncError) {
        _state.writeError = writeError;
        _state.syncError = syncError;
    }
    void Heal() { Fail(SQLITE_OK, SQLITE_OK); }

private:
    struct State {
        sqlite3_vfs* real = nullptr;
        int writeError = SQLITE_OK;
        int syncError = SQLITE_OK;
    };
    // Our header, followed by the real file system's own file object.
    struct File {
        // Has to stay the first member: SQLite hands out pointers to it, and Of casts them back to
        // the whole File.
        sqlite3_file base;
        State* state;
        // The address just behind this header, inside the extra space reserved through szOsFile.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    // Real gives the wrapped file system, Of our file object, R the real file inside it and M the
    // method table of that real file.
    static sqlite3_vfs* Real(sqlite3_vfs* vfs) { return static_cast<State*>(vfs->pAppData)->real; }
    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static sqlite3_file* R(sqlite3_file* file) { return Of(file)->real(); }
    static const sqlite3_io_methods* M(sqlite3_file* file) { return R(file)->pMethods; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        File* ours = Of(file);
        ours->state = static_cast<State*>(vfs->pAppData);
        const int code = Real(vfs)->xOpen(Real(vfs), name, ours->real(), flags, outFlags);
        // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying the real
        // file's choice makes sure it is closed exactly when it needs to be.
        ours->base.pMethods = ours->real()->pMethods ? &kMethods : nullptr;
        return code;
    }

    // The entries are positional and must keep the order of the SQLite struct. Only writing,
    // truncating and syncing can be made to fail; reads, locks and shared memory pass through, so
    // the file can still be inspected during a failure.
    static constexpr sqlite3_io_methods kMethods = {
        3,
        [](sqlite3_file* f) { return M(f)->xClose(R(f)); },
        [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return M(f)->xRead(R(f), b, n, o); },
        [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            // Returns before the real call, so a failed write leaves no bytes in the file.
            const int error = Of(f)->state->writeError;
            return error != SQLITE_OK ? error : M(f)->xWrite(R(f), b, n, o);
        },
        [](sqlite3_file* f, sqlite3_int64 s) {
            // Truncating changes the file too, so it fails together with the writes.
            const int error = Of(f)->state->writeError;
            return error != SQLITE_OK ? error : M(f)->xTruncate(R(f), s);
        },
        [](sqlite3_file* f, int flags) {
            const int error = Of(f)->state->syncError;
            return error != SQLITE_OK ? error : M(f)->xSync(R(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* s) { return M(f)->xFileSize(R(f), s); },
        [](sqlite3_file* f, int l) { return M(f)->xLock(R(f), l); },
        [](sqlite3_file* f, int l) { return M(f)->xUnlock(R(f), l); },
        [](sqlite3_file* f, int* r) { return M(f)->xCheckReservedLock(R(f), r); },
        [](sqlite3_file* f, int op, void* a) { return M(f)->xFileControl(R(f), op, a); },
        [](sqlite3_file* f) { return M(f)->xSectorSize(R(f)); },
        [](sqlite3_file* f) { return M(f)->xDeviceCharacteristics(R(f)); },
        [](sqlite3_file* f, int p, int s, int e, void volatile** o) { return M(f)->xShmMap(R(f), p, s, e, o); },
        [](sqlite3_file* f, int o, int n, int fl) { return M(f)->xShmLock(R(f), o, n, fl); },
        [](sqlite3_file* f) { M(f)->xShmBarrier(R(f)); },
        [](sqlite3_file* f, int d) { return M(f)->xShmUnmap(R(f), d); },
        [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return M(f)->xFetch(R(f), o, n, p); },
        [](sqlite3_file* f, sqlite3_int64 o, void* p) { return M(f)->xUnfetch(R(f), o, p); },
    };

    // Both members must stay at their address: SQLite holds a pointer to _vfs, and each open file
    // holds one to _state.
    State _state;
    sqlite3_vfs _vfs{};
};

// The two codes go straight to FailingDisk::Fail, and the last field is a piece of text that
// LastError must contain while the failure lasts.
struct DiskFailure {
    const char* name;
    int writeError;
    int syncError;
    bool save;  // commit through Save (the only commit that syncs)
    const char* reported;
};

class PreferencesFailingDisk : public PreferencesTest, public ::testing::WithParamInterface<DiskFailure> {
protected:
    // A frame's commit, then a wait for the writer thread to have tried it.
    void Commit(Preferences& prefs) {
        GetParam().save ? prefs.Save() : prefs.CommitFrame();
        prefs.WaitUntilWritten();
    }
};

// Leads one store through a failure, a recovery, a second failure with its recovery, and a close
// during a third.
TEST_P(PreferencesFailingDisk, IsReportedOnceKeepsTheValuesAndWritesThemWhenItRecovers) {
    const DiskFailure& failure = GetParam();
    FailingDisk disk;  // outlives the store, whose files go through it
    auto prefs = Preferences::OpenFile(File());
    prefs->SetInt("coins", 1);
    Commit(*prefs);
    ASSERT_FALSE(prefs->HasWriteError()) << prefs->LastError();

    disk.Fail(failure.writeError, failure.syncError);
    prefs->SetInt("coins", 2);
    prefs->SetString("level", "3");
    Commit(*prefs);
    EXPECT_TRUE(prefs->HasWriteError());
    EXPECT_NE(prefs->LastError().find(File().string()), std::string::npos) << prefs->LastError();
    EXPECT_NE(prefs->LastError().find(failure.reported), std::string::npos) << prefs->LastError();
    // Five more failing commits within the same episode. They leave "coins" at 6 and "frame" at 4,
    // and must not add a warning each.
    for (int frame = 0; frame < 5; ++frame) {
        prefs->SetInt("frame", frame);
        // Deleting and setting the key in one frame must merge into a single pending change.
        prefs->DeleteKey("coins");
        prefs->SetInt("coins", 2 + frame);
        Commit(*prefs);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning per failure episode";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, File().string()));
    EXPECT_EQ(prefs->GetInt("coins"), 6) << "the game goes on with the values in memory";
    EXPECT_EQ(prefs->GetString("level"), "3");
    // "coins", "level" and "frame": changes are counted per key, not per call or per failed frame.
    EXPECT_EQ(prefs->PendingChangeCount(), 3u);
    EXPECT_EQ(FileRows(File()), (std::map<std::string, std::string>{{"coins", "1:1"}}));

    disk.Heal();
    // This frame changes nothing itself, so the commit has to pick up what the failed ones left.
    prefs->CommitFrame();
    prefs->WaitUntilWritten();
    EXPECT_FALSE(prefs->HasWriteError());
    EXPECT_EQ(prefs->LastError(), "");
    EXPECT_EQ(log.Count(LogLevel::Info, File().string()), 1);
    EXPECT_EQ(FileRows(File()),
              (std::map<std::string, std::string>{{"coins", "1:6"}, {"frame", "1:4"}, {"level", "3:'3'"}}));

    // A later failure is a new episode with its own warning.
    disk.Fail(failure.writeError, failure.syncError);
    prefs->SetInt("coins", 7);
    Commit(*prefs);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    disk.Heal();
    prefs->CommitFrame();
    prefs->WaitUntilWritten();
    EXPECT_FALSE(prefs->HasWriteError());

    // Closing on a failing disk says what it could not write; what was committed stays.
    // (Whether a frame commit syncs depends on the state of SQLite's log: writes only here.)
    if (failure.writeError == SQLITE_OK) return;
    disk.Fail(failure.writeError, failure.syncError);
    prefs->SetInt("coins", 8);
    // The destructor tries to write the 8 and fails, so the file keeps the 7 committed after the
    // second recovery.
    prefs.reset();
    EXPECT_EQ(log.Count(LogLevel::Warning, "could not be written before closing"), 1);
    disk.Heal();
    EXPECT_EQ(Preferences::OpenFile(File())->GetInt("coins"), 7);
}

// Hand-overs made while the disk fails are merged in order with the one that failed: a later
// change of a key wins, and a delete-all drops everything before it.
TEST_F(PreferencesTest, FailedCommitsAreMergedInOrderAndWrittenOnceTheDiskRecovers) {
    FailingDisk disk;
    auto prefs = Preferences::OpenFile(File());
    // Committed while the disk still works, so the later delete-all has a real row to remove from
    // the file.
    prefs->SetInt("old", 1);
    prefs->CommitFrame();
    prefs->WaitUntilWritten();
    disk.Fail(SQLITE_FULL, SQLITE_OK);
    prefs->SetInt("a", 1);
    prefs->SetString("b", "first");
    prefs->CommitFrame();
    // Drops the pending "a" and "b" of the failed frame and, once written, the row "old".
    prefs->DeleteAll();
    prefs->SetInt("a", 2);
    prefs->CommitFrame();
    prefs->SetString("c", "kept");
    prefs->DeleteKey("a");
    prefs->CommitFrame();
    // Follows a delete of the same key in the frame before. The later set wins, which is why the
    // file ends up with "a" as 3.
    prefs->SetInt("a", 3);
    prefs->CommitFrame();
    prefs->WaitUntilWritten();
    EXPECT_TRUE(prefs->HasWriteError());
    EXPECT_EQ(prefs->PendingChangeCount(), 3u);  // the delete-all, "a" and "c"
    disk.Heal();
    prefs->CommitFrame();
    prefs->WaitUntilWritten();
    EXPECT_FALSE(prefs->HasWriteError());
    EXPECT_EQ(prefs->PendingChangeCount(), 0u);
    EXPECT_EQ(FileRows(File()), (std::map<std::string, std::string>{{"a", "1:3"}, {"c", "3:'kept'"}}));
    // Four commits were handed over during the failure, yet they form one episode with one
    // warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The three write failures go through CommitFrame; the sync failure needs Save to show up at all.
INSTANTIATE_TEST_SUITE_P(, PreferencesFailingDisk,
                         ::testing::Values(DiskFailure{"DiskFull", SQLITE_FULL, SQLITE_OK, false, "disk is full"},
                                           DiskFailure{"WriteError", SQLITE_IOERR_WRITE, SQLITE_OK, false,
                                                       "disk I/O error"},
                                           DiskFailure{"ReadOnly", SQLITE_READONLY, SQLITE_OK, false, "readonly"},
                                           DiskFailure{"SyncErrorAtSave", SQLITE_OK, SQLITE_IOERR_FSYNC, true,
                                                       "disk I/O error"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- where the file lives --------------------------------------------------------------------

// Sets (or with null, unsets) an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied because setenv may invalidate the pointer from getenv. The name is
    // kept as a pointer and must outlive the object, as a literal does.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again; one that
    // was set to "" gets "" back.
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(PreferencesLocation, FollowsTheDataHomeOfTheUser) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An unset, an empty and a relative data home all fall back to .local/share below the home
    // folder; only the absolute path is used as given.
    const Case cases[] = {
        {"/data/xdg", "/home/ann", "/data/xdg/Restaurant"},
        {nullptr, "/home/ann", "/home/ann/.local/share/Restaurant"},
        {"", "/home/ann", "/home/ann/.local/share/Restaurant"},
        {"relative/dir", "/home/ann", "/home/ann/.local/share/Restaurant"},  // ignored, as the XDG rules ask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Both variables get their old values back at the end of each round, so no case affects
        // the next one or another test.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Preferences::DefaultDataDirectory("Restaurant"), fs::path(c.expected));
    }
    EXPECT_EQ(Preferences::kFileName, "preferences.db");
    // Without a name, the result would be the data folder shared by all applications, so an empty
    // one is refused.
    EXPECT_THROW(Preferences::DefaultDataDirectory(""), std::invalid_argument);
}

}  // namespace
