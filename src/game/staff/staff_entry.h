#pragma once
// What the staff list entries and the send-to-rest entries share: the drawn parts of one staff
// member (portrait, name, tiredness gauge and mood, the fully-tired and resting marks), the
// staff row shown and the name/countdown alternation with its delay.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_kinds.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

template <class K>
class StaffEntry : public engine::Component {
 public:
  using Kind = K;
  using Row = typename K::Row;
  using Slot = typename K::Slot;

  Slot* Data_Inven = nullptr;
  engine::GameObject* Staff_Info = nullptr;
  engine::Image* Staff_Icon = nullptr;
  engine::Label* Staff_Name = nullptr;
  engine::Image* Staff_Tired_Gauage = nullptr;
  std::vector<engine::Color> Staff_Tired_Color;
  engine::GameObject* Staff_MaxTired = nullptr;
  engine::Image* Staff_Feeling = nullptr;
  engine::GameObject* Staff_Rest_Icon = nullptr;
  std::vector<RoomPicture> Staff_Sprites;
  int current_num = 0;

  void Fade_Time() {
    cross_fade(Staff_Name, countdown_, 1, fade_delay_, [this] { Fade_Name(); });
  }
  void Fade_Name() {
    cross_fade(Staff_Name, countdown_, 0, fade_delay_, [this] { Fade_Time(); });
  }
  engine::Label* countdown_label() const { return countdown_; }
  Row* staff_row() const { return row_; }

 protected:
  explicit StaffEntry(double fade_delay) : fade_delay_(fade_delay) {}

  // Reads slot `current_num` and its staff row (a fresh default row for a free slot) and the
  // portraits; the row shown is live in the table.
  SavedTables* read_rows() {
    auto* t = staff_ui::tables(world());
    Data_Inven = t ? row_of(K::slots(*t), current_num) : nullptr;
    row_ = live_row(t);
    if (!row_) {
      blank_ = Row{};
      row_ = &blank_;
    }
    Staff_Sprites = K::portraits(world());
    return t;
  }
  // The table's row of the slot now (null for a free slot).
  Row* live_row(SavedTables* t) const {
    return t && Data_Inven && Data_Inven->*K::slot_index != -1 ? row_of(K::rows(*t), Data_Inven->*K::slot_index) : nullptr;
  }
  void draw_portrait() {
    staff_ui::show_portrait(Staff_Icon, Staff_Sprites, row_->*K::type);
  }
  // Gauge fill, mood and colour; the band drawn.
  TiredBand draw_tiredness() {
    const TiredBand b = tired_band(row_->*K::tired, row_->*K::hp);
    if (Staff_Tired_Gauage) Staff_Tired_Gauage->set_fill_amount(b.ratio);
    staff_ui::draw_band(world(), b.band, Staff_Feeling, Staff_Tired_Gauage, Staff_Tired_Color);
    return b;
  }

  engine::Label* countdown_ = nullptr;
  Row* row_ = nullptr;

 private:
  double fade_delay_;
  Row blank_;
};

}  // namespace pawspa
