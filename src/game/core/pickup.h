#pragma once
// The pick-ups that lie on the floor until the player collects them: apples, churu, wool and
// cushion honor (collected by a press or a sweep, in batches of one table, chair or cushion), and
// the special kinds (the emperor's apples and honor, the offline-sale apples), which a tap collects
// all of their kind at once and a sweep never touches.
//
// A pick-up is free (hidden in its pool), lying (shown, collider on, layer "Room_Main"), flying
// (a child of its HUD icon on layer "UI") and free again. `accepting` is set at every drop and
// cleared when the flight starts: taps, sweeps and the item manager's batch walks honour it, so a
// flying pick-up is never taken into a second batch and is credited exactly once. Only the
// pick-up numbered 0 of a batch credits it when it lands, and it credits the batch's running sum.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace pawspa {

class ItemManager;

enum class PickUpKind { Apple, Churu, Wool, Honor, AppleByEmperor, AppleOfflineSaleWig, HonorByEmperor };

class PickUp : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr double kFlySeconds = 0.6;

  int count = 0;           // number within the batch it was collected in, in pool order
  engine::Vec3 landing;    // where the last drop's hop comes to rest
  bool accepting = false;  // lying and collectable: set at every drop, cleared when its flight starts

  virtual PickUpKind kind() const = 0;
  // Its amount as a real number (honor is one; the others are whole numbers).
  virtual double amount() const = 0;
  bool flying() const { return flying_; }

  // Starts the flight of a batch collected by tap or sweep (landing: `Get_Complete`) or of a
  // collect-all (landing: `GetAll_Complete`).
  void GetItem();
  void GetAll_Item();
  void Get_Complete();
  void GetAll_Complete();

  // The drop puts it back into play: collectable, collider on, any earlier motion stopped.
  void Accept();
  // The hop that the drop plays (stopped when the flight starts).
  void Set_Hop(engine::Tween hop) { motion_ = std::move(hop); }

 protected:
  // What a tap (or a sweep) asks of the item manager.
  virtual void Collect(ItemManager& items) = 0;
  // The landing credit of the pick-up numbered 0.
  virtual void Credit(ItemManager& items, bool collect_all) = 0;
  // Run after a tap-or-sweep flight has started (the first-service tutorial step).
  virtual void After_GetItem() {}
  // Whether a press answers (true), or only a press released over it (false).
  virtual bool Answers_Press() const { return true; }

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_click(const engine::PointerEvent&) override;
  void Tap();
  void Set_Collider(bool on);
  bool Popup_Visible() const;

 private:
  void Fly(bool collect_all);
  void Land(bool collect_all);
  bool flying_ = false;
  // The hop or the flight now running: stopped through its handle, not by a search of every
  // running tween, so a batch of 200 stays cheap.
  engine::Tween motion_;
};

// The ordinary kinds' shared surface.
class OrdinaryPickUp : public PickUp {
 public:
  int id = 0;         // group key: the table, chair or cushion (-1 the sales stand)
  int Table_Num = 0;  // slot of the running sum

  int GetId() const { return id; }
  int GetTableNum() const { return Table_Num; }
  // Called by the sweep: ignored while a popup is visible; the collider goes off first, so a
  // finger resting on it collects it once.
  void Get_Swipe();

 protected:
  // The start of every kind's SetItemData: the group key and slot stored, the collider on.
  void Store_Item(int m_id, int m_tableNum);
};

class Data_Apple final : public OrdinaryPickUp {
 public:
  int value = 0;
  int image_num = 0;  // 0 plain, 1 boosted, 2 halved by litter
  std::vector<std::string> apple_sprite;
  std::string room;  // "Massage", "Hair_Cut" or "Salestand"

  void SetItemData(int m_id, int m_tableNum, int m_value);
  void SetSprite();
  int GetValue() const { return value; }
  PickUpKind kind() const override { return PickUpKind::Apple; }
  double amount() const override { return value; }

 protected:
  void Collect(ItemManager& items) override;
  void Credit(ItemManager& items, bool collect_all) override;
  void After_GetItem() override;
};

class Data_Churu final : public OrdinaryPickUp {
 public:
  int value = 0;
  std::string room;

  void SetItemData(int m_id, int m_tableNum, int m_value);
  int GetValue() const { return value; }
  PickUpKind kind() const override { return PickUpKind::Churu; }
  double amount() const override { return value; }

 protected:
  void Collect(ItemManager& items) override;
  void Credit(ItemManager& items, bool collect_all) override;
  void After_GetItem() override;
};

class Data_Wool final : public OrdinaryPickUp {
 public:
  int value = 0;
  std::string room;

  void SetItemData(int m_id, int m_tableNum, int m_value);
  int GetValue() const { return value; }
  PickUpKind kind() const override { return PickUpKind::Wool; }
  double amount() const override { return value; }

 protected:
  void Collect(ItemManager& items) override;
  void Credit(ItemManager& items, bool collect_all) override;
};

class Data_Honor final : public OrdinaryPickUp {
 public:
  double value = 0;

  void SetItemData(int m_id, int m_tableNum, double m_value);
  double GetValue() const { return value; }
  PickUpKind kind() const override { return PickUpKind::Honor; }
  double amount() const override { return value; }

 protected:
  void Collect(ItemManager& items) override;
  void Credit(ItemManager& items, bool collect_all) override;
};

class Data_Apple_ByEmperor final : public PickUp {
 public:
  int value = 0;
  int image_num = 0;
  std::vector<std::string> apple_sprite;
  // Taken into an apple collect-all: its landing then credits that batch's sum.
  bool in_apple_collect_all = false;

  void SetSprite();
  PickUpKind kind() const override { return PickUpKind::AppleByEmperor; }
  double amount() const override { return value; }

 protected:
  void Collect(ItemManager& items) override;
  void Credit(ItemManager& items, bool collect_all) override;
  bool Answers_Press() const override { return false; }
};

class Data_Apple_OfflineSaleWig final : public PickUp {
 public:
  int image_num = 0;
  std::vector<std::string> apple_sprite;
  int value = 0;

  void SetSprite();
  PickUpKind kind() const override { return PickUpKind::AppleOfflineSaleWig; }
  double amount() const override { return value; }

 protected:
  void Collect(ItemManager& items) override;
  void Credit(ItemManager& items, bool collect_all) override;
};

class Data_Honor_ByEmperor final : public PickUp {
 public:
  double value = 0;

  PickUpKind kind() const override { return PickUpKind::HonorByEmperor; }
  double amount() const override { return value; }

 protected:
  void Collect(ItemManager& items) override;
  void Credit(ItemManager& items, bool collect_all) override;
  bool Answers_Press() const override { return false; }
};

}  // namespace pawspa
