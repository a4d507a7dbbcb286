/*
 * Follows one roster, shared by its member type, through joins, leaves and a death, comparing the
 * order in which it lists its members after each stage.
 */
#include "engine/render/Roster.h"

#include <gmock/gmock.h>

#include <memory>

namespace engine {
namespace {

struct Member : Tracked {};

std::vector<Member*> Members() {
    std::vector<Member*> members;
    for (const Handle<Member>& member : Roster<Member>::Members()) {
        members.push_back(member.Get());
    }
    return members;
}

// Drawing goes by this order, so it must not depend on how the roster finds its members.
TEST(RosterTest, KeepsTheOrderOfJoiningThroughLeavesRejoinsAndDeaths) {
    Member first;
    Member second;
    Member third;
    auto fourth = std::make_unique<Member>();
    for (Member* member : {&first, &second, &third, fourth.get()}) {
        Roster<Member>::Join(*member);
    }
    Roster<Member>::Leave(second);
    EXPECT_THAT(Members(), testing::ElementsAre(&first, &third, fourth.get()));

    // Joining again while still listed moves a member to the end, so third comes first now.
    Roster<Member>::Join(first);
    Roster<Member>::Join(second);
    Roster<Member>::Leave(second);
    Roster<Member>::Join(second);
    EXPECT_THAT(Members(), testing::ElementsAre(&third, fourth.get(), &first, &second));

    // This one dies without leaving and must vanish from the list; leaving twice must change
    // nothing more.
    fourth.reset();
    Roster<Member>::Leave(third);
    Roster<Member>::Leave(third);
    EXPECT_THAT(Members(), testing::ElementsAre(&first, &second));
    Roster<Member>::Leave(first);
    Roster<Member>::Leave(second);
}

}  // namespace
}  // namespace engine
