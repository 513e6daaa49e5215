// What only one store meets. A database file: other programs that lock, change or damage it, its
// removal under an open handle, and files of the first layout. A server's database: a server that
// cannot be reached, refuses the user, is stopped, restarted or stops answering under an open
// handle, a connection dropped in the middle of a write, another user's lock, and a user who may
// only read; each server test has a server of its own, which it stops or whose roles it changes.
#include <chrono>
#include <fstream>
#include <future>
#include <latch>
#include <memory>
#include <regex>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>

#include "OtherProgram.h"
#include "TestDatabase.h"
#include "platform/mvdb/Database.h"
#include "platform/mvdb/DbError.h"
#include "support/PostgresServer.h"

namespace mvdb {
namespace {

using test_support::failureOf;
using test_support::PostgresServer;
using testing::errorNumberOf;
using testing::OtherProgram;

constexpr const char* kStored = "14/03/2025^MDUPONT^^^101]102^^^^";
// Another user's statement that holds every record until he rolls back.
constexpr const char* kHoldEveryRecord = "BEGIN; SELECT * FROM mvdb_records FOR UPDATE";

// A database holding record 001, in a file of the test's or on a server of the test's own.
template <bool onServer>
class StoreFaultTest : public testing::TestDatabase {
protected:
    StoreFaultTest()
        : server_(onServer ? std::make_unique<PostgresServer>(PostgresServer::privateFolder())
                           : nullptr),
          location_(server_ ? server_->newDatabase() : path()),
          database_(Database::Create(location_)) {
        put(database_, "TPSPARAMBASCUL", "001", kStored);
    }

    DbFile parameters() const { return database_.OpenFile("TPSPARAMBASCUL"); }
    std::string stored001() const { return stored(database_, "TPSPARAMBASCUL", "001"); }
    // A handle that waits little for a lock and for the server's answers.
    Database waitingLittle() const {
        return Database::Open(
            location_, {std::chrono::milliseconds(200), false, std::chrono::milliseconds(1000)});
    }

