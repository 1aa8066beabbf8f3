// The spa's sound through the headless driver: the sound listing and the data check, the title
// music from the title scene through the consent popup until the main scene's day music takes
// over, the button click with its file, the options' switches and the sound commands.
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver_support.h"

namespace {

namespace fs = std::filesystem;
using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Runs the headless program with its sound options or with a script of sound commands, then checks
// the printed listing or the JSON dumps. Tests that follow the start-up dump once while the
// consent popup is held and once at the end, so the title and the spa can be compared within a
// single run. Each run works in a scratch folder, and a test that needs a finished tutorial first
// makes a run that completes it in the same user folder.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(SoundDriver, ListSoundNamesEveryClipWithItsFileAndLength) {
  const auto r = run_headless("--list-sound");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto lines = lines_of(r.output);
  // Forty clips and the closing line with the counts.
  ASSERT_EQ(lines.size(), 41u) << r.output;
  // Each line has four fields parted by tabs: the kind, the clip's name, its file and its length
  // with three decimals. The whole line is compared, so a change in any field fails.
  const char* const expected[] = {"music\tMain\tSound/Main.ogg\t160.000",
                                  "music\tAd\tSound/Ad.ogg\t80.000",
                                  "music\tNight\tSound/Night.ogg\t140.000",
                                  "effect\tTouch\tSound/Touch.ogg\t0.110",
                                  "music\tSound/Title/BGM\tSound/Title/BGM.ogg\t40.000",
                                  "effect\tSound/Title/Click\tSound/Title/Click.ogg\t0.120"};
  for (const char* line : expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << r.output;
  // rfind() with position 0 can match only at the start of the text, which makes it a test for a
  // prefix. Index 3 means that exactly three lines stand before the first effect.
  EXPECT_EQ(lines[3].rfind("effect\tTouch\t", 0), 0u) << "the effects follow the music, in their numbers' order";
  EXPECT_EQ(lines.back(), "sound: 40 clips, 0 missing, 0 broken");
}

// A data folder whose clips are damaged: a missing file and an unreadable one, in the listing and
// in the data check.
TEST(SoundDriver, AMissingOrBrokenClipFailsTheListingAndTheDataCheck) {
  ScratchDir dir("sound-broken");
  const fs::path data = dir.path / "data";
  // The damage is done to a copy, so the source data stays whole for the other tests.
  fs::copy(PAWSPA_SOURCE_DATA_DIR, data, fs::copy_options::recursive);
  fs::remove(data / "Sound" / "Touch.ogg");
  // The file stays in place with the wrong contents, so it must be reported as broken and not as
  // missing.
  std::ofstream(data / "Sound" / "Get_Apple.ogg", std::ios::trunc) << "not a sound";

  // The listing does not stop at the first bad clip: both are named, all 40 are still counted, and
  // the exit status is 1.
  auto r = run_headless("--data-dir " + quote(data.string()) + " --list-sound");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("effect\tTouch\tMISSING\t"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("effect\tGet_Apple\tBROKEN: not an OGG Vorbis file (Sound/Get_Apple.ogg)\t"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("sound: 40 clips, 1 missing, 1 broken"), std::string::npos) << r.output;

  // The data check meets the same folder and must find both faults too, naming the missing one by
  // its clip and the broken one by its path.
  r = run_headless("--data-dir " + quote(data.string()) + " --check-data");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("sound: no file for the effect clip Touch"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("sound: Sound/Get_Apple.ogg: not an OGG Vorbis file"), std::string::npos) << r.output;
}

// Held at the consent popup the title music plays, started once; after the confirm the loading
// scene keeps it going and the main scene's start-up switches to the day music (number 0).
TEST(SoundDriver, TheTitleMusicPlaysThroughTheConsentPopupUntilTheDayMusic) {
  ScratchDir dir("sound-title");
  // The click and the first dump come before the confirm, so held.json shows the title's sound
  // with the popup still open. The wait after the confirm leaves time to reach the main scene
  // before the final dump is written.
  dir.write("s.txt", "wait 2\nsound title-click\ndump " + dir.file("held.json") +
                         "\nboot_press UI-Popup_GDPR/Btn_Confirm\nwait 4\n");
  // There is no --until Main here, so the script's commands already run during the start.
  // --no-auto-consent leaves the popup for the script to answer.
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --utc-offset +1:00 --no-auto-consent --script " +
                        quote(dir.file("s.txt")) + " --dump " + quote(dir.file("spa.json")));
  ASSERT_EQ(r.status, 0) << r.output;

  const auto held = testsupport::read_json(dir.file("held.json"));
  EXPECT_EQ(held["scene"], "Loading");
  EXPECT_EQ(held["boot"]["popups"], nlohmann::json::array({"UI-Popup_GDPR"}));
  const auto& title = held["sound"];
  // Though present is false, the same section already reports the title music, so the music fields
  // can be read alike in both dumps.
  EXPECT_EQ(title["present"], false);
  EXPECT_EQ(title["music"], "Sound/Title/BGM");
  EXPECT_EQ(title["music_file"], "Sound/Title/BGM.ogg");
  EXPECT_EQ(title["music_playing"], true);
  EXPECT_EQ(title["music_volume"], 1.0);
  // The dumps are const, and operator[] on a const JSON array does not check its index, so the
  // sizes are asserted before an element is read.
  ASSERT_EQ(title["music_plays"].size(), 1u) << title;
  // The title music carries -1, which keeps it apart from the day music's number 0.
  EXPECT_EQ(title["music_plays"][0]["id"], -1);
  EXPECT_EQ(held["title_sound"]["music"]["playing"], true);
  ASSERT_EQ(held["title_sound"]["players"].size(), 5u);
  ASSERT_EQ(held["title_sound"]["effects"].size(), 1u);
  EXPECT_EQ(held["title_sound"]["effects"][0]["clip"], "Sound/Title/Click");
  EXPECT_EQ(held["title_sound"]["effects"][0]["file"], "Sound/Title/Click.ogg");
  EXPECT_EQ(held["title_sound"]["effects"][0]["outcome"], "played");

  const auto spa = testsupport::read_json(dir.file("spa.json"));
  ASSERT_EQ(spa["scene"], "Main");
  const auto& sound = spa["sound"];
  EXPECT_EQ(sound["music"], "Main");
  EXPECT_EQ(sound["music_file"], "Sound/Main.ogg");
  EXPECT_EQ(sound["music_playing"], true);
  // One start for the title music and one for the day music; a third entry would mean that a scene
  // change had started one of them again.
  ASSERT_EQ(sound["music_plays"].size(), 2u)
      << sound["music_plays"] << " (the loading scene left the title music alone)";
  EXPECT_EQ(sound["music_plays"][0]["clip"], "Sound/Title/BGM");
  EXPECT_EQ(sound["music_plays"][1]["id"], 0);
  EXPECT_EQ(sound["music_plays"][1]["clip"], "Main");
  EXPECT_EQ(sound["music_plays"][1]["file"], "Sound/Main.ogg");
  // Both times come from one run, so the day music must have begun after the dump taken at the
  // popup.
  EXPECT_GT(sound["music_plays"][1]["time"].get<double>(), held["time"].get<double>());
  // The command's click and the consent button's, kept for the whole run.
  EXPECT_EQ(spa["title_sound"]["effects"].size(), 2u) << spa["title_sound"];
}

// A button's click in the spa (after the tutorial): effect 0 with its clip's file.
TEST(SoundDriver, TheMenuButtonsClickIsEffectZeroWithItsFile) {
  ScratchDir dir("sound-click");
  const std::string user = "--user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  // This run only finishes the tutorial. The second run uses the same user folder and so can go
  // straight to the menu button.
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  dir.write("play.txt", "wait 2\nhide UI-Popup_Attendance\npress HUD/Btn_Menu\nwait 0.2\n");
  r = run_headless(user + " --until Main --script " + quote(dir.file("play.txt")) + " --dump " +
                   quote(dir.file("d.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto d = testsupport::read_json(dir.file("d.json"));
  ASSERT_EQ(d["menu"]["open"], true);
  // This stays null when no effect with number 0 is found, and the is_object() assertion then
  // stops the test before its fields are read.
  nlohmann::json last;
  // The list may hold effects with other numbers or earlier clicks, so the loop keeps the latest
  // entry with number 0.
  for (const auto& e : d["sound"]["effects"])
    if (e["id"] == 0) last = e;
  ASSERT_TRUE(last.is_object()) << d["sound"]["effects"];
  EXPECT_EQ(last["name"], "Touch");
  EXPECT_EQ(last["clip"], "Touch");
  EXPECT_EQ(last["file"], "Sound/Touch.ogg");
  EXPECT_EQ(last["outcome"], "played");
  EXPECT_TRUE(last["time"].is_number());
}

// The switches of the options file: effects off plays no effect and leaves the music at volume
// 1; music off gives volume 0 at the title and in the spa, with the music still playing.
TEST(SoundDriver, TheOptionsSwitchesSilenceEffectsOrMusicAtTheTitleAndInTheSpa) {
  struct Case {
    const char* name;
    // The stored switches are inverted: 1 turns the sound off and 0 leaves it on. The case
    // "effects-off" is therefore bgm 0 and sfx 1.
    int bgm, sfx;
  };
  for (const Case c : {Case{"effects-off", 0, 1}, Case{"music-off", 1, 0}}) {
    ScratchDir dir(std::string("sound-") + c.name);
    fs::create_directories(dir.path / "user");
    // The options are written before the program starts, so they already apply to the title music
    // and the title click.
    dir.write("user/JsonData_00_OptionData.json", "{\"Option_BGM\":" + std::to_string(c.bgm) +
                                                      ",\"Option_SFX\":" + std::to_string(c.sfx) +
                                                      ",\"Option_Notification\":0,\"Option_Language\":1}");
    // Effects are asked for on both sides of the confirm, so the switch is tested on the title's
    // players as well as on the spa's.
    dir.write("s.txt", "wait 1\nsound title-click\ndump " + dir.file("title.json") +
                           "\nboot_press UI-Popup_GDPR/Btn_Confirm\nwait 4\nsound sfx 0\nsound sfx 5\nwait 0.2\n");
    auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --utc-offset +1:00 --no-auto-consent --script " +
                          quote(dir.file("s.txt")) + " --dump " + quote(dir.file("spa.json")));
    ASSERT_EQ(r.status, 0) << c.name << r.output;
    const auto title = testsupport::read_json(dir.file("title.json"));
    const auto spa = testsupport::read_json(dir.file("spa.json"));
    ASSERT_EQ(spa["scene"], "Main") << c.name;
    // For "music-off" bgm is 1 and the volume must be 0.0; for "effects-off" it is 0 and the
    // volume stays 1.0.
    const double volume = c.bgm ? 0.0 : 1.0;
    EXPECT_EQ(title["sound"]["music_volume"], volume) << c.name;
    EXPECT_EQ(title["sound"]["music_playing"], true) << c.name;
    EXPECT_EQ(spa["sound"]["music_volume"], volume) << c.name;
    EXPECT_EQ(spa["sound"]["music_playing"], true) << c.name;
    EXPECT_EQ(spa["sound"]["music"], "Main") << c.name;
    const auto& effects = spa["sound"]["effects"];
    // On an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(effects.empty()) << c.name;
    // An effect that is switched off is still listed, with the outcome "off" in place of "played".
    for (const auto& e : effects) EXPECT_EQ(e["outcome"], c.sfx ? "off" : "played") << c.name << e;
    EXPECT_EQ(title["title_sound"]["effects"][0]["outcome"], c.sfx ? "off" : "played") << c.name;
    // This counter leaves out the silenced effects: with effects off the list has entries while
    // the count is 0, otherwise the two are equal.
    EXPECT_EQ(spa["sound"]["effects_played"], c.sfx ? 0 : static_cast<int>(effects.size())) << c.name;
  }
}

TEST(SoundDriver, TheSoundCommandsPlayAnEffectSwitchTheMusicAndRefuseNonsense) {
  ScratchDir dir("sound-commands");
  dir.write("s.txt", "sound sfx 30\nsound bgm 2\n");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("s.txt")) +
                        " --dump " + quote(dir.file("d.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto d = testsupport::read_json(dir.file("d.json"));
  EXPECT_EQ(d["sound"]["music"], "Night");
  EXPECT_EQ(d["sound"]["current_BGM"], 2);
  EXPECT_EQ(d["sound"]["music_plays"].back()["id"], 2);
  EXPECT_EQ(d["sound"]["music_plays"].back()["file"], "Sound/Night.ogg");
  // The music command adds to music_plays and not to this list, so the last effect is the one from
  // "sound sfx 30".
  const auto& last = d["sound"]["effects"].back();
  EXPECT_EQ(last["name"], "Object_Train");
  EXPECT_EQ(last["file"], "Sound/Object_Train.ogg");

  // Three kinds of refusal: a number that is none, an unknown sound command, and the title click,
  // which works during the start but not in a script that begins in the main scene.
  for (const char* bad : {"sound sfx x\n", "sound drum 1\n", "sound title-click\n"}) {
    dir.write("bad.txt", bad);
    r = run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("bad.txt")));
    // Status 2 marks a refused command, as opposed to the 1 that the listing and the data check
    // return for damaged clips.
    EXPECT_EQ(r.status, 2) << bad << r.output;
  }
}

}  // namespace
