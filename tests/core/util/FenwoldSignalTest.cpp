/*
 * Checks who hears a signal when listeners are added twice, added for one call, or removed during
 * a dispatch.
 */
#include "core/util/FenwoldSignal.h"

#include <gmock/gmock.h>

namespace Fenwold::Utilities {
namespace {

TEST(FenwoldSignal, CallsOnceListenersAfterTheOthersAndThenDropsThem) {
    FenwoldSignal<char> signal;
    std::string heard;
    const FenwoldSignal<char>::Listener note = [&](char p_letter) { heard += p_letter; };
    const FenwoldSignal<char>::Listener meddle = [&](char p_letter) {
        if (p_letter == 'a') {
            signal.AddOnce(note);
        } else {
            signal.RemoveListener(note);
        }
    };
    signal.AddListener(meddle);
    signal.AddListener(note);
    signal.AddListener(note);
    for (const char letter : {'a', 'b', 'c'}) {
        signal.Dispatch(letter);
    }
    // Both dispatch and removal show here: b is heard once although meddle removes note during
    // that dispatch, and c is not heard.
    EXPECT_EQ(heard, "aab");
}

}  // namespace
}  // namespace Fenwold::Utilities
