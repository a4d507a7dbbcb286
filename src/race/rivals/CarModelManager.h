#pragma once

#include <memory>
#include <string>

#include "core/util/ShuffleBag.h"
#include "engine/scene/Component.h"

namespace velmora {

struct CarModel;
struct CarModelDataList;

/// Holds the player's car model, and deals the others out to the rivals.
class CarModelManager : public engine::Component {
public:
    std::shared_ptr<CarModel> GetPlayerModel();
    std::string PlayerCarId();
    /// No model comes twice before all have come once. With none to deal, it logs and answers the first one listed.
    std::shared_ptr<CarModel> GetRandomModel();

protected:
    void OnStart() override;

private:
    void ReserveFixedRivalModels(const CarModelDataList& p_list);

    ShuffleBag<std::shared_ptr<CarModel>> m_availableModels;
    std::shared_ptr<CarModel> m_playerModel;
};

}  // namespace velmora
