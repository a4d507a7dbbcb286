#pragma once

#include "campaigns/addons/AddOnGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipData.h"

namespace velmora {

enum class CareerChapterNumber { Chapter01, Chapter02, Chapter03, Chapter04, Chapter05 };

/// The driver's career, and the place in it.
class MarvekCareerGameModeData : public AddOnGameMode, public engine::Tracked {
public:
    MarvekCareerGameModeData();

    /// The one that was made last.
    static engine::Handle<MarvekCareerGameModeData> Instance() { return s_instance; }

    CareerChapterNumber CurrentChapter = CareerChapterNumber::Chapter01;
    /// An index into the chapter's races.
    int CurrentEvent = 0;

    int CurrentChapterIndex() const { return static_cast<int>(CurrentChapter); }

private:
    static inline engine::Handle<MarvekCareerGameModeData> s_instance;
};

/// A championship, and the place in it.
class MarvekChampionshipGameModeData : public AddOnGameMode, public engine::Tracked {
public:
    using Difficulty = ChampionshipDifficulty;

    MarvekChampionshipGameModeData();

    /// The one that was made last.
    static engine::Handle<MarvekChampionshipGameModeData> Instance() { return s_instance; }
    /// The current game mode, which a championship screen makes the championship's when it is not.
    static std::shared_ptr<MarvekChampionshipGameModeData> Current();

    /// The race slot being played, from 0.
    int CurrentChampionshipEventIndex = -1;

    /// Until one is set, that of the saved championship.
    Difficulty SelectedDifficulty();
    void SetDifficulty(Difficulty p_difficulty) { m_selectedDifficulty = p_difficulty; }

private:
    static inline engine::Handle<MarvekChampionshipGameModeData> s_instance;

    Difficulty m_selectedDifficulty = Difficulty::None;
};

}  // namespace velmora
