/*
 * Places a coloured plate for one rival and rewrites its text on every update. OnCreate finds the
 * track view above it in the scene, and Update goes through that view to reach the car and its
 * driver. Which lines appear depends on a bit mask that the rival manager holds, so one setting
 * governs all the labels.
 */
#include "race/rivals/EnemyDebugInfo.h"

#include "core/roots/GxApplication.h"
#include "engine/base/Enum.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "progression/tuning/CarData.h"
#include "progression/tuning/EnemyDriverData.h"
#include "race/rivals/EnemyCar.h"
#include "race/rivals/EnemyCarManager.h"
#include "race/rivals/EnemyDriver.h"
#include "race/views/EnemyCarTrackView.h"

namespace velmora {

namespace {

constexpr float kPlateOpacity = 0.65f;
constexpr int kLabelsInRow = 7;
const engine::Vec2 kLabelSpacing{264.0f, -136.0f};

}  // namespace

void EnemyDebugInfo::OnCreate() {
    m_view = GetObject().GetInParents<EnemyCarTrackView>();
    if (!m_view) {
        engine::LogError("EnemyDebugInfo must be placed within an EnemyCarTrackView");
        // The label removes itself here, and the return has to follow because everything below
        // reads m_view.
        engine::DestroyNow(GetObject());
        return;
    }
    const CarData& data = m_view->GetEnemyCar()->PropertyManager().BaseCarData();
    engine::Image& plate = *GetObject().GetInChildren<engine::Image>();
    plate.SetColor(data.GroupColor.WithAlpha(kPlateOpacity));
    const int slot = m_view->GetEnemyCar()->DebugId();
    // The remainder gives the column and integer division the row: slot 9 lands in column 2 of row
    // 1, at (528, -136).
    plate.GetObject().SetLocalPosition({kLabelSpacing * engine::Vec2(slot % kLabelsInRow, slot / kLabelsInRow), 0.0f});
}

void EnemyDebugInfo::Update() {
    const EnemyCar& car = *m_view->GetEnemyCar();
    const CarData& data = car.PropertyManager().BaseCarData();
    std::string text =
        fmt::format("<b><i>{}:{}</i></b>", data.GroupName.empty() ? "UnnamedGroup" : data.GroupName, data.CarId);
    // The value is worked out before the bit is tested, so m_view->Driver() is read even when
    // DriverState is switched off. The manager's default mask, 1 + 2 + 8 + 16 = 27, shows four of
    // the eight lines.
    const auto addLine = [&](DebugAttribute p_attribute, std::string_view p_name, const auto& p_value) {
        if ((GxApplication::Instance()->EnemyCars()->DebugAttributes() & p_attribute) != 0) {
            text += fmt::format("\n<b>{}:</b> {}", p_name, p_value);
        }
    };
    addLine(CurrentSpeed, "CurrentSpeed", car.CurrentSpeedKPH());
    addLine(MaxSpeed, "MaxSpeed", car.MaxSpeedKPH());
    addLine(NormalizedSpeed, "NormalizedSpeed", car.NormalizedSpeed());
    addLine(HoverFactor, "HoverFactor", car.DriverData().FactorWhenHovering);
    addLine(DriverState, "DriverState", engine::EnumName(m_view->Driver()->CurrentState()));
    addLine(IsTurning, "IsTurning", car.IsTurning());
    addLine(CurrentOffset, "CurrentOffset", car.LateralOffset());
    addLine(DesiredOffset, "DesiredOffset", car.DesiredOffset());
    GetObject().GetInChildren<engine::Text>()->SetText(text);
}

}  // namespace velmora
