/*
 * Checks the small tools that the rest of the engine builds on: handles and events, text and enum
 * conversion, rotations, curves and random numbers. The cases dwell on the edges, such as a
 * listener that dies during a dispatch, a value exactly between two roundings, or a time outside a
 * curve. Listener serves the event test by writing its name into a shared list, so the list's
 * order is the order of the calls.
 */
#include <gmock/gmock.h>

#include "engine/assets/Node.h"
#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Listener : Tracked {
    // The list is held by reference and has to outlive the listener.
    explicit Listener(std::vector<std::string>& p_heard, std::string p_name)
        : heard(p_heard), name(std::move(p_name)) {}
    void Hear() { heard.push_back(name); }

    std::vector<std::string>& heard;
    std::string name;
};

TEST(Handle, StaysEmptyWhenItsSlotIsReused) {
    auto first = std::make_unique<Tracked>();
    const Handle<Tracked> stale = first.get();
    first.reset();
    const Tracked second;

    // If the slot were not reused, the checks below would pass without proving anything.
    ASSERT_EQ(second.GetLifetime().slot, stale.GetLifetime().slot);
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale, nullptr);
    EXPECT_THROW(*stale, EmptyHandleError);
}

TEST(Event, ListenersMayChangeDuringADispatch) {
    std::vector<std::string> heard;
    Listener removed(heard, "removed");
    Listener kept(heard, "kept");
    Listener added(heard, "added");
    auto dying = std::make_unique<Listener>(heard, "dying");
    Tracked meddler;
    Event<> event;
    // Added first, so it runs before the others and changes the list ahead of them. Its own
    // removal comes first inside it, so the function must stay alive until it returns. The added
    // listener has to wait for the next Raise.
    event.Add(&meddler, [&] {
        event.RemoveAll(meddler);
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        dying.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(dying.get(), &Listener::Hear);
    event.Add(&kept, &Listener::Hear);

    event.Raise();
    EXPECT_THAT(heard, ElementsAre("kept"));
    event.Raise();
    EXPECT_THAT(heard, ElementsAre("kept", "kept", "added"));
}

TEST(Event, MayBeRaisedAgainAndDestroyedByItsOwnListener) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> depths;
    // Depths 0 and 1 raise again before the second listener is reached, and depth 2 destroys the
    // event. The dispatches still under way then finish from the inside out, which gives 2, 1, 0.
    event->Add([&](int p_depth) { p_depth < 2 ? event->Raise(p_depth + 1) : event.reset(); });
    event->Add([&](int p_depth) { depths.push_back(p_depth); });
    event->Raise(0);
    EXPECT_THAT(depths, ElementsAre(2, 1, 0));
}

TEST(Format, FillsPatternsWithoutALocale) {
    // Halves round away from zero, and a result of zero loses its minus. 2.675f is stored slightly
    // below 2.675, yet gives 2.68, so rounding goes by the decimal digits. A placeholder without
    // an argument and an unclosed brace stay as written.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{0:00}'{1:00}", 3, 125), "03'125"},
        {Format("{0:0} {1:0} {2:0}", 0.5f, -2.5, -0.2f), "1 -3 0"},
        {Format("{0:0.00} {1:F1}", 2.675f, 9.96), "2.68 10.0"},
        {Format("{0:0.##} {1:0.0#}", 1.5f, 2), "1.5 2.0"},
        {Format("{0:N0} {1:D3}", 1234567, 7), "1,234,567 007"},
        {Format("{1}{0} {{x}} {2} {", "a", 0.25f), "0.25a {x} {2} {"},
    };
    for (const auto& [made, expected] : cases) {
        EXPECT_EQ(made, expected);
    }
}

TEST(Strings, UpperCasingKnowsUnicode) {
    // One letter may become two, as ß does, and a byte that is not valid UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(ToUpper("niterói straße 東京 \xff"), "NITERÓI STRASSE 東京 \uFFFD");
}

// A negative value and a gap, so names cannot be found by counting up from zero.
enum class Sky { Unknown = -1, ClearDay, Night2 = 40 };

TEST(Enum, NamesAreFoundInEitherSpelling) {
    EXPECT_EQ(EnumName(Sky::Night2), "Night2");
    EXPECT_EQ(EnumName(static_cast<Sky>(7)), "");
    EXPECT_EQ(ParseEnum<Sky>("clear_day"), Sky::ClearDay);
    EXPECT_EQ(ParseEnum<Sky>("unknown"), Sky::Unknown);
    EXPECT_EQ(ParseEnum<Sky>(""), std::nullopt);
}

TEST(Math, EulerAnglesApplyZThenXThenYAndReadBackPositive) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right; this depends
    // on the order.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-10, -20, 30})), Vec3(350, 340, 30)), 1e-3f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({-1, 0, 1})), Vec3(0, 315, 0)), 1e-3f);
}

TEST(Curve, JoinsPlainKeysWithLinesAndHoldsItsEnds) {
    const Curve curve = Curve::FromNode(Node::Parse("[[0, 0], [2, 4], [3, 0, 0], [4, 1, 0]]", "curve"));
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    // Keys with a third number, their slope, are joined by a smooth curve: a quarter of the way
    // from 0 to 1 it is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(3.25f), 0.15625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 1.0f);
}

TEST(Random, ReachesEveryWholeNumberOfARangeButItsEnd) {
    Random random(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(random.Range(-2, 2));
    }
    // The set is sorted, hence the ascending order; the fixed seed makes the draws repeatable.
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 0, 1));
}

}  // namespace
}  // namespace engine
