#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class CarColorDataList;

/// Remembers the paint of each car on the carousel. A name is a car's id, or its model object's name.
class CarCustomization : public engine::Component {
public:
    static void Describe(engine::Schema<CarCustomization>& p_schema);

    /// The chosen paint for the selected car, and the standard one for any other.
    static int GetSelectedSkin(std::string_view p_carName);

    /// Lists the carousel's cars anew. Only the selected one keeps its paint.
    void CollectCars();

    int GetCarColorIndex(std::string_view p_carName) const;
    void SetCarColor(std::string_view p_carName, int p_colorIndex);
    /// Steps the profile's last chosen car to its next owned paint.
    void ChangeToNextSkin();
    bool HasOtherSkins(std::string_view p_carName) const;

protected:
    void OnEnable() override;

private:
    struct CarouselCar {
        engine::Handle<engine::Object> Model;
        int SkinIndex = 0;

        bool Is(std::string_view p_carName) const;
    };

    const CarColorDataList& Paints() const;

    /// When none is given, that of the current game mode.
    std::shared_ptr<CarColorDataList> m_carColorDataList;
    engine::Handle<engine::Object> m_scrollRectSnapCarsParent;
    std::vector<CarouselCar> m_cars;
};

}  // namespace velmora
