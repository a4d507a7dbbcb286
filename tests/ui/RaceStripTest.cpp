/*
 * Checks two results that a RaceStrip derives from its shape: how far the row is shifted to keep
 * the selected button in view, and how much spare room a screen's aspect ratio leaves. Both tests
 * walk a table of cases over the same three shapes. The shift is asked for a button and a count,
 * while the spare room depends on a global aspect ratio that the second test sets before it builds
 * a strip and puts back at the end.
 */
#include <gtest/gtest.h>

#include "campaigns/addons/AddOnTrackSelection.h"
#include "campaigns/driver/screens/DriverRaceStrip.h"
#include "menus/main_menu/CampaignSelectionView.h"
#include "progression/StaticData.h"
#include "ui/widgets/RaceStrip.h"

namespace velmora {
namespace {

struct StripCase {
    // Names the case in a failure message; the strip itself is not given it.
    const char* screen;
    RaceStrip::Shape shape;
    int viewWidthInButtons;  // 0 keeps the shape's own
    // The index starts at 0, so button 8 of 9 is the last one.
    int button, buttons;
    // How many whole buttons have moved out of view before the first visible one.
    int firstInView;
};

// The positions that each screen's strip has always taken.
TEST(RaceStripTest, TheSelectionStaysInViewWithoutTheRowLeavingItsEnds) {
    for (const StripCase& c : {
             // The view starts to move after button 4: button 5 shifts the row by 1 and button 7
             // by 3. Button 8 would ask for 4 by the same rule, but the row ends there, so it
             // stays at 3.
             StripCase{"chapter", kDriverRaceStrip, 0, 0, 9, 0},
             StripCase{"chapter", kDriverRaceStrip, 0, 3, 9, 0},
             StripCase{"chapter", kDriverRaceStrip, 0, 4, 9, 0},
             StripCase{"chapter", kDriverRaceStrip, 0, 5, 9, 1},
             StripCase{"chapter", kDriverRaceStrip, 0, 7, 9, 3},
             StripCase{"chapter", kDriverRaceStrip, 0, 8, 9, 3},
             StripCase{"chapter", kDriverRaceStrip, 0, 4, 5, 0},
             StripCase{"chapter", kDriverRaceStrip, 0, 4, 6, 0},
             // A wider view scrolls later, and never leaves room after the last button.
             StripCase{"wide chapter", kDriverRaceStrip, 11, 9, 14, 0},
             StripCase{"wide chapter", kDriverRaceStrip, 11, 10, 14, 1},
             StripCase{"wide chapter", kDriverRaceStrip, 11, 13, 14, 3},
             StripCase{"wide chapter", kDriverRaceStrip, 11, 13, 8, 0},
             StripCase{"cup", kOneCarRaceStrip, 0, 0, 6, 0},
             StripCase{"cup", kOneCarRaceStrip, 0, 1, 6, 0},
             StripCase{"cup", kOneCarRaceStrip, 0, 2, 6, 1},
             StripCase{"cup", kOneCarRaceStrip, 0, 4, 6, 3},
             StripCase{"cup", kOneCarRaceStrip, 0, 5, 6, 3},
             StripCase{"cup", kOneCarRaceStrip, 0, 1, 2, 0},
             StripCase{"chooser", kCampaignStrip, 0, 0, 5, 0},
             StripCase{"chooser", kCampaignStrip, 0, 1, 5, 0},
             StripCase{"chooser", kCampaignStrip, 0, 2, 5, 1},
             StripCase{"chooser", kCampaignStrip, 0, 4, 5, 1},
             StripCase{"chooser", kCampaignStrip, 0, 2, 3, 0},
         }) {
        RaceStrip strip(c.shape);
        if (c.viewWidthInButtons > 0) {
            // The extra unit keeps the width just above a whole number of buttons, so that
            // rounding in the product cannot cost the last one.
            strip.FitButtonsIn(static_cast<float>(c.viewWidthInButtons) * c.shape.ButtonSize + 1.0f);
        }
        // The row moves towards negative values. For a first button of 0 the expected value is a
        // negative zero, which compares equal to 0.
        EXPECT_EQ(strip.Offset(c.button, c.buttons), -c.shape.ButtonSize * static_cast<float>(c.firstInView))
            << c.screen << ": button " << c.button << " of " << c.buttons;
    }
}

struct RoomCase {
    const char* screen;
    RaceStrip::Shape shape;
    float aspect;
    // Both bounds are included, so 1 to 1 asks for exactly one button.
    float spareFrom, spareTo;  // buttons
};

// At 16:9 every strip keeps one button's worth of room; narrower screens get less, wider ones more, each at its
// own rate.
TEST(RaceStripTest, TheSpareRoomFollowsTheScreensShape) {
    // The ratio is shared by the whole program. The checks in the loop are EXPECT ones, which do
    // not leave the test early, so a failed case still gets to the line that restores it.
    const float previous = StaticData::CameraAspectRatio;
    for (const RoomCase& c : {
             // Going from 16:9 to 4:3 costs the chapter strip about 0.68 of a button but the
             // chooser only about 0.53.
             RoomCase{"chapter", kDriverRaceStrip, 16.0f / 9.0f, 1.0f, 1.0f},
             RoomCase{"chapter", kDriverRaceStrip, 4.0f / 3.0f, 0.31f, 0.33f},
             RoomCase{"chapter", kDriverRaceStrip, 21.0f / 9.0f, 2.96f, 2.97f},
             RoomCase{"cup", kOneCarRaceStrip, 16.0f / 9.0f, 1.0f, 1.0f},
             RoomCase{"cup", kOneCarRaceStrip, 4.0f / 3.0f, 0.39f, 0.40f},
             RoomCase{"cup", kOneCarRaceStrip, 21.0f / 9.0f, 2.38f, 2.39f},
             RoomCase{"chooser", kCampaignStrip, 16.0f / 9.0f, 1.0f, 1.0f},
             RoomCase{"chooser", kCampaignStrip, 4.0f / 3.0f, 0.47f, 0.48f},
             RoomCase{"chooser", kCampaignStrip, 21.0f / 9.0f, 2.02f, 2.03f},
         }) {
        // Set before the strip is built, so it applies whether the ratio is read by the
        // constructor or by SpareRoom.
        StaticData::CameraAspectRatio = c.aspect;
        const RaceStrip strip(c.shape);
        EXPECT_GE(strip.SpareRoom(), c.spareFrom) << c.screen << " at " << c.aspect;
        EXPECT_LE(strip.SpareRoom(), c.spareTo) << c.screen << " at " << c.aspect;
    }
    StaticData::CameraAspectRatio = previous;
}

}  // namespace
}  // namespace velmora
