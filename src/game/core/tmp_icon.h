#pragma once
// Inline icon tags for rich labels: a name picks a picture of the labels' default icon set, a
// bare number a picture of the label's own set by position.
#include <string>

namespace pawspa {

struct TMPIcon {
  static std::string GETICON_APPLE() { return "<sprite name=\"Icon_Apple\">"; }
  static std::string GETICON_HONOR() { return "<sprite name=\"Icon_Honor\">"; }
  static std::string GETICON_CHURU() { return "<sprite name=\"Icon_Churu\">"; }
  static std::string GETICON_WOOL() { return "<sprite name=\"Icon_Wool\">"; }
  static std::string GETICON_TIME() { return "<sprite name=\"Icon_Time\">"; }
  static std::string GETICON_BUSINESS() { return "<sprite=0>"; }
};

}  // namespace pawspa
