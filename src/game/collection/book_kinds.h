#pragma once
// The three staff kinds of the collection book's staff page: their rows, their collected state,
// name and description keys, the save of their table, their detail popup and the book's picture
// array they take pictures from. The book entries and the staff detail popups are one template
// each over these.
#include <string>
#include <vector>

#include "game/collection/collection_rows.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_rows.h"

namespace pawspa {

class UI_Dictionary;

// What an entry or popup shows of a row: locked (silhouette, "???"), collected, or a value the
// book leaves alone.
enum class BookState { Locked, Collected, Other };

struct BusinessBookKind {
  using Row = Data_Staff_Business;
  static constexpr const char* kInfoPopup = "UI-Popup_Dictionary_Info_Staff_Business";
  static constexpr const char* kName = "business";
  static constexpr int kHired = 2;  // hireable (1) still shows locked
  static std::vector<Row>& rows(SavedTables& t) { return t.staff_business.List_Business_Staff; }
  static BookState state(const Row& r) {
    if (r.Staff_Business_get <= 1) return BookState::Locked;
    return r.Staff_Business_get == kHired ? BookState::Collected : BookState::Other;
  }
  static constexpr auto notice = &Row::Staff_Business_notice;
  static constexpr auto name = &Row::Staff_Business_name;
  static constexpr auto content = &Row::Staff_Business_content;
  static void save(SavedTables& t) { t.staff_business.Save_Json_Staff_Business(); }
  static const std::vector<std::string>& sprites(const UI_Dictionary& d);
};

template <class R, auto Get, auto Notice, auto Name, auto Content>
struct StaffBookKindBase {
  using Row = R;
  static BookState state(const Row& r) {
    if (r.*Get == 0) return BookState::Locked;
    return r.*Get == 1 ? BookState::Collected : BookState::Other;
  }
  static constexpr auto notice = Notice;
  static constexpr auto name = Name;
  static constexpr auto content = Content;
};

struct MassageBookKind
    : StaffBookKindBase<Data_Dictionary_Staff_Massage, &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Get,
                        &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Notice,
                        &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Name,
                        &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Content> {
  static constexpr const char* kInfoPopup = "UI-Popup_Dictionary_Info_Staff_Massage";
  static constexpr const char* kName = "massage";
  static std::vector<Row>& rows(SavedTables& t) { return t.dictionary_staff_massage.List_Dictionary_Staff_Massage; }
  static void save(SavedTables& t) { t.dictionary_staff_massage.Save_Json_Dictionary_Staff_Massage(); }
  static const std::vector<std::string>& sprites(const UI_Dictionary& d);
};

struct HairBookKind
    : StaffBookKindBase<Data_Dictionary_Staff_Hair, &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Get,
                        &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Notice,
                        &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Name,
                        &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Content> {
  static constexpr const char* kInfoPopup = "UI-Popup_Dictionary_Info_Staff_Hair";
  static constexpr const char* kName = "hair";
  static std::vector<Row>& rows(SavedTables& t) { return t.dictionary_staff_hair.List_Dictionary_Staff_Hair; }
  static void save(SavedTables& t) { t.dictionary_staff_hair.Save_Json_Dictionary_Staff_Hair(); }
  static const std::vector<std::string>& sprites(const UI_Dictionary& d);
};

}  // namespace pawspa
