// The collection book on the shipped tables and designs: its timed build and pages, the entries'
// states with their badges and saved notices, the taps that open the five detail popups, the
// guest popup's requirement lines, the special popup's story replay and the new-guest popup.
#include "engine/ui/popup.h"
#include "game/collection/new_guest_popup.h"
#include "game/collection/ui_dictionary.h"
#include "game/collection/ui_dictionary_info.h"
#include "game/hud/ui_manager.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/ui_special_story.h"
#include "game/progression/spa_fixture.h"

namespace pawspa::testing {
namespace {

// These are the row counts of the shipped tables. The massage and hair books have 20 rows each, so
// the whole book comes to 47 + 5 + 40 = 92 entries, and a change to the tables has to be followed
// here.
constexpr std::size_t kGuests = 47, kBusiness = 5, kBookRows = 20;
constexpr std::size_t kEntries = kGuests + kBusiness + 2 * kBookRows;

// Tests set up rows in the live tables first and open the book afterwards, so that the entries are
// built from the prepared state.
class CollectionBook : public SpaFixture {
 protected:
  // The book fills over time after it is shown. By default this steps frames until isCreate is
  // set; pass false to look at the book, or act on it, while it is still being built.
  UI_Dictionary& open_book(bool built = true) {
    auto* p = engine::popups(*world).show(UI_Dictionary::kPopup);
    EXPECT_NE(p, nullptr);
    auto& book = *p->window<UI_Dictionary>();
    if (built) world->run_until([&] { return book.isCreate; }, 2000, kFrame);
    return book;
  }
  // The four lists grow as the build goes on, so their sum measures its progress.
  std::size_t entries(const UI_Dictionary& b) {
    return b.List_Dictionary_Guest.size() + b.List_Dictionary_Staff_Business.size() +
           b.List_Dictionary_Staff_Massage.size() + b.List_Dictionary_Staff_Hair.size();
  }
  // Entries stand in the order of the guest table, so the same k fits both guest() and row().
  UI_DictionaryData_Guest& guest(UI_Dictionary& b, std::size_t k) {
    return *b.List_Dictionary_Guest.at(k)->get_component<UI_DictionaryData_Guest>();
  }
  // Hands out the table's own row: a write through it changes the running game. Tests that want to
  // bend a row freely take a copy instead.
  Data_Guest& row(std::size_t k) { return tables().guest.List_Guest_Normal.at(k); }
  std::string text(const std::string& key) { return Json_TextData::instance(*world)->GetTextData(key); }
  // The exact markup a requirement line puts around an unmet item.
  std::string red(const std::string& t) { return "<color=#FF0000>" + t + "</color>"; }
  // A null object counts as off, so callers need no check of their own.
  static bool on(const engine::GameObject* o) { return o && o->active_self(); }
  static bool black(const engine::Image* i) { return i && i->color == engine::Color{0, 0, 0, 1}; }
  bool visible(const char* popup) { return engine::popups(*world).is_visible(popup); }
  // Looks the popup up without showing it, so something must have opened it before.
  template <class Info>
  Info& info() {
    auto* p = engine::popups(*world).find(Info::kPopup);
    EXPECT_NE(p, nullptr);
    // The type of p depends on Info, so the template keyword is needed for the compiler to read
    // the angle bracket as a template argument list.
    return *p->template window<Info>();
  }
  // The guest popup shown on a row of our own.
  UI_DictionaryInfo_Guest& guest_info(Data_Guest& r) {
    auto* p = engine::popups(*world).show(UI_DictionaryInfo_Guest::kPopup);
    auto& g = *p->window<UI_DictionaryInfo_Guest>();
    // The window keeps a pointer, not a copy: the row must outlive its use there, and Show_Info
    // has to run again after the row is edited.
    g.guest_data = &r;
    g.Show_Info();
    return g;
  }
  // Folds visibility into the text, so one comparison tells a hidden line from a shown one, even a
  // shown one that is empty.
  static std::string line(const engine::Label* l) { return l && l->object().active_self() ? l->text() : "(hidden)"; }
};

// At one entry per 0.01 seconds the 92 entries take about 0.92 seconds. Thirty steps may give 29
// or 30, which leaves the timer one entry of slack, and the further full second is ample for the
// 62 or 63 still to come.
TEST_F(CollectionBook, EntriesAppearOneEveryHundredthOfASecondThenTheBuildEnds) {
  auto& book = open_book(false);
  EXPECT_EQ(book.Dictionary_Title->text(), text("Book_Field_00"));
  EXPECT_EQ(entries(book), 0u);
  for (int n = 1; n <= 30; ++n) world->frame(0.01);
  EXPECT_GE(entries(book), 29u);
  EXPECT_LE(entries(book), 30u);
  EXPECT_FALSE(book.isCreate);
  world->run_for(1.0, 0.01);
  EXPECT_EQ(entries(book), kEntries);
  EXPECT_TRUE(book.isCreate);
  EXPECT_EQ(book.List_Dictionary_Staff_Massage.size(), kBookRows);
  const auto scale = book.List_Dictionary_Guest[0]->transform().local_scale;
  EXPECT_DOUBLE_EQ(scale.x, 0.9);
  // The z scale is pinned at 0 too, so a uniform scale of 0.9 would fail here.
  EXPECT_DOUBLE_EQ(scale.z, 0.0);
}

TEST_F(CollectionBook, PagesToggleAndAFlipDuringTheBuildNeedsOneMorePress) {
  auto& book = open_book();
  // With only two pages, next and previous do the same thing: either one called twice leads to the
  // staff page and back to the guests.
  for (auto flip : {&UI_Dictionary::Dictionary_Next, &UI_Dictionary::Dictionary_Prev}) {
    (book.*flip)();
    EXPECT_EQ(book.Dictionary_Title->text(), text("Book_Field_01"));
    EXPECT_TRUE(on(book.Dictionary_Staff));
    EXPECT_FALSE(on(book.Dictionary_Guest));
    (book.*flip)();
    EXPECT_EQ(book.Dictionary_Title->text(), text("Book_Field_00"));
    EXPECT_TRUE(on(book.Dictionary_Guest));
  }
  book.Dictionary_Hide();
  // Hiding alone is not the end of the book; it is gone a moment later, and the next opening then
  // builds a new one.
  run(0.05);
  auto& again = open_book(false);
  run(0.1);
  again.Dictionary_Next();  // during the build: the staff page
  world->run_until([&] { return again.isCreate; }, 2000, kFrame);
  // The page number reads 0 once the build is over although the staff page is still in view. The
  // next press therefore leads to the staff page again instead of back to the guests, and only the
  // press after that returns.
  EXPECT_EQ(again.Dictionary_Num, 0);
  EXPECT_TRUE(on(again.Dictionary_Staff));  // the build left the page shown
  again.Dictionary_Next();
  EXPECT_EQ(again.Dictionary_Title->text(), text("Book_Field_01"));
  again.Dictionary_Prev();
  EXPECT_EQ(again.Dictionary_Title->text(), text("Book_Field_00"));
}

TEST_F(CollectionBook, ACollectedEntryWearsItsBadgeOnceAndItsNoticeIsSaved) {
  row(0).Guest_Get = 1;
  // Collected with the notice still at 0 is the state that earns a badge.
  row(0).Guest_Notice = 0;
  const std::size_t special = 9;  // a special kind (index 1009)
  ASSERT_EQ(row(special).Guest_Type, 1);
  auto& book = open_book();
  auto& first = guest(book, 0);
  EXPECT_TRUE(on(first.Dictionary_Notice));
  EXPECT_EQ(first.dictionary_name->text(), text(row(0).Guest_Name));
  EXPECT_EQ(first.dictionary_icon->color, engine::Color::white());
  // The build marks the row as noticed while it shows the badge, so the badge lives on in this
  // book but the next one is built without it.
  EXPECT_EQ(row(0).Guest_Notice, 1);
  settle();
  EXPECT_EQ(saved("JsonData_13_Guest")[0]["Guest_Notice"], 1);
  auto& locked = guest(book, 2);
  EXPECT_EQ(locked.dictionary_name->text(), "???");
  EXPECT_TRUE(black(locked.dictionary_icon));
  EXPECT_FALSE(on(locked.Dictionary_Notice));
  // Special guests take their picture from a list of their own, by the row's sprite number and not
  // by its position.
  EXPECT_EQ(guest(book, special).dictionary_icon->sprite,
            book.Sprite_Special_Guest.at(static_cast<std::size_t>(row(special).Guest_Sprite_Num)));
  // A locked kind opens its popup too; a special one opens the special popup.
  locked.Open_Guest_Info();
  EXPECT_EQ(info<UI_DictionaryInfo_Guest>().Guest_Name->text(), "???");
  guest(book, special).Open_Guest_Info();
  EXPECT_TRUE(visible(UI_DictionaryInfo_Special::kPopup));
  // Opening the details takes the badge off this entry at once, without a rebuild.
  first.Open_Guest_Info();
  EXPECT_FALSE(on(first.Dictionary_Notice));
  engine::popups(*world).hide_all();
  run(0.05);
  EXPECT_FALSE(on(guest(open_book(), 0).Dictionary_Notice));
}

TEST_F(CollectionBook, BusinessStaffCountOnlyWhenHiredAndStaffPopupsShowTheBookRows) {
  auto& business = tables().staff_business.List_Business_Staff;
  business[0].Staff_Business_get = 1;
  business[1].Staff_Business_get = 2;
  business[1].Staff_Business_notice = 0;
  tables().dictionary_staff_massage.List_Dictionary_Staff_Massage[4].Dictionary_Staff_Massage_Get = 1;
  auto& book = open_book();
  const auto entry = [&](std::size_t k) {
    return book.List_Dictionary_Staff_Business.at(k)->get_component<UI_DictionaryData_Staff_Business>();
  };
  EXPECT_EQ(entry(0)->dictionary_name->text(), "???");
  EXPECT_EQ(entry(1)->dictionary_name->text(), text(business[1].Staff_Business_name));
  EXPECT_TRUE(on(entry(1)->dictionary_notice));
  EXPECT_EQ(business[1].Staff_Business_notice, 1);
  auto* massage = book.List_Dictionary_Staff_Massage.at(4)->get_component<UI_DictionaryData_Staff_Massage>();
  EXPECT_TRUE(on(massage->dictionary_notice));
  massage->Open_Staff_Info();
  auto& m = info<UI_DictionaryInfo_Staff_Massage>();
  EXPECT_EQ(m.Staff_Image->sprite, book.Sprite_Massage[4]);
  // Positions count from 0 but the text keys from 1, so row 4 goes with key 05.
  EXPECT_EQ(m.Staff_Name->text(), text("Staff_Massage_05_Name"));
  EXPECT_FALSE(on(massage->dictionary_notice));
  entry(0)->Open_Staff_Info();
  EXPECT_EQ(info<UI_DictionaryInfo_Staff_Business>().Staff_Content->text(), "???");
  // With the book gone a staff popup keeps its picture.
  book.Dictionary_Hide();
  // The staff popup takes its picture from the open book. Once the instance is gone it must leave
  // the sprite alone, which the marker "kept" makes visible, and still fill in the name.
  run(0.05);
  ASSERT_EQ(UI_Dictionary::instance(*world), nullptr);
  auto* p = engine::popups(*world).show(HairBookKind::kInfoPopup);
  auto& h = *p->window<UI_DictionaryInfo_Staff_Hair>();
  h.Staff_Image->set_sprite("kept");
  h.staff_data = &tables().dictionary_staff_hair.List_Dictionary_Staff_Hair[0];
  h.staff_num = 0;
  h.Show_Info();
  EXPECT_EQ(h.Staff_Image->sprite, "kept");
  EXPECT_EQ(h.Staff_Name->text(), "???");
}

TEST_F(CollectionBook, GuestLinesNameRequirementsAndRedTheUnmetOnes) {
  auto& objects = tables().massage_object.List_Total_Massage_Object;
  ASSERT_GE(objects.size(), 2u);
  auto& owned = objects[1];
  auto& missing = objects[0];
  owned.Massage_get = 1;
  missing.Massage_get = 0;
  // A copy, so the requirements can be changed step by step without touching the guest table. The
  // objects it names stay real rows, because whether they are owned is looked up there.
  Data_Guest r = row(0);
  r.Guest_Get = 1;
  r.Guest_Require_Object_01 = owned.index;
  // An index of 0 means no requirement. Everything but the first object is zeroed so that a single
  // line is left to show.
  r.Guest_Require_Object_02 = 0;
  r.Guest_Require_Massage_01 = r.Guest_Require_Massage_02 = 0;
  r.Guest_Require_Wig_01 = r.Guest_Require_Wig_02 = 0;
  r.Guest_Require_Report = 0;
  r.Guest_Require_Honor = 0;
  r.Guest_Add_Money = 0;
  r.Guest_Time = 0;
  const std::string label = text(r.Guest_Field_01) + " ";
  auto* g = &guest_info(r);
  EXPECT_EQ(line(g->TextField_01), label + text(owned.Massage_name));
  for (auto* l : {g->TextField_02, g->TextField_03, g->TextField_04, g->TextField_05, g->TextField_06, g->TextField_07})
    EXPECT_EQ(line(l), "(hidden)");

  r.Guest_Require_Object_01 = missing.index;
  r.Guest_Require_Object_02 = owned.index;
  // Each item is coloured by itself: the missing one is red, while the owned one and the comma
  // between them stay plain.
  g = &guest_info(r);
  EXPECT_EQ(line(g->TextField_01), label + red(text(missing.Massage_name)) + ", " + text(owned.Massage_name));

  r.Guest_Require_Object_01 = 0;  // only the second set: the line begins with the empty key's text
  g = &guest_info(r);
  EXPECT_EQ(line(g->TextField_01), label + text("") + ", " + text(owned.Massage_name));

  r.Guest_Require_Object_02 = 0;
  r.Guest_Require_Honor = 500;
  // The requirement is met from exactly 500 on: 499.5 still turns the number red, 500.0 does not.
  for (const double honor : {499.5, 500.0}) {
    tables().user_data.UserData.UserData_Honor = honor;
    g = &guest_info(r);
    EXPECT_EQ(line(g->TextField_05), text(r.Guest_Field_05) + " " + (honor < 500 ? red("500") : "500")) << honor;
  }
  r.Guest_Require_Honor = 0;
  r.Guest_Require_Report = 4242;  // no report row has it
  r.Guest_Add_Money = 1.5;
  g = &guest_info(r);
  // An unknown report counts as unmet and has no name, so the red markup encloses nothing.
  EXPECT_EQ(line(g->TextField_04), text(r.Guest_Field_04) + " " + red(""));
  // The money line shows its label alone, with neither the amount nor a trailing space.
  EXPECT_EQ(line(g->TextField_06), text(r.Guest_Field_06));
  EXPECT_EQ(line(g->TextField_07), "(hidden)");
}

TEST_F(CollectionBook, TheSpecialPopupHidesNullLinesAndReplaysTheFirstStoryStep) {
  Data_Guest r = row(9);
  ASSERT_EQ(r.Guest_Type, 1);
  r.Guest_Story = 1;
  r.Guest_Get = 0;
  // The word "null" in the table hides the third line only; in the first field it is looked up as
  // a text key like any other.
  r.Guest_Field_03 = "null";
  r.Guest_Field_01 = "null";
  // The return type is spelled out because a lambda would otherwise deduce a plain value and copy
  // the window.
  auto show = [&]() -> UI_DictionaryInfo_Special& {
    auto* p = engine::popups(*world).show(UI_DictionaryInfo_Special::kPopup);
    auto& s = *p->window<UI_DictionaryInfo_Special>();
    s.guest_data = &r;
    s.Show_Info();
    return s;
  };
  auto* s = &show();
  EXPECT_EQ(s->Guest_Name->text(), "???");
  EXPECT_FALSE(on(s->Guest_Story));
  EXPECT_EQ(line(s->TextField_03), "(hidden)");
  EXPECT_EQ(line(s->TextField_01), text("null"));
  r.Guest_Get = 1;
  s = &show();
  EXPECT_TRUE(on(s->Guest_Story));
  const int first = tables().special_story.List_Special_Humanbird_Story.at(0).index;
  auto* manager = SpecialGuestManager::instance(*world);
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->SpecialStory_Canvas, nullptr);
  auto* story = manager->SpecialStory_Canvas->get_component<UI_Special_Story>();
  ASSERT_NE(story, nullptr);
  // Sprite numbers 5 and 6 share one story, and both have to start it at its first row.
  for (const int n : {5, 6}) {
    r.Guest_Sprite_Num = n;
    show().Show_Guest_Story();
    EXPECT_FALSE(visible(UI_DictionaryInfo_Special::kPopup));
    EXPECT_TRUE(manager->SpecialStory_Canvas->active_self()) << n;
    EXPECT_EQ(story->shown_list(), first) << n;
    // Switched off by hand so that the next turn's check sees a fresh start and not the canvas
    // left from this one.
    manager->SpecialStory_Canvas->set_active(false);
  }
  // Nothing in the test switches the canvas off between here and the last check, which expects to
  // find it off.
  r.Guest_Sprite_Num = 3;
  show().Show_Guest_Story();
  EXPECT_FALSE(visible(UI_DictionaryInfo_Special::kPopup));
  // A story list without rows closes the popup without a story.
  tables().special_story.List_Special_Cricket_Story.clear();
  r.Guest_Sprite_Num = 15;
  show().Show_Guest_Story();
  EXPECT_FALSE(visible(UI_DictionaryInfo_Special::kPopup));
  EXPECT_FALSE(manager->SpecialStory_Canvas->active_self()) << "no story started";
}

TEST_F(CollectionBook, ANewGuestKindPopsUpThenShowsOnceWithItsBadgeAndClosingClearsTheRedDot) {
  auto& ui = *UIManager::instance(*world);
  ui.Dictionary_Notice = false;
  const int kind = row(1).index;
  // The asserts below pin what the test relies on: both rows are open and not yet collected, or
  // the first call could not succeed.
  ASSERT_EQ(row(1).Guest_Open, 1);
  ASSERT_EQ(row(1).Guest_Get, 0);
  ASSERT_EQ(row(0).Guest_Open, 1);
  ASSERT_EQ(row(0).Guest_Get, 0);
  ASSERT_TRUE(GetDictionary_Guest(*world, kind));
  EXPECT_FALSE(GetDictionary_Guest(*world, kind));  // collected already
  // The popup points at the table's own row, not at a copy.
  EXPECT_EQ(info<UI_DictionaryInfo_Guest>().guest_data, &row(1));
  EXPECT_EQ(info<UI_DictionaryInfo_Guest>().Guest_Name->text(), text(row(1).Guest_Name));
  EXPECT_TRUE(ui.Dictionary_Notice);
  engine::popups(*world).hide_all();
  auto& book = open_book();
  EXPECT_TRUE(on(guest(book, 1).Dictionary_Notice));
  book.Dictionary_Hide();
  // The red dot goes out with the hide call itself, before any further frame runs.
  EXPECT_FALSE(ui.Dictionary_Notice);
  run(0.05);
  settle();
  EXPECT_EQ(saved("JsonData_13_Guest")[1]["Guest_Notice"], 1);
  auto& again = open_book();
  EXPECT_FALSE(on(guest(again, 1).Dictionary_Notice));
  again.Dictionary_Hide();
  run(0.05);
  EXPECT_FALSE(ui.Dictionary_Notice);
  ASSERT_TRUE(GetDictionary_Guest(*world, row(0).index));  // the next collection sets it again
  EXPECT_TRUE(ui.Dictionary_Notice);
}

}  // namespace
}  // namespace pawspa::testing
