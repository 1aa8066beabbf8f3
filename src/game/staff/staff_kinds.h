/*
 * Describes each staff kind as a struct of constants, member pointers and static functions, so
 * that a window template written against K can say row.*K::tired or K::rows(t) without naming a
 * table. Both structs must keep offering the same names, because the shared templates are
 * instantiated with either one. The lists are handed out by reference, so a change lands in the
 * loaded tables at once, and the caller then asks for the save with save_rows or save_slots.
 * row_of turns an index from a slot or a row into a pointer or null, which callers test before
 * use.
 */
#pragma once
// The two staff kinds the twin windows show (massage and hair): their tables, row fields,
// portraits, texts and popups, so that one template serves both classes of a pair.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/boot/assets_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"

namespace pawspa {

// Holds no data of its own. Besides being a template argument, a value of it serves as a tag, as
// in refresh_list(*s, K{}), to say which kind is meant.
struct MassageStaffKind {
  using Row = Data_Staff_Massage;
  using Slot = Data_Massage_Inven;
  static constexpr const char* kClass = "Massage";
  // Goes in front of a two-digit number in text keys: staff_text_key with look 0 and suffix
  // "_Name" makes "Staff_Massage_01_Name".
  static constexpr const char* kNamePrefix = "Staff_Massage_";
  static constexpr const char* kDetailPopup = "UI-Popup_Staff_Massage_Detail";
  static constexpr const char* kTrainingPopup = "UI-Popup_Staff_Massage_Training";
  static constexpr const char* kTrainingResultPopup = "UI-Popup_Staff_Massage_Training_Result";
  static constexpr const char* kConfirmDismissPopup = "UI-Popup_Staff_Massage_Confirm_Dismiss";
  // Same numbering as staff_type in UI_Staff_DismissMessage, which takes 0 for massage and 1 for
  // hair; change them together.
  static constexpr int kStaffType = 0;
  static constexpr int kCushionPosition = 0;
  static constexpr ADType kInstantRestAd = ADType::InstantRest_Massage;
  // From here to slot_index these are pointers to members, not values: row.*K::lv reads or writes
  // the level of that very row. They are declared auto because the fields differ in type.
  static constexpr auto get = &Row::Staff_Massage_get;
  static constexpr auto work = &Row::Staff_Massage_work;
  static constexpr auto type = &Row::Staff_Massage_type;
  static constexpr auto tired = &Row::Staff_Massage_tired;
  static constexpr auto hp = &Row::Staff_Massage_hp;
  static constexpr auto time = &Row::Staff_Massage_time;
  static constexpr auto lv = &Row::Staff_Massage_lv;
  static constexpr auto training = &Row::Staff_Massage_training;
  static constexpr auto speed = &Row::Staff_Massage_speed;
  static constexpr auto tip = &Row::Staff_Massage_tip;
  static constexpr auto field_01 = &Row::Staff_Massage_field_01;
  static constexpr auto field_02 = &Row::Staff_Massage_field_02;
  static constexpr auto field_04 = &Row::Staff_Massage_field_04;
  // Number of the staff row that sits in the slot; StaffEntry takes -1 as a free slot and then
  // shows a blank row.
  static constexpr auto slot_index = &Slot::Staff_Massage_inven_index;

