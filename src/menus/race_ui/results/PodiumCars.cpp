#include "menus/race_ui/results/PodiumCars.h"

#include <fmt/format.h>

#include "core/roots/GxApplication.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/paint/CarColorDataList.h"
#include "race/GameManager.h"
#include "race/cars/BaseCar.h"
#include "race/cars/PlayerCar.h"
#include "race/views/ICarTrackView.h"
#include "race/views/TransformUtils.h"

namespace velmora {

void PodiumCars::Describe(engine::Schema<PodiumCars>& p_schema) {
    p_schema.Field("camera", &PodiumCars::m_camera).Required();
    p_schema.Field("picture", &PodiumCars::m_picture).Required();
    p_schema.Field("stands", &PodiumCars::m_stands).Required();
    p_schema.Field("names", &PodiumCars::m_names).Required();
}

void PodiumCars::OnEnable() {
    FitPictureToScreen();
    StandCars();
}

void PodiumCars::LateUpdate() {
    FitPictureToScreen();
}

/// One pixel of the picture for each of the screen's, whatever the window's size.
void PodiumCars::FitPictureToScreen() {
    const engine::Rect area = m_picture->Get<engine::Box>()->ScreenArea();
    const int width = std::max(engine::RoundToInt(area.width), 1);
    const int height = std::max(engine::RoundToInt(area.height), 1);
    if (!m_target || m_target->Width() != width || m_target->Height() != height) {
        m_target = std::make_shared<engine::RenderTarget>(width, height);
        m_target->SetName("Podium cars");
        m_camera->Target = m_target;
        m_picture->SetTexture(m_target);
    }
}

namespace {

/// The race's order, with the player at the place that the results announce.
std::vector<engine::Handle<BaseCar>> FinishingOrder(const GameManager& p_game) {
    std::vector<engine::Handle<BaseCar>> order;
    std::ranges::copy_if(p_game.AllCars(), std::back_inserter(order),
                         [](const engine::Handle<BaseCar>& p_car) { return p_car && !p_car->IsPlayer(); });
    if (BaseCar* const player = p_game.GetPlayerCar()) {
        const int place = std::clamp(p_game.PlayerPosition() - 1, 0, static_cast<int>(order.size()));
        order.insert(order.begin() + place, player);
    }
    return order;
}

/// The model of a car in the race that dresses itself for its driver, or none for the tour's cars.
engine::Handle<IPodiumCarModel> DressedModelOf(const BaseCar& p_car) {
    const engine::Handle<ICarTrackView> view = p_car.View();
    return view ? view->CarTransform().GetInChildren<IPodiumCarModel>() : nullptr;
}

/// A driver by the name that the rankings show, the player as the player, and a tour rival by its car.
std::string NameOnThePodium(const BaseCar& p_car, const IPodiumCarModel* p_dressed, const engine::Object& p_model) {
    if (std::optional<std::string> name = p_dressed ? p_dressed->PodiumName() : std::nullopt) {
        return std::move(*name);
    }
    return TextLocalization::Localize(p_car.IsPlayer() ? std::string("default_racer_name")
                                                       : fmt::format("{}_name", p_model.Name()));
}

}  // namespace

void PodiumCars::StandCars() {
    const engine::Handle<GameManager> game = GxApplication::Instance() ? GxApplication::Instance()->Game() : nullptr;
    const std::vector<engine::Handle<BaseCar>> cars =
        game ? FinishingOrder(*game) : std::vector<engine::Handle<BaseCar>>();
    for (std::size_t place = 0; place < m_stands.size(); ++place) {
        engine::Object& stand = *m_stands[place];
        while (stand.ChildCount() > 0) {
            engine::DestroyNow(stand.Child(0));
        }
        const engine::Handle<BaseCar> car = place < cars.size() ? cars[place] : nullptr;
        const engine::Handle<const engine::Object> model =
            car && car->View() ? car->View()->ModelTemplate() : engine::Handle<const engine::Object>();
        const engine::Handle<engine::Text> name = place < m_names.size() ? m_names[place] : nullptr;
        if (name) {
            name->GetObject().SetActive(static_cast<bool>(model));
        }
        if (!model) {
            continue;
        }
        engine::Object& copy = *engine::Instantiate(*model, stand);
        TransformUtils::ChangeLayersRecursively(copy, stand.Layer());
        const engine::Handle<IPodiumCarModel> dressed = DressedModelOf(*car);
        if (copy.Get<IPodiumCarModel>()) {
            // Such a template comes without its driver: it is dressed as the one in the race, standing still.
            if (dressed) {
                dressed->DressPodiumCopy(copy);
            }
        } else {
            CarColorDataList::Instance().ChangeColor(copy, car->IsPlayer() ? StaticData::CarColorIndex : 0, false);
        }
        if (name) {
            name->SetText(NameOnThePodium(*car, dressed.Get(), *model));
        }
    }
}

}  // namespace velmora
