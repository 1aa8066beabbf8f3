#pragma once
// `pawspa --check-text-fit`: lays out every label of every design of a data folder, in each of
// the fourteen languages and on four phone screens, with the fonts the window draws with, and
// names each one whose text does not fit its box even at 70 % and wrapped. A label's texts are
// its text key's (or its fixed text); a label the code fills declares its longest texts in the
// design (`fit_texts`). Needs no display.
#include <filesystem>
#include <ostream>

namespace desktop {

// Prints one line per overflow and a closing count; 0 when everything fits, 1 when not.
int run_text_fit_check(const std::filesystem::path& data_dir, std::ostream& out);

}  // namespace desktop
