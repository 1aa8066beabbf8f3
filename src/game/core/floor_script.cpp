/*
 * Drives the floor from a script: it drops pick-ups, drags the pointer, collects items and adds or
 * cleans litter, and dumps the outcome. A drop goes from words to a DropSource, from there to a
 * place in the scene, and then to Drop_Item. The drag command runs frames itself, while the others
 * act at once and leave the frames to the script. Commands return an empty string when accepted
 * and an error text when refused. The dump numbers the shown piles in the same order as the litter
 * command, so its output can be used to pick one.
 */
#include "game/core/floor_script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "game/core/boot_layer.h"
#include "game/core/core_hooks.h"
#include "game/core/data_trash.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/pickup.h"
#include "game/core/pickup_drop.h"

namespace pawspa {

namespace {

using nlohmann::ordered_json;
// One simulated frame in seconds; the drag command both advances the world by it and derives its
// number of steps from it.
constexpr double kFrame = 1.0 / 60.0;

std::optional<double> number(const std::string& t) {
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text has to be used up, so "1.5x" is refused. "inf" and "nan" do parse, which is why
  // finiteness is tested as well; a leading "+" is not accepted by from_chars.
  if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> whole(const std::string& t) {
  int v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // "3.0" is refused because parsing stops at the point, and a number too large for an int is
  // refused through the error code.
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

// A room's seat with that id, as the rooms register their seats.
engine::GameObject* seat_with_id(engine::World& w, std::string_view room, int id) {
  const auto& seat = core_hooks(w).seat;
  // With no seat hook set the answer is null, the same as for an id that no seat has.
  return seat ? seat(w, room, id) : nullptr;
}

engine::GameObject* place(engine::World& w, const std::string& path) { return w.find_object("MainScene/" + path); }

// The scene place of a source: where the pick-up starts and what it lands by.
std::string place_of(engine::World& w, DropSource s, int id, DropPlace& out) {
  // Returns an empty string and fills out on success; on an error out is left untouched. Most
  // sources use one object both as the start and as the anchor.
  engine::GameObject* start = nullptr;
  engine::GameObject* anchor = nullptr;
  switch (s) {
    case DropSource::Massage_Apple:
    case DropSource::Massage_Churu:
      start = anchor = seat_with_id(w, "Massage", id);
      if (!start) return "no massage table has id " + std::to_string(id);
      break;
    case DropSource::Hair_Apple:
    case DropSource::Hair_Churu:
    case DropSource::Hair_Wool:
      start = anchor = seat_with_id(w, "Hair_Cut", id);
      if (!start) return "no hair chair has id " + std::to_string(id);
      break;
    case DropSource::Salestand_Apple: start = anchor = place(w, "HairRoom/Hairshop_Open/SaleStand"); break;
    // Ids count from 0 but the cushion names from 1: id 2 finds Cushion_03.
    case DropSource::Rest_Honor: start = anchor = place(w, "RestRoom/Cushion_0" + std::to_string(id + 1)); break;
    // The emperor's spot, like the sale stand, is a single place, so the id plays no part in
    // finding it.
    case DropSource::Emperor_Apple:
    case DropSource::Emperor_Honor: start = anchor = place(w, "MassageRoom/Emperor_Spot"); break;
    // The one source whose start and anchor differ: the pick-up starts at the stand and lands by
    // the Offline_Drop object under it.
    case DropSource::OfflineSale_Apple:
      start = place(w, "HairRoom/Hairshop_Open/SaleStand");
      anchor = place(w, "HairRoom/Hairshop_Open/SaleStand/Offline_Drop");
      break;
  }
  // Catches the looked-up paths that are not in the scene, such as a cushion id beyond the last
  // cushion; the seats were already checked in their own cases.
  if (!start || !anchor) return "the scene has no place for this source";
  out = {start->position(), anchor->position()};
  return {};
}

// The room matters only for apples and churu, which come from several places; the other kinds have
// one source each and ignore it. A pair without a source, such as churu at the Salestand, gives
// nullopt.
std::optional<DropSource> source_of(const std::string& kind, const std::string& room) {
  const bool hair = room == "Hair_Cut";
  if (kind == "apple") {
    if (room == "Massage") return DropSource::Massage_Apple;
    if (hair) return DropSource::Hair_Apple;
    if (room == "Salestand") return DropSource::Salestand_Apple;
    return std::nullopt;
  }
  if (kind == "churu") {
    if (room == "Massage") return DropSource::Massage_Churu;
    if (hair) return DropSource::Hair_Churu;
    return std::nullopt;
  }
  if (kind == "wool") return DropSource::Hair_Wool;
  if (kind == "honor") return DropSource::Rest_Honor;
  if (kind == "emperor_apple") return DropSource::Emperor_Apple;
  if (kind == "emperor_honor") return DropSource::Emperor_Honor;
  if (kind == "offline_apple") return DropSource::OfflineSale_Apple;
  return std::nullopt;
}

// Example: "drop apple 1 0 25 0 Hair_Cut" becomes Hair_Apple at the chair with id 1, slot 0, value
// 25, plain look. All arguments are parsed first and then checked in turn, so nothing is dropped
// when one of them is wrong.
std::string cmd_drop(engine::World& w, const engine::ScriptLine& l) {
  const std::string& kind = l.args[0];
  const auto id = whole(l.args[1]);
  const auto slot = whole(l.args[2]);
  const auto value = number(l.args[3]);
  const auto look = l.args.size() > 4 ? whole(l.args[4]) : std::optional<int>(0);
  // ROOM is the sixth argument, so a line that names it must give LOOK as well. Without it wool
  // defaults to the hair room and all else to the massage room.
  const std::string room = l.args.size() > 5 ? l.args[5] : kind == "wool" ? "Hair_Cut" : "Massage";
  if (!id || !slot) return "drop wants whole numbers for ID and SLOT";
  if (!value) return "'" + l.args[3] + "' is not a number";
  if (!look || *look < 0 || *look > 2) return "LOOK is 0 plain, 1 boosted or 2 littered";
  const auto source = source_of(kind, room);
  if (!source) return "drop wants apple, churu, wool, honor, emperor_apple, emperor_honor or offline_apple (ROOM Massage, Hair_Cut or Salestand)";
  DropPlace at;
  if (std::string e = place_of(w, *source, *id, at); !e.empty()) return e;
  // A drop that Drop_Item turns down is only logged: the command still counts as accepted and the
  // script runs on.
  if (!Drop_Item(w, *source, at, {*id, *slot, *value, *look})) w.log().info("drop: nothing dropped (see the log)");
  return {};
}

std::string cmd_drag(engine::World& w, const engine::ScriptLine& l) {
  std::optional<double> a[5];
  // The registration demands exactly five arguments, so this loop can index them without a size
  // check.
  for (int i = 0; i < 5; ++i)
    if (!(a[i] = number(l.args[static_cast<std::size_t>(i)]))) return "drag wants X1 Y1 X2 Y2 SECONDS as numbers";
  if (*a[4] < 0 || *a[4] > 600) return "SECONDS lies between 0 and 600";
  const engine::Vec2 from{*a[0], *a[1]}, to{*a[2], *a[3]};
  auto& in = engine::input(w);
  in.pointer_down(from);
  // The press gets a frame of its own before the first move, so the game sees it at the starting
  // point.
  w.frame(kFrame);
  // 0.5 seconds gives 30 steps, and the frames for press and release make 32 in all. For 0 seconds
  // the count would be 0, so it is raised to 1: the pointer then jumps to the end in one move and
  // the division below stays valid.
  const int steps = std::max(1, static_cast<int>(std::lround(*a[4] / kFrame)));
  for (int i = 1; i <= steps; ++i) {
    // Runs from 1/steps up to exactly 1, so the last move lands on the end point where the pointer
    // is then released.
    const double t = double(i) / steps;
    in.pointer_move(from + (to - from) * t);
    w.frame(kFrame);
  }
  in.pointer_up(to);
  // One more frame lets the game handle the release before the next script line runs.
  w.frame(kFrame);
  return {};
}

std::string cmd_collect_all(engine::World& w, const engine::ScriptLine& l) {
  auto* items = ItemManager::instance(w);
  if (!items) return "no item manager in this scene";
  if (l.args[0] == "apple") items->GetAll_Apple();
  else if (l.args[0] == "wool") items->GetAll_Wool();
  else if (l.args[0] == "churu") items->GetAll_Churu();
  else return "collect_all wants apple, wool or churu";
  return {};
}

// Lists the piles in pool order, leaving out hidden ones. A pile's number is its place in this
// list, so it holds only until the set of shown piles changes.
std::vector<Data_Trash*> shown_piles(engine::World& w) {
  std::vector<Data_Trash*> out;
  if (auto* pool = Pooling_Item::instance(w))
    for (auto* o : pool->List_Item_Trash)
      if (o->active_in_hierarchy())
        if (auto* t = o->get_component<Data_Trash>()) out.push_back(t);
  return out;
}

std::string cmd_litter(engine::World& w, const engine::ScriptLine& l) {
  auto* items = ItemManager::instance(w);
  if (!items) return "no item manager in this scene";
  // Either word may come with one or two arguments under the registration, so the exact count is
  // checked here; "litter add 3" falls through to the usage message.
  if (l.args[0] == "add" && l.args.size() == 1) {
    items->Create_Trash_CurrentTime();
    return {};
  }
  if (l.args[0] == "clean" && l.args.size() == 2) {
    const auto n = whole(l.args[1]);
    const auto piles = shown_piles(w);
    // The number is checked against the piles shown at this moment: with three shown, 0 to 2 are
    // accepted.
    if (!n || *n < 0 || *n >= static_cast<int>(piles.size()))
      return "litter clean wants the number of a shown pile (0 to " + std::to_string(int(piles.size()) - 1) + ")";
    piles[static_cast<std::size_t>(*n)]->Clean_Trash();
    return {};
  }
  return "litter wants add or clean N";
}

// These are the same words the drop command takes as its kind, so a dumped kind can be used in a
// script again.
const char* kind_name(PickUpKind k) {
  switch (k) {
    case PickUpKind::Apple: return "apple";
    case PickUpKind::Churu: return "churu";
    case PickUpKind::Wool: return "wool";
    case PickUpKind::Honor: return "honor";
    case PickUpKind::AppleByEmperor: return "emperor_apple";
    case PickUpKind::AppleOfflineSaleWig: return "offline_apple";
    case PickUpKind::HonorByEmperor: return "emperor_honor";
  }
  return "?";
}

ordered_json pickup_entry(engine::World& w, const PickUp& p) {
  ordered_json e;
  e["kind"] = kind_name(p.kind());
  // Only ordinary pick-ups carry an id and a slot; for other kinds the keys are left out, not set
  // to null.
  if (auto* o = dynamic_cast<const OrdinaryPickUp*>(&p)) {
    e["id"] = o->id;
    e["slot"] = o->Table_Num;
  }
  // The room is a separate field on these three types and not part of the base, so each is tried
  // in turn; other kinds get no "room" key.
  if (auto* a = dynamic_cast<const Data_Apple*>(&p)) e["room"] = a->room;
  else if (auto* c = dynamic_cast<const Data_Churu*>(&p)) e["room"] = c->room;
  else if (auto* wl = dynamic_cast<const Data_Wool*>(&p)) e["room"] = wl->room;
  e["value"] = p.amount();
  auto* sprite = p.object().get_component<engine::SpriteRenderer>();
  e["sprite"] = sprite ? sprite->sprite : std::string();
  e["scale"] = p.object().transform().local_scale.x;
  // A pair of layer and order, or null without a sprite renderer.
  e["sorting"] = sprite ? ordered_json({sprite->sorting_layer, sprite->sorting_order}) : ordered_json(nullptr);
  e["flying"] = p.flying();
  e["count"] = p.count;
  e["screen"] = screen_of(w, p.object());
  return e;
}

// Needs the item manager, but treats the pool as optional: without it "pickups" is an empty array
// and the sums are still written.
ordered_json floor_section(engine::World& w) {
  ordered_json d;
  auto* items = ItemManager::instance(w);
  auto* pool = Pooling_Item::instance(w);
  d["present"] = items != nullptr;
  if (!items) return d;
  d["pickups"] = ordered_json::array();
  if (pool) {
    // Walks the pools through pointers to members, so the entries come out grouped by kind in this
    // fixed order. A new pick-up pool has to be added here to appear in the dump.
    for (auto list : {&Pooling_Item::List_Item_Apple, &Pooling_Item::List_Item_Churu, &Pooling_Item::List_Item_Wool,
                      &Pooling_Item::List_Item_Honor, &Pooling_Item::List_Item_AppleByEmperor,
                      &Pooling_Item::List_Item_AppleOfflineSaleWig, &Pooling_Item::List_Item_HonorByEmperor})
      for (auto* o : pool->*list)
        if (o->active_in_hierarchy())
          if (auto* p = o->get_component<PickUp>()) d["pickups"].push_back(pickup_entry(w, *p));
  }
  // These totals are the item manager's own fields and are not added up from the pick-ups listed
  // above, so the two can be checked against each other.
  ordered_json s;
  s["Massage_Apple_Value"] = items->Massage_Apple_Value;
  s["Hair_Cut_Apple_Value"] = items->Hair_Cut_Apple_Value;
  s["Salestand_Apple_Value"] = items->Salestand_Apple_Value;
  s["All_Apple_Value"] = items->All_Apple_Value;
  s["Emperor_Apple_Value"] = items->Emperor_Apple_Value;
  s["OfflineSaleWig_Apple_Value"] = items->OfflineSaleWig_Apple_Value;
  s["Rest_Honor_Value"] = items->Rest_Honor_Value;
  s["Emperor_Honor_Value"] = items->Emperor_Honor_Value;
  s["Hair_Wool_Value"] = items->Hair_Wool_Value;
  s["All_Wool_Value"] = items->All_Wool_Value;
  s["Massage_Churu_Value"] = items->Massage_Churu_Value;
  s["Hair_Churu_Value"] = items->Hair_Churu_Value;
  s["All_Churu_Value"] = items->All_Churu_Value;
  d["sums"] = s;
  d["UserData_Trash_Count"] = boot_layer(w).UserData().UserData_Trash_Count;
  d["Check_Trash"] = items->Check_Trash();
  d["piles"] = ordered_json::array();
  // Uses the list that the litter command uses: entry N here is the pile that "litter clean N"
  // cleans.
  for (auto* t : shown_piles(w)) {
    auto* sprite = t->object().get_component<engine::SpriteRenderer>();
    d["piles"].push_back({{"trash_type", t->trash_type},
                          {"sprite", sprite ? sprite->sprite : std::string()},
                          {"position", {t->object().position().x, t->object().position().y}},
                          {"screen", screen_of(w, t->object())}});
  }
  d["Trash_Time"] = items->Trash_Time;
  d["Trash_CreateTime"] = items->Trash_CreateTime;
  return d;
}

}  // namespace

nlohmann::ordered_json screen_of(engine::World& w, const engine::GameObject& o) {
  // Without a main camera there is no screen position and the result is JSON null. Otherwise the
  // object's x and y are projected and rounded to whole pixels, so (310.6, 95.2) becomes [311,
  // 95], in the same unit the drag command takes.
  const auto* cam = engine::Camera::main_camera(w);
  if (!cam) return nullptr;
  const auto p = cam->world_to_screen({o.position().x, o.position().y});
  return {std::lround(p.x), std::lround(p.y)};
}

void register_floor_script(engine::World& world) {
  world.dump_sections().add("floor", floor_section);
  // The two numbers on each command are its argument limits, on which the handlers rely: cmd_drop
  // reads four arguments unchecked and tests the size only for LOOK and ROOM. Lowering a minimum
  // means adding a check to its handler.
  auto& c = world.script_commands();
  c.add("drop",
        "drop apple|churu|wool|honor|emperor_apple|emperor_honor|offline_apple ID SLOT VALUE [LOOK 0|1|2] "
        "[ROOM Massage|Hair_Cut|Salestand] (at the source's place in the scene)",
        4, 6, cmd_drop);
  c.add("drag", "drag X1 Y1 X2 Y2 SECONDS (holds the pointer along the line, screen pixels)", 5, 5, cmd_drag);
  c.add("collect_all", "collect_all apple|wool|churu", 1, 1, cmd_collect_all);
  c.add("litter", "litter add | litter clean N (the N-th shown pile, from 0)", 1, 2, cmd_litter);
}

}  // namespace pawspa
