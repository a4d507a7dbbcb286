#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class CarModel;
template <class T>
class ShuffleBag;

/// Holds the player's car model, and deals the others out to the rivals.
class CarModelManager : public engine::Component {
public:
    CarModelManager();
    ~CarModelManager() override;

    std::shared_ptr<CarModel> GetPlayerModel();
    std::string PlayerCarId();
    /// No model comes twice before all have come once. With none to deal, it logs and answers the first one listed.
    std::shared_ptr<CarModel> GetRandomModel();

protected:
    void OnStart() override;

private:
    std::unique_ptr<ShuffleBag<std::shared_ptr<CarModel>>> m_availableModels;
    std::shared_ptr<CarModel> m_playerModel;
};

}  // namespace velmora
