#pragma once
// UI_Popup_Rest_SpeechBox: the speech window ("UI-Popup_Rest_SpeechBox") of a resting staff
// member whose bubble was tapped: portrait, name and one of the three resting lines of the
// staff book, drawn anew at each opening. Opening it counts a read speech bubble. Closing it,
// by its close control or by the back key, has the cushion drop one honor pick-up, once.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/rooms/shared/room_picture.h"

namespace pawspa {

class Data_Rest_Cushion;
struct Data_Dictionary_Staff_Hair;
struct Data_Dictionary_Staff_Massage;
struct Data_Staff_Hair;
struct Data_Staff_Massage;

class UI_Popup_Rest_SpeechBox final : public engine::Singleton<UI_Popup_Rest_SpeechBox> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Rest_SpeechBox";
  static constexpr int kAchievementSpeech = 9;
  static constexpr int kDailySpeech = 6;
  static constexpr int kLines = 3;

  Data_Rest_Cushion* data_cushion = nullptr;
  int staff_type = 0;  // 0 massage, 1 hair
  engine::Image* Icon = nullptr;
  engine::Label* Name = nullptr;
  engine::Label* Content = nullptr;
  const Data_Staff_Massage* data_staff_massage = nullptr;
  std::vector<RoomPicture> massage_icon;  // portraits by look (the staff windows' own)
  const Data_Staff_Hair* data_staff_hair = nullptr;
  std::vector<RoomPicture> hair_icon;
  engine::Button* Btn_Close = nullptr;

  void Show_Speech();
  // Text keys of the staff books, by the shown staff member's look; "" outside the book.
  std::string Get_Massage_Name() const;
  std::string Get_Massage_Content();
  std::string Get_Hair_Name() const;
  std::string Get_Hair_Content();
  // The window's closing: the cushion drops its honor (only the first call of an opening).
  void Hide_Popup();

 protected:
  void on_awake() override;
  void on_destroy() override;

 private:
  const Data_Dictionary_Staff_Massage* massage_book() const;
  const Data_Dictionary_Staff_Hair* hair_book() const;
  int line_ = 0;  // the resting line drawn at this opening (0 to 2)
  bool dropped_ = false;
};

}  // namespace pawspa
