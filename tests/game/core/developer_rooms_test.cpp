// Room 3 exists only in the developer flavour: without the developer tools there is no such room.
#include "game/core/rooms_fixture.h"

#include "game/core/developer_tools.h"

namespace pawspa::testing {
namespace {

TEST_F(DeveloperRooms, WithoutTheDeveloperToolsThereIsNoRoom3) {
  play();
  EXPECT_EQ(developer_tools(*world), nullptr);
  EXPECT_EQ(world->find_object("Rooms/Room_Waterpark"), nullptr);
  EXPECT_FALSE(screen().Cheat_Pool);
  EXPECT_EQ(swipe_past_the_salon(), 2);
}

}  // namespace
}  // namespace pawspa::testing
