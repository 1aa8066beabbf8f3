#pragma once
// What the staff list entries, the detail windows and the send-to-rest entries draw alike: the
// tiredness band, the rest countdown text, the look's text keys and the name/countdown
// alternation of two labels.
#include <functional>
#include <string>

#include "engine/ui/ui.h"

namespace pawspa {

struct Data_Staff_Business;

// The tiredness ratio in single precision and its band: 0 low (ratio at most 0.3f), 1 middle
// (the ratio widened to double at most 0.8), 2 high (above 0.8); -1 when the ratio is not a
// number (no tiredness and no maximum).
struct TiredBand {
  float ratio = 0;
  int band = -1;
};
TiredBand tired_band(double tired, int maximum);

// a / b with both narrowed to single precision (IEEE results for a zero b).
float single_ratio(double a, double b);

// A business upgrade timer's ratio: timer / upgrade time in single precision (the badge's and
// the gauge's rule, whatever the level).
float upgrade_ratio(const Data_Staff_Business& row);

// "1d 1h 1m 1s ": days, hours, minutes and seconds of t (single precision), each part with its
// trailing blank and left out when 0; all zero give "".
std::string upgrade_countdown_text(double seconds);

// "1h 2m", "1h ", "2m 5s", "2m ", "59s", "0s": hours, then minutes only when above 0; else
// minutes, then seconds only when above 0; else seconds. The trailing blanks belong to the text.
std::string rest_countdown_text(double seconds);

// prefix + NN + suffix, NN being look + 1 with a leading "0" up to 9 ("Staff_Massage_01_Name").
std::string staff_text_key(const std::string& prefix, int look, const std::string& suffix);

// The two halves of a name/countdown alternation: after `delay`, over 1.5 s, linear, the name
// fades to `name_to` and the countdown to 1 - `name_to`; `then` runs when the countdown's fade
// ends. stop_alternation kills both fades (nothing when a label is missing).
void cross_fade(engine::Label* name, engine::Label* countdown, double name_to, double delay,
                std::function<void()> then);
void stop_alternation(engine::Label* name, engine::Label* countdown);

}  // namespace pawspa
