/*
 * Waits for the settle time, saves a screenshot under a free name, hands it to the share sheet
 * with the location text, and then fires the shared action.
 */
#include "menus/race_ui/results/ShareFrame.h"

#include "engine/canvas/Text.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Schema.h"
#include "services/platform/SharingManager.h"

namespace velmora {
namespace {

/// An older picture under the same name would be taken for the new one.
std::string UnusedPictureName() {
    // Numbers are tried from 1, so with postcard_1.png and postcard_2.png present the result is
    // postcard_3.png. A failed lookup counts as a free name, because the error overload returns
    // false instead of throwing.
    for (int number = 1;; ++number) {
        std::string name = fmt::format("postcard_{}.png", number);
        if (std::error_code error; !std::filesystem::exists(engine::Platform::DataFolder() / name, error)) {
            return name;
        }
    }
}

}  // namespace

void ShareFrame::Describe(engine::Schema<ShareFrame>& p_schema) {
    p_schema.Field("location", &ShareFrame::m_location).Required();
    p_schema.Field("settle_seconds", &ShareFrame::m_settleSeconds);
    p_schema.Field("on_shared", &ShareFrame::m_onShared);
}

engine::Routine ShareFrame::Share() {
    co_await engine::Seconds(m_settleSeconds);
    const std::filesystem::path picture = SharingManager::ShareSheet::AttachScreenShot(UnusedPictureName());
    const std::string location = m_location->GetText();
    co_await SharingManager::ShareSheet::ShareImage(picture, "Velmora", location);
    m_onShared.Invoke();
}

}  // namespace velmora
