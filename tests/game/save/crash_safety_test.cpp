// Crash safety of the save files: a child process saves every table in a loop and is killed
// at random moments; afterwards every table still opens, to the content of one whole save.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/storage/resources.h"
#include "game/tables/saved_tables.h"
#include "game/save/table_fixture.h"

namespace pawspa::test {
namespace {

class CrashSafetyTest : public TableFixture {
 protected:
  CrashSafetyTest() : shipped(PAWSPA_SOURCE_DATA_DIR) {
    env.read_resource = [this](const std::string& path) { return shipped.load_text(path); };
  }
  engine::Resources shipped;
};

// Every save of generation g writes g into the player's apples and into report 0's count.
void save_generation(SavedTables& tables, int g) {
  tables.user_data.UserData.UserData_Apple = g;
  tables.report.List_Report[0].Report_Check_num = g;
  tables.save_all();
}

TEST_F(CrashSafetyTest, KilledWhileSavingEveryTableStillOpens) {
  {
    SavedTables tables(env);
    tables.load_all_new_game();
    save_generation(tables, 0);
  }
  std::mt19937 rng(12345);
  constexpr int kRounds = 30;
  int last_seen = 0;
  int last_report = 0;
  for (int round = 0; round < kRounds; ++round) {
    int signal[2];
    ASSERT_EQ(::pipe(signal), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(signal[0]);
      SavedTables tables(env);
      tables.load_all_existing();
      for (int g = last_seen + 1;; ++g) {
        save_generation(tables, g);
        if (g == last_seen + 1) {  // the first save is on disk: the parent may draw its moment
          const char one = 1;
          [[maybe_unused]] const auto n = ::write(signal[1], &one, 1);
          ::close(signal[1]);
        }
      }
    }
    ::close(signal[1]);
    // However loaded the machine, the kill comes after the child's first save, at a random
    // moment of the saves that follow.
    char got = 0;
    ASSERT_EQ(::read(signal[0], &got, 1), 1) << "the child never saved";
    ::close(signal[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 250000)(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    manager.loadCount = 0;
    log.clear();
    SavedTables tables(env);
    for (SavedTable* t : tables.all()) {
      const auto read = read_save_file(t->save_file_path(), kTestKey,
                                       t->info().single_object ? SaveShape::object : SaveShape::array);
      ASSERT_TRUE(read.status == SaveReadStatus::ok) << t->info().resource_name << ": " << read.problem;
    }
    tables.load_all_existing();
    ASSERT_EQ(manager.loadCount, 26);
    EXPECT_TRUE(backend.requests.empty());
    const int apples = tables.user_data.UserData.UserData_Apple;
    const int count = tables.report.List_Report[0].Report_Check_num;
    // Each table holds a whole save: never older than what was seen before, and the report
    // table, saved after the player's record, never ahead of it.
    EXPECT_GE(apples, last_seen);
    EXPECT_GE(count, last_report);
    EXPECT_LE(count, apples);
    last_seen = apples;
    last_report = count;
  }
  EXPECT_GT(last_seen, 0);  // the saves did get written
}

}  // namespace
}  // namespace pawspa::test
