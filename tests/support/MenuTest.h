#pragma once

#include <string>
#include <string_view>

#include "support/GameTest.h"

namespace velmora {

/// The whole game, for tests of screens.
class MenuTest : public GameTest {
protected:
    /// From the title, with whatever the test has put into the profile since `Launch`.
    void OpenMainMenu();
    /// Presses keys, given by their names with spaces between, at a pace that the menus follow.
    void Press(std::string_view p_keys);

    /// The name of the object that has the focus, or empty.
    static std::string Focus();
    static bool Shows(std::string_view p_text);
    static engine::Object& Find(std::string_view p_path);
};

}  // namespace velmora