  // Pointers taken into this list, such as StaffEntry's row, stay valid only while the vector is
  // not resized or reallocated.
  static std::vector<Row>& rows(SavedTables& t) { return t.staff_massage.List_Massage_Staff; }
  static std::vector<Slot>& slots(SavedTables& t) { return t.staff_massage_inven.List_Massage_Inven; }
  static void save_rows(SavedTables& t) { t.staff_massage.Save_Json_Staff_Massage(); }
  static void save_slots(SavedTables& t) { t.staff_massage_inven.Save_Json_Massage_Inven(); }
  // Returned by reference so that StaffTraining can assign the toggle's state, 1 or 0, straight
  // into the user data.
  static int& training_choice(SavedTables& t) { return t.user_data.UserData.UserData_Massage_Training; }
  static int training_price(int lv) { return CalcurationMassageStaff::CalcurationMassageUpgradePrice(lv); }
  // Belongs after a change of level: the training result raises lv, calls this, and then reads
  // speed and tip again as the new values.
  static void derive(Row& r) { Json_Staff_Massage::derive(r); }
  // The row a dismissal leaves: not hired, kind -1, stats -1; the training count and the
  // captions kept.
  static Row dismissed(const Row& old) {
    // Starts from a default row, so fields not assigned below, such as get, work and tired, take
    // their defaults. The type goes back to 0, so the old look is gone from the result; the
    // farewell message therefore works from its own copy of the row.
    Row r;
    r.index = old.index;
    r.Staff_Massage_type = 0;
    r.Staff_Massage_stat = -1;
    r.Staff_Massage_inven = 0;
    r.Staff_Massage_lv = 0;
    r.Staff_Massage_speed = -1.0;
    r.Staff_Massage_tip = -1;
    r.Staff_Massage_hp = -1;
    r.Staff_Massage_training = old.Staff_Massage_training;
    r.Staff_Massage_field_01 = old.Staff_Massage_field_01;
    r.Staff_Massage_field_02 = old.Staff_Massage_field_02;
    r.Staff_Massage_field_03 = old.Staff_Massage_field_03;
    r.Staff_Massage_field_04 = old.Staff_Massage_field_04;
    return r;
  }
  // Carries over the index alone; the other fields, slot_index among them, take the defaults of
  // Slot.
  static Slot freed(const Slot& old) {
    Slot s;
    s.index = old.index;
    return s;
  }
  // The book is indexed by look, from 0. With 20 entries look 19 gives the last name, while 20 or
  // -1 gives an empty string instead of reading outside the list.
  static std::string book_name(SavedTables& t, int look) {
    const auto& book = t.dictionary_staff_massage.List_Dictionary_Staff_Massage;
    return look >= 0 && static_cast<std::size_t>(look) < book.size()
               ? book[static_cast<std::size_t>(look)].Dictionary_Staff_Massage_Name
               : std::string();
  }
  // Returns a copy, empty when the massage room's manager is missing, so callers must cope with a
  // list that has no picture for a look.
  static std::vector<RoomPicture> portraits(engine::World& w) {
    auto* room = MassageManager::instance(w);
    return room ? room->Sprite_Popup_MassageStaff : std::vector<RoomPicture>{};
  }
};

// Mirrors MassageStaffKind name for name. The differences to remember are the values a dismissal
// leaves and the portraits, which are assembled here rather than copied from the room.
struct HairStaffKind {
  using Row = Data_Staff_Hair;
  using Slot = Data_Hair_Inven;
  static constexpr const char* kClass = "Hair";
  static constexpr const char* kNamePrefix = "Staff_Hair_";
  static constexpr const char* kDetailPopup = "UI-Popup_Staff_Hair_Detail";
  static constexpr const char* kTrainingPopup = "UI-Popup_Staff_Hair_Training";
  static constexpr const char* kTrainingResultPopup = "UI-Popup_Staff_Hair_Training_Result";
  static constexpr const char* kConfirmDismissPopup = "UI-Popup_Staff_Hair_Confirm_Dismiss";
  static constexpr int kStaffType = 1;
  static constexpr int kCushionPosition = 1;
  static constexpr ADType kInstantRestAd = ADType::InstantRest_Hair;
  static constexpr auto get = &Row::Staff_Hair_get;
  static constexpr auto work = &Row::Staff_Hair_work;
  static constexpr auto type = &Row::Staff_Hair_type;
  static constexpr auto tired = &Row::Staff_Hair_tired;
  static constexpr auto hp = &Row::Staff_Hair_hp;
  static constexpr auto time = &Row::Staff_Hair_time;
  static constexpr auto lv = &Row::Staff_Hair_lv;
  static constexpr auto training = &Row::Staff_Hair_training;
  static constexpr auto speed = &Row::Staff_Hair_speed;
  static constexpr auto tip = &Row::Staff_Hair_tip;
  static constexpr auto field_01 = &Row::Staff_Hair_field_01;
  static constexpr auto field_02 = &Row::Staff_Hair_field_02;
  static constexpr auto field_04 = &Row::Staff_Hair_field_04;
  static constexpr auto slot_index = &Slot::Staff_Hair_inven_index;