    std::unique_ptr<PostgresServer> server_;
    std::string location_;
    Database database_;
};

using SqliteStoreTest = StoreFaultTest<false>;

TEST_F(SqliteStoreTest, ADatabaseFileMustExistAndBeOneOfOurs) {
    EXPECT_EQ(errorNumberOf([&] { Database::Open(path("missing.mvdb")); }), kErrNoSuchDatabase);
    EXPECT_FALSE(std::filesystem::exists(path("missing.mvdb")));

    std::ofstream(path("notes.txt")) << "Paramètres du planning\n";
    EXPECT_EQ(errorNumberOf([&] { Database::Open(path("notes.txt")); }), kErrNotADatabase);
    OtherProgram(path("plain.sqlite")).run("CREATE TABLE t (x); PRAGMA user_version = 2");
    EXPECT_EQ(errorNumberOf([&] { Database::Open(path("plain.sqlite")); }), kErrNotADatabase);
}

// Another program's lock fails a write or an opening and changes nothing; a unit of work waits
// for the other program's write to end.
TEST_F(SqliteStoreTest, AnotherProgramsLockFailsAWriteOrAnOpeningAndAUnitOfWorkWaitsForIt) {
    DbRecord record = waitingLittle().OpenFile("TPSPARAMBASCUL").ReadRecord("001");
    record.Replace(5, 0, 0, "999");
    {
        OtherProgram other(path());
        other.run("BEGIN IMMEDIATE");
        EXPECT_EQ(errorNumberOf([&] { record.DBWrite(); }), kErrDatabaseLocked);
        other.run("ROLLBACK");
    }
    EXPECT_EQ(stored001(), kStored);
    record.DBWrite();
    EXPECT_EQ(stored001(), "14/03/2025^MDUPONT^^^999^^^^");

    OtherProgram other(path());
    other.run("BEGIN IMMEDIATE");
    std::jthread otherEnds([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.run("COMMIT");
    });
    {
        Database::Transaction unit(database_);
        put(database_, "TPSPARAMBASCUL", "001", "^^^^110");
        unit.commit();
    }
    EXPECT_EQ(stored001(), "^^^^110");

    Database::Create(path("locked.mvdb"));  // the whole lock is taken when nobody reads
    OtherProgram locking(path("locked.mvdb"));
    locking.run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;");
    EXPECT_EQ(errorNumberOf(
                  [&] { Database::Open(path("locked.mvdb"), {std::chrono::milliseconds(50)}); }),
              kErrDatabaseLocked);
}

// A write that fails inside the storage, or to a database file replaced by a copy since it was
// opened, leaves the record whole.
TEST_F(SqliteStoreTest, AWriteThatFailsInsideTheStorageOrOnAReplacedFileChangesNothing) {
    DbRecord record = parameters().ReadRecord("001");
    OtherProgram(path()).run(
        "CREATE TRIGGER refuse BEFORE UPDATE ON records BEGIN SELECT RAISE(ABORT, 'disque plein'); "
        "END;");
    record.Assign(fromNotation("^^^^123]456]789"));
    const platform::ComponentError failure = failureOf([&] { record.DBWrite(); });
    EXPECT_EQ(failure.number(), kErrStorage);
    EXPECT_NE(std::string(failure.what()).find("disque plein"), std::string::npos);
    EXPECT_EQ(stored001(), kStored);

    std::filesystem::copy_file(path(), path("copy.mvdb"));
    std::filesystem::rename(path("copy.mvdb"), path());
    EXPECT_EQ(errorNumberOf([&] { record.DBWrite(); }), kErrNoSuchDatabase);
    EXPECT_EQ(errorNumberOf([&] { database_.CreateFile("RUBSAISIE"); }), kErrNoSuchDatabase);
    EXPECT_EQ(stored(Database::Open(path()), "TPSPARAMBASCUL", "001"), kStored);
}

// A database file as the first version of the program made it, which kept no versions: every
// record is kept and its writers are checked.
TEST_F(SqliteStoreTest, AFileOfTheFirstLayoutKeepsEveryRecordAndItsWritersAreChecked) {
    OtherProgram(path("first.mvdb"))
        .run(
            "PRAGMA journal_mode = WAL; PRAGMA application_id = 1297499202;"
            "PRAGMA user_version = 1;"
            "CREATE TABLE files (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
            "CREATE TABLE records (file INTEGER NOT NULL REFERENCES files (id), key TEXT NOT NULL,"
            " text BLOB NOT NULL, PRIMARY KEY (file, key)) WITHOUT ROWID;"
            "INSERT INTO files VALUES (1, 'TPSPARAMBASCUL'), (2, 'RUBSAISIE');"
            "INSERT INTO records VALUES (1, '001', X'FEFEFEFE313031'),"
            " (2, '101', CAST('Heures normales' AS BLOB));");
    const Database reader =
        Database::Open(path("first.mvdb"), {std::chrono::milliseconds(50), true});
    DbRecord read = reader.OpenFile("TPSPARAMBASCUL").ReadRecord("001");

    const Database clerk = Database::Open(path("first.mvdb"));
    DbRecord mine = clerk.OpenFile("TPSPARAMBASCUL").ReadRecord("001");
    DbRecord theirs = clerk.OpenFile("TPSPARAMBASCUL").ReadRecord("001");
    EXPECT_EQ(read.Extract(), mine.Extract());
    theirs.Replace(5, 2, 0, "103");
    theirs.DBWrite();
    mine.Replace(5, 2, 0, "104");
    EXPECT_EQ(errorNumberOf([&] { mine.DBWrite(); }), kErrRecordChanged);
    EXPECT_EQ(stored(reader, "TPSPARAMBASCUL", "001"), "^^^^101]103");
    EXPECT_EQ(stored(clerk, "RUBSAISIE", "101"), "Heures normales");
}

class PostgresStoreTest : public StoreFaultTest<true> {
protected:
    std::string databaseName() const { return PostgresServer::databaseOf(location_); }
    std::string query(const std::string& sql) const { return server_->run(databaseName(), sql); }

