#include "game/guests/json_special_story.h"

namespace pawspa {

namespace {

// The first index of each list's band, in list order.
constexpr std::array<int, 13> kFirstIndex = {1000, 1100, 2000, 3000, 4000, 5000, 5100,
                                             5200, 5300, 5400, 6000, 6100, 7000};

}  // namespace

std::vector<Data_Special_Story>* Json_Special_Story::list_starting_at(int first_index) {
  for (std::size_t i = 0; i < kFirstIndex.size(); ++i)
    if (kFirstIndex[i] == first_index) return &(this->*kLists[i]);
  return nullptr;
}

}  // namespace pawspa
