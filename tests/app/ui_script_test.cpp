// The headless driver opens a popup from its design, presses and taps its button, and the dump
// shows what changed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch folder holding a copy of the shipped data, the test popup's
// design and an empty user folder. A test hands script text to the run helper, which starts the
// headless program as a separate process and waits for it. What happened is then judged from
// outside: by the exit code, the captured standard error and the JSON dumps left in the scratch
// folder. SetUp must have filled the folder before a run, and TearDown deletes it with everything
// the program wrote.
class UiScript : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests running at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("pawspa_ui_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "user");
    // The shipped data, so that the game reaches its main scene, plus the test popup's design.
    fs::copy(PAWSPA_SOURCE_DATA_DIR, dir_ / "data", fs::copy_options::recursive);
    // copy_file does not create missing parent folders, so the popups folder must exist first.
    fs::create_directories(dir_ / "data/designs/popups");
    fs::copy_file(fs::path(PAWSPA_TEST_DATA_DIR) / "ui/designs/popups/UI-Popup_Test.json",
                  dir_ / "data/designs/popups/UI-Popup_Test.json", fs::copy_options::overwrite_existing);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the driver on a script; returns its exit code, with standard error in `err`.
  int run(const std::string& script, std::string& err) {
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the driver starts.
    std::ofstream(dir_ / "script.txt") << script;
    const std::string cmd = std::string(PAWSPA_HEADLESS_BIN) + " --data-dir " + (dir_ / "data").string() + " --user-dir " +
                            (dir_ / "user").string() + " --until Main --script " + (dir_ / "script.txt").string() +
                            " --dump " + (dir_ / "final.json").string() + " > " + (dir_ / "out.txt").string() +
                            " 2> " + (dir_ / "err.txt").string();
    const int status = std::system(cmd.c_str());
    std::stringstream ss;
    ss << std::ifstream(dir_ / "err.txt").rdbuf();
    err = ss.str();
    // system() returns a wait status, not the exit code; -1 stands for a shell that did not exit
    // normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Parsing does not throw: a missing or malformed file gives a discarded value, for which
  // is_object() is false.
  nlohmann::json read(const std::string& name) {
    std::ifstream in(dir_ / name);
    return nlohmann::json::parse(in, nullptr, false);
  }
  fs::path dir_;
};

// The result points into `list`, so the list must outlive it; nullptr means no entry has that
// path.
const nlohmann::json* find_by_path(const nlohmann::json& list, const std::string& path) {
  for (const auto& e : list)
    if (e.value("path", "") == path) return &e;
  return nullptr;
}

TEST_F(UiScript, PressingThePopupsButtonChangesItsLabel) {
  std::string err;
  const std::string mid = (dir_ / "open.json").string();
  ASSERT_EQ(run("show UI-Popup_Test\n"
                "press UI-Popup_Test/Panel/Btn_OK\n"
                "tap UI-Popup_Test/Panel/Btn_OK\n"
                "press UI-Popup_Test/Panel/Btn_Off\n"
                "press UI-Popup_Test/Panel/Tgl_Notice\n"
                "type UI-Popup_Test/Panel/In_Name \"Cat Spa\"\n"
                "dump " + mid + "\n"
                "hide UI-Popup_Test\n",
                err),
            0)
      << err;
  const auto open = read("open.json");
  ASSERT_TRUE(open.is_object());
  ASSERT_EQ(open["popups"].size(), 1u);
  const auto& p = open["popups"][0];
  EXPECT_EQ(p["name"], "UI-Popup_Test");
  // Paths in the dump start below the popup, while the script's targets begin with the popup's
  // name.
  const auto* label = find_by_path(p["labels"], "Panel/T_Count");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ((*label)["text"], "Pressed 2");  // one press, one tap
  const auto* gauge = find_by_path(p["images"], "Panel/Gauge");
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ((*gauge)["fill"], 0.25);
  EXPECT_EQ((*find_by_path(p["images"], "Panel/Btn_OK"))["sprite"], "Btn_Green");
  EXPECT_EQ((*find_by_path(p["buttons"], "Panel/Btn_OK"))["interactable"], true);
  // The script pressed this button too and still ended with 0, so pressing a disabled button is no
  // script error.
  EXPECT_EQ((*find_by_path(p["buttons"], "Panel/Btn_Off"))["interactable"], false);
  EXPECT_EQ((*find_by_path(p["toggles"], "Panel/Tgl_Notice"))["is_on"], true);
  EXPECT_EQ((*find_by_path(p["inputs"], "Panel/In_Name"))["text"], "Cat Spa");
  EXPECT_EQ((*find_by_path(p["labels"], "Panel/In_Name/Text"))["text"], "Cat Spa");
  // Hidden: gone from the dump.
  EXPECT_TRUE(read("final.json")["popups"].empty());
}

TEST_F(UiScript, BadTargetsStopTheScriptWithAClearError) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"show UI-Popup_Nothing\n", "no popup named 'UI-Popup_Nothing'"},
      {"show UI-Popup_Test\npress UI-Popup_Test/Panel/Nope\n", "no object at 'UI-Popup_Test/Panel/Nope'"},
      {"show UI-Popup_Test\npress UI-Popup_Test/Panel/T_Count\n", "neither a button nor a toggle"},
      {"show UI-Popup_Test\ntype UI-Popup_Test/Panel 5\n", "not an input field"},
      {"swipe X\n", "E, W, N or S"},
      {"tap 10 abc\n", "tap wants X Y"},
      {"tap Nothing/Here\n", "no object at 'Nothing/Here'"},
  };
  // The cases share one scratch folder, each run overwriting the script and the error text; EXPECT
  // lets the remaining cases run after a failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::string err;
    EXPECT_EQ(run(c.script, err), 2);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

}  // namespace
