#pragma once
// A list of components kept in the order they joined it, for one frame pass.
//
// Each component remembers its slot in every list it is on, so joining and leaving are O(1): a
// leaving component leaves a null slot behind, which passes skip and compact() removes (at the
// end of a frame, outside every pass). Passes walk the list by index up to the size it had when
// they began, so a component that joins during a pass first runs in the next one.
//
// Most listed components sit on inactive objects (closed popups, pooled pieces), so a list also
// keeps the slots of its live ones (`live_slots()`), made again only when a component went live
// or stopped being live, joined, or the list was compacted since.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The lists the world keeps: every component (for pause, focus and quit), those still waiting
// for start(), and those whose type overrides fixed_update(), update() or late_update().
enum class ComponentListKind : std::uint8_t { all, start, fixed, update, late };
inline constexpr std::size_t kComponentListCount = 5;
inline constexpr std::uint32_t kNotListed = 0xffffffffu;

class ComponentList {
 public:
  explicit ComponentList(ComponentListKind kind) : kind_(kind) {}
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;

  void add(Component* c);
  void remove(Component* c);
  bool contains(const Component* c) const;
  // Drops the null slots left by removals; never call it during a pass over this list.
  void compact();

  std::size_t size() const { return items_.size(); }
  Component* operator[](std::size_t i) const { return items_[i]; }
  // Components on the list (null slots not counted).
  std::size_t live() const { return items_.size() - holes_; }
  ComponentListKind kind() const { return kind_; }
  // The slots, in order, of the components live when `live_changes` (the world's count of
  // changes of Component::live_) was last seen; null slots may be among them.
  const std::vector<std::uint32_t>& live_slots(std::uint64_t live_changes);
  // Joins and compactions so far: a pass that sees this move has a stale live_slots() view.
  std::uint64_t changes() const { return changes_; }

 private:
  static std::uint32_t& slot(Component* c, ComponentListKind kind);
  static std::uint32_t slot(const Component* c, ComponentListKind kind);

  ComponentListKind kind_;
  std::vector<Component*> items_;
  std::size_t holes_ = 0;
  std::uint64_t changes_ = 0;
  std::vector<std::uint32_t> live_slots_;
  std::uint64_t view_live_changes_ = ~std::uint64_t{0};
  std::uint64_t view_changes_ = ~std::uint64_t{0};
};

}  // namespace engine
