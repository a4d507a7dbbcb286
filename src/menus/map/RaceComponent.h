#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "menus/map/RaceCardParts.h"
#include "menus/map/TrackOutline.h"

namespace engine {
class Image;
}

namespace velmora {

class RaceSelectionComponent;
class UINavControl;
struct PlayerRace;

/// The card of one race. Its face has a toggle, and switching that on selects the race.
class RaceComponent : public engine::Component {
public:
    static void Describe(engine::Schema<RaceComponent>& p_schema);

    void Initialize(RaceSelectionComponent& p_owner);
    void SetupRace(std::shared_ptr<Race> p_race);
    /// Makes this the chosen card, unless it is locked.
    void ToggleRace();

    const std::shared_ptr<Race>& race() const { return m_race; }
    engine::Handle<engine::Object> RaceButton() const { return m_face; }
    engine::Handle<UINavControl> NavControl() const;

protected:
    /// The record is null for a race that the player has not opened.
    virtual void Fill(const PlayerRace* p_record) = 0;
    virtual std::string_view LogName() const { return "BonusRaceComponent"; }

    /// What every kind of card shows. A race without a record shows as never finished.
    void FillFace(const PlayerRace* p_record, bool p_proScore, int p_qualificationPosition);
    void SelectRace() const;

    engine::Handle<engine::Object> m_face;
    engine::Handle<engine::Object> m_newRaceFlag;

private:
    void OnToggle(bool p_on) const;
    void ShowConditions(bool p_success, std::shared_ptr<engine::AnimationClip> p_clip) const;

    engine::Handle<engine::Text> m_raceName;
    TrackOutline m_outline;
    ConditionIcons m_conditions;
    RaceInformation m_raceInfo;
    std::optional<ScoreInformation> m_scoreInfo;
    BestInformation m_bestResultInfo;

    engine::Handle<RaceSelectionComponent> m_owner;
    std::shared_ptr<Race> m_race;
};

/// A race of an ordinary city, which is locked until the one before it is completed.
class NormalRaceComponent : public RaceComponent {
public:
    static void Describe(engine::Schema<NormalRaceComponent>& p_schema);

private:
    void Fill(const PlayerRace* p_record) override;
    std::string_view LogName() const override { return "NormalRaceComponent"; }

    engine::Handle<engine::Object> m_lockedFace;
    engine::Handle<engine::Text> m_unlockCondition;
};

/// The one race of a bonus city, with the car that a win there brings.
class BonusRaceComponent : public RaceComponent {
public:
    static void Describe(engine::Schema<BonusRaceComponent>& p_schema);

protected:
    void Fill(const PlayerRace* p_record) override;
    void ShowPrizeCar(std::string_view p_carId) const;

private:
    engine::Handle<engine::Image> m_carImage;
};

/// A special event's race, which always counts as new, with its cup's prize car.
class SpecialEventRaceComponent : public BonusRaceComponent {
    void Fill(const PlayerRace* p_record) override;
};

/// The race of an ordinary city that has only one.
class TutorialRaceComponent : public RaceComponent {
    void Fill(const PlayerRace* p_record) override;
};

}  // namespace velmora
