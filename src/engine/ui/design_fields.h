#pragma once
// Binders that name each field once. A window's members carry the names of its design's fields,
// so a binder is a list of those names:
//
//   ENGINE_FIELDS(r, c, id, Btn_Close);           r.field("id", c.id); r.field("Btn_Close", c.Btn_Close);
//   ENGINE_OPTIONAL_FIELDS(r, c, icon, Selected);  the same with required = false
//
// FieldReader::field reads each one the way its member's type asks (references by path, plain
// values as values), in the order listed, so a list binds exactly what the same calls written out
// would. Up to 256 names a list.
#include "engine/ui/design.h"

#define ENGINE_FIELDS(reader, component, ...) \
  ENGINE_FIELDS_EXPAND_(ENGINE_FIELDS_EACH_(reader, component, true, __VA_ARGS__))
#define ENGINE_OPTIONAL_FIELDS(reader, component, ...) \
  ENGINE_FIELDS_EXPAND_(ENGINE_FIELDS_EACH_(reader, component, false, __VA_ARGS__))

// One call a name, then the rest of the list on the next rescan (each EXPAND level rescans its
// text four times: 4^4 rescans in all).
#define ENGINE_FIELDS_EACH_(reader, component, required, name, ...) \
  (reader).field(#name, (component).name, required);                \
  __VA_OPT__(ENGINE_FIELDS_AGAIN_ ENGINE_FIELDS_PARENS_(reader, component, required, __VA_ARGS__))
#define ENGINE_FIELDS_AGAIN_() ENGINE_FIELDS_EACH_
#define ENGINE_FIELDS_PARENS_ ()
#define ENGINE_FIELDS_EXPAND_(...) \
  ENGINE_FIELDS_EXPAND4_(ENGINE_FIELDS_EXPAND4_(ENGINE_FIELDS_EXPAND4_(ENGINE_FIELDS_EXPAND4_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND4_(...) \
  ENGINE_FIELDS_EXPAND3_(ENGINE_FIELDS_EXPAND3_(ENGINE_FIELDS_EXPAND3_(ENGINE_FIELDS_EXPAND3_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND3_(...) \
  ENGINE_FIELDS_EXPAND2_(ENGINE_FIELDS_EXPAND2_(ENGINE_FIELDS_EXPAND2_(ENGINE_FIELDS_EXPAND2_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND2_(...) \
  ENGINE_FIELDS_EXPAND1_(ENGINE_FIELDS_EXPAND1_(ENGINE_FIELDS_EXPAND1_(ENGINE_FIELDS_EXPAND1_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND1_(...) __VA_ARGS__