  static std::vector<Row>& rows(SavedTables& t) { return t.staff_hair.List_Staff_Hair; }
  static std::vector<Slot>& slots(SavedTables& t) { return t.staff_hair_inven.List_Hair_Inven; }
  static void save_rows(SavedTables& t) { t.staff_hair.Save_Json_Staff_Hair(); }
  static void save_slots(SavedTables& t) { t.staff_hair_inven.Save_Json_Hair_Inven(); }
  static int& training_choice(SavedTables& t) { return t.user_data.UserData.UserData_Hair_Training; }
  static int training_price(int lv) { return CalcurationHairStaff::CalcurationHairUpgradePrice(lv); }
  static void derive(Row& r) { Json_Staff_Hair::derive(r); }
  // The row a dismissal leaves: not hired, every stat 0; the training count and captions kept.
  static Row dismissed(const Row& old) {
    // Speed, tip and hp are not assigned here, so they take the row type's defaults, whereas the
    // massage version sets them to -1 explicitly.
    Row r;
    r.index = old.index;
    r.Staff_Hair_type = 0;
    r.Staff_Hair_stat = 0;
    r.Staff_Hair_inven = 0;
    r.Staff_Hair_lv = 0;
    r.Staff_Hair_training = old.Staff_Hair_training;
    r.Staff_Hair_field_01 = old.Staff_Hair_field_01;
    r.Staff_Hair_field_02 = old.Staff_Hair_field_02;
    r.Staff_Hair_field_03 = old.Staff_Hair_field_03;
    r.Staff_Hair_field_04 = old.Staff_Hair_field_04;
    return r;
  }
  static Slot freed(const Slot& old) {
    Slot s;
    s.index = old.index;
    return s;
  }
  static std::string book_name(SavedTables& t, int look) {
    const auto& book = t.dictionary_staff_hair.List_Dictionary_Staff_Hair;
    return look >= 0 && static_cast<std::size_t>(look) < book.size()
               ? book[static_cast<std::size_t>(look)].Dictionary_Staff_Hair_Name
               : std::string();
  }
  static std::vector<RoomPicture> portraits(engine::World& w) {
    std::vector<RoomPicture> out;
    // The portraits live in the hair staff atlas; a bare name would find no picture.
    auto* assets = AssetsManager::instance(w);
    const std::string atlas = assets ? assets->spriteAtlas_Staff_Hair.path : std::string();
    // Entries are added in the room's own order, one per sprite, so a look keeps the same position
    // in the result. Without the room the list is empty.
    if (auto* room = HairManager::instance(w))
      for (const auto& s : room->Sprite_Popup_HairStaff) out.push_back({atlas, s});
    return out;
  }
};

// Row `n` of a list, or null outside it.
template <class T>
T* row_of(std::vector<T>& rows, int n) {
  // The test for a negative n comes first, so -1, the mark of a free slot, gives null. With 3
  // rows, n = 2 gives the last one and n = 3 gives null. The pointer leads into the vector itself,
  // so writing through it changes the table.
  return n >= 0 && static_cast<std::size_t>(n) < rows.size() ? &rows[static_cast<std::size_t>(n)] : nullptr;
}

// The cushion object at position k of the rest room, or null.
inline Data_Rest_Cushion* cushion_object(engine::World& w, int k) {
  // k is passed on without a check here; only a missing rest room is handled.
  auto* rest = RestManager::instance(w);
  return rest ? rest->cushion(k) : nullptr;
}

}  // namespace pawspa