    // The server's process of the connection waiting for a lock, once there is one.
    int lockWaiter() const {
        std::string pid;
        while ((pid = query("SELECT pid FROM pg_stat_activity WHERE wait_event_type = 'Lock'"))
                   .empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::stoi(pid);
    }
};

// Each failure to reach a server's database tells what happened, never with the password.
TEST_F(PostgresStoreTest, AServerOutOfReachARefusedUserAReaderAndALockFailEachByItsNumber) {
    const std::string nowhere = "postgresql://paie:secret@/ostrevan?host=" + path("no-server");
    const platform::ComponentError unreachable = failureOf([&] { Database::Open(nowhere); });
    EXPECT_EQ(unreachable.number(), kErrServerUnavailable);
    EXPECT_TRUE(std::string(unreachable.what())
                    .starts_with("Le serveur de la base de données « postgresql://paie@" +
                                 path("no-server") + ":5432/ostrevan » ne répond pas"))
        << unreachable.what();
    EXPECT_EQ(std::string(unreachable.what()).find("secret"), std::string::npos);
    // A location that does not parse is not repeated.
    for (const char* malformed : {"postgresql://paie:%ZZsecret@serveur/paie",
                                  "postgresql://paie@serveur/paie?password=%ZZsecret"}) {
        const platform::ComponentError refused = failureOf([&] { Database::Open(malformed); });
        EXPECT_EQ(refused.number(), kErrBadLocation);
        EXPECT_EQ(std::string(refused.what()).find("secret"), std::string::npos) << refused.what();
    }
    // A server given by a service file is named as connected.
    std::ofstream(path("services")) << "[paie]\nhost=" << server_->folder().string()
                                    << "\nuser=postgres\ndbname=" << databaseName() << "\n";
    ::setenv("PGSERVICEFILE", path("services").c_str(), 1);
    EXPECT_EQ(Database::Open("postgresql://?service=paie").Name(),
              "postgresql://postgres@" + server_->folder().string() + ":5432/" + databaseName());
    ::unsetenv("PGSERVICEFILE");

    const platform::ComponentError refused =
        failureOf([&] { Database::Open(server_->uri(databaseName(), "inconnu")); });
    EXPECT_EQ(refused.number(), kErrServerUnavailable);
    EXPECT_NE(std::string(refused.what()).find("inconnu"), std::string::npos) << refused.what();
    // A database without its tables, or whose layout was emptied, is none of ours.
    const std::string emptied = server_->newDatabase();
    EXPECT_EQ(errorNumberOf([&] { Database::Open(emptied); }), kErrNotADatabase);
    Database::Create(emptied);
    server_->run(PostgresServer::databaseOf(emptied), "DELETE FROM mvdb_layout");
    const platform::ComponentError empty = failureOf([&] { Database::Open(emptied); });
    EXPECT_EQ(empty.number(), kErrNotADatabase);
    EXPECT_TRUE(std::string(empty.what()).ends_with("sa table mvdb_layout est vide."))
        << empty.what();

    // A user who may not read is told so; one who may only read reads, and is refused writes,
    // deletions, the pruning of the history and a restored file, at its first batch of rows.
    query("CREATE ROLE intrus LOGIN");
    EXPECT_EQ(errorNumberOf([&] { Database::Open(server_->uri(databaseName(), "intrus")); }),
              kErrReadRefused);
    query("CREATE ROLE lecteur LOGIN; GRANT SELECT ON ALL TABLES IN SCHEMA public TO lecteur");
    const Database reader = Database::Open(server_->uri(databaseName(), "lecteur"));
    EXPECT_TRUE(reader.ReadOnly());
    DbRecord read = reader.OpenFile("TPSPARAMBASCUL").ReadRecord("001");
    read.Replace(5, 1, 0, "110");
    EXPECT_EQ(errorNumberOf([&] { read.DBWrite(); }), kErrDatabaseReadOnly);
    EXPECT_EQ(errorNumberOf([&] { reader.OpenFile("TPSPARAMBASCUL").DeleteRecord("001"); }),
              kErrDatabaseReadOnly);
    EXPECT_EQ(errorNumberOf([&] {
                  reader.PruneHistory(std::chrono::floor<std::chrono::microseconds>(
                      std::chrono::system_clock::now()));
              }),
              kErrDatabaseReadOnly);
    std::vector<std::string> keys(1000);
    std::vector<Store::VersionedRecord> batch;
    for (std::size_t n = 0; n < keys.size(); ++n)
        batch.push_back({keys[n] = "K" + std::to_string(n), "x", 1});
    EXPECT_EQ(errorNumberOf([&] { reader.OpenFile("TPSPARAMBASCUL").Restore(batch, {}); }),
              kErrDatabaseReadOnly);
    EXPECT_EQ(stored001(), kStored);

    // A record locked by another user fails as locked after the wait, and saves once freed.
    DbRecord record = waitingLittle().OpenFile("TPSPARAMBASCUL").ReadRecord("001");
    record.Replace(5, 1, 0, "110");
    PostgresServer::Session other = server_->session(databaseName());
    other.run(kHoldEveryRecord);
    EXPECT_EQ(errorNumberOf([&] { record.DBWrite(); }), kErrDatabaseLocked);
    other.run("ROLLBACK");
    record.DBWrite();
    EXPECT_EQ(stored001(), "14/03/2025^MDUPONT^^^110]102^^^^");

    // Two units of work that write 001 and 002 in opposite orders wait for each other: the server
    // ends one, which fails as locked and writes nothing, and the other saves both records.
    put(database_, "TPSPARAMBASCUL", "002", kStored);
    std::latch bothWroteTheirFirst(2);
    const auto crossing = [&](const char* firstKey, const char* secondKey) {
        const Database clerk = Database::Open(location_);
        const auto write = [&](const char* key) {
            DbRecord written = clerk.OpenFile("TPSPARAMBASCUL").ReadRecord(key);
            written.Replace(5, 1, 0, firstKey);
            written.DBWrite();
        };
        Database::Transaction unit(clerk);
        write(firstKey);
        bothWroteTheirFirst.arrive_and_wait();
        write(secondKey);
        unit.commit();
    };
    std::future<std::int32_t> one = std::async(
        std::launch::async, [&] { return errorNumberOf([&] { crossing("001", "002"); }); });
    const std::int32_t two = errorNumberOf([&] { crossing("002", "001"); });
    const std::multiset<std::int32_t> outcomes{one.get(), two};
    EXPECT_EQ(outcomes, (std::multiset<std::int32_t>{0, kErrDatabaseLocked}));
    const std::string saved =
        "14/03/2025^MDUPONT^^^" + std::string(two ? "001" : "002") + "]102^^^^";
    EXPECT_EQ(stored001(), saved);
    EXPECT_EQ(stored(database_, "TPSPARAMBASCUL", "002"), saved);
}

// Waits until the condition holds; fails the test when it does not within a minute.
template <class Condition>
void eventually(Condition condition, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "still not " << what;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Whether the process has the signal pending, as its status in /proc shows.
bool pending(int process, int signal) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("ShdPnd:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    return false;
}

// A server that stops answering, drops the connection in the middle of a write, or is restarted:
// no call hangs, each tells what became of its write (kept, not kept, or nobody knows), and the
// next call is served.
TEST_F(PostgresStoreTest, AServerThatFailsUnderAnOpenHandleTellsWhatBecameOfTheWrite) {
    // Frozen before it reads the write, the server never hears the cancel: nobody knows whether
    // the write is kept, and it is, once the server goes on. Writing it again is no conflict.
    const Database waiting = waitingLittle();
    DbRecord record = waiting.OpenFile("TPSPARAMBASCUL").ReadRecord("001");
    record.DBWrite();  // a first write, so that the next one is a single request
    record.Replace(5, 1, 0, "110");
    const int backend =
        std::stoi(query("SELECT pid FROM pg_stat_activity WHERE application_name"
                        " = 'ostrevan' ORDER BY backend_start DESC LIMIT 1"));
    ::kill(backend, SIGSTOP);
    const platform::ComponentError frozen = failureOf([&] { record.DBWrite(); });
    ::kill(backend, SIGCONT);
    EXPECT_EQ(frozen.number(), kErrOutcomeUnknown);
    EXPECT_EQ(std::string(frozen.what()),
              "Le serveur de la base de données « " + waiting.Name() +
                  " » n'a pas répondu à temps ; l'écriture envoyée a peut-être été enregistrée, "
                  "peut-être pas.");
    eventually([&] { return stored001() != kStored; }, "written");
    EXPECT_EQ(stored001(), "14/03/2025^MDUPONT^^^110]102^^^^");
    record.DBWrite();

    // Frozen while the write waits for another user's lock (before the server's own time-out), the
    // server hears the cancel once it goes on, and cancels the write: it is not kept.
    const Database patient = Database::Open(
        location_, {std::chrono::milliseconds(60000), false, std::chrono::milliseconds(3000)});
    DbRecord cancelled = patient.OpenFile("TPSPARAMBASCUL").ReadRecord("001");
    cancelled.Replace(5, 2, 0, "120");
    PostgresServer::Session other = server_->session(databaseName());
    other.run(kHoldEveryRecord);
    std::future<platform::ComponentError> writing =
        std::async(std::launch::async, [&] { return failureOf([&] { cancelled.DBWrite(); }); });
    const int waiter = lockWaiter();
    ::kill(waiter, SIGSTOP);
    eventually([&] { return pending(waiter, SIGINT); }, "cancelled");
    ::kill(waiter, SIGCONT);
    const platform::ComponentError unanswered = writing.get();
    EXPECT_EQ(unanswered.number(), kErrServerUnavailable);
    EXPECT_NE(
        std::string(unanswered.what()).find("n'a pas répondu à temps : « canceling statement"),
        std::string::npos)
        << unanswered.what();
    other.run("ROLLBACK");
    EXPECT_EQ(stored001(), "14/03/2025^MDUPONT^^^110]102^^^^");

    // The write waits for another user's lock on the server, where its connection is dropped: the
    // server undid it.
    other.run(kHoldEveryRecord);
    writing =
        std::async(std::launch::async, [&] { return failureOf([&] { cancelled.DBWrite(); }); });
    query("SELECT pg_terminate_backend(" + std::to_string(lockWaiter()) + ")");
    const platform::ComponentError dropped = writing.get();
    EXPECT_EQ(dropped.number(), kErrServerUnavailable);
    // The server's own words follow, on one line.
    EXPECT_TRUE(std::regex_match(dropped.what(),
                                 std::regex(".* a été perdu : « [^\n]*terminat[^\n]* »[^\n]*")))
        << dropped.what();
    other.run("ROLLBACK");
    EXPECT_EQ(stored001(), "14/03/2025^MDUPONT^^^110]102^^^^");
    cancelled.DBWrite();
    EXPECT_EQ(stored001(), "14/03/2025^MDUPONT^^^110]120^^^^");

    record = parameters().ReadRecord("001");
    server_->stop();
    record.Replace(5, 2, 0, "130");
    EXPECT_EQ(errorNumberOf([&] { record.DBWrite(); }), kErrServerUnavailable);
    EXPECT_EQ(errorNumberOf([&] { parameters().ReadRecord("001"); }), kErrServerUnavailable);
    server_->start();
    record.DBWrite();
    EXPECT_EQ(stored001(), "14/03/2025^MDUPONT^^^110]130^^^^");
}

// An office's server and its standby: a clerk's location names both, and takes the one that
// takes writes. While neither does, a save fails and writes nothing; once the standby is made the
// primary, the clerk's next save reconnects to it and is kept there.
TEST_F(PostgresStoreTest, AClerkOpenAcrossAFailoverSavesOnTheNewPrimary) {
    const std::unique_ptr<PostgresServer> standby =
        server_->standby(PostgresServer::privateFolder());
    const std::string both = "postgresql://postgres@/" + databaseName() +
                             "?host=" + server_->folder().string() + "," +
                             standby->folder().string() + "&target_session_attrs=read-write";
    const Database clerk = Database::Open(both);
    EXPECT_EQ(clerk.Name(),
              "postgresql://postgres@" + server_->folder().string() + ":5432/" + databaseName());
    DbRecord record = clerk.OpenFile("TPSPARAMBASCUL").ReadRecord("001");
    record.Replace(5, 1, 0, "110");

    server_->stop();
    EXPECT_EQ(errorNumberOf([&] { record.DBWrite(); }), kErrServerUnavailable);
    standby->promote();
    record.DBWrite();
    EXPECT_EQ(clerk.Name(),
              "postgresql://postgres@" + standby->folder().string() + ":5432/" + databaseName());
    EXPECT_EQ(stored(Database::Open(standby->uri(databaseName())), "TPSPARAMBASCUL", "001"),
              "14/03/2025^MDUPONT^^^110]102^^^^");
}

}  // namespace
}  // namespace mvdb
