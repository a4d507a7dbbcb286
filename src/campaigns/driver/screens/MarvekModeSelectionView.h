#pragma once

#include <string>
#include <string_view>

#include "ui/screens/ViewController.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

namespace velmora {

/// A title split over a button's three lines: one word alone in the middle, or a first word over the rest.
struct ButtonTitle {
    std::string Top;
    std::string Middle;
    std::string Bottom;
    bool IsOneWord = false;
};

/// Of more than three words, only the first two are kept.
ButtonTitle SplitButtonTitle(std::string_view p_upperCaseTitle);

/// The way into the driver campaign: its career, its championship, the story so far and the foundation.
class MarvekModeSelectionView : public ViewController {
public:
    static void Describe(engine::Schema<MarvekModeSelectionView>& p_schema);

    void OnCareerButtonClick();
    void OnChampionshipButtonClick();
    void OnBackButtonClick() override;
    void CallTOVANPopup();
    void CallIntroPopup();

private:
    struct TitleTexts {
        engine::Handle<engine::Text> Top;
        engine::Handle<engine::Text> Middle;
        engine::Handle<engine::Text> Bottom;
    };

    void OnEnable() override;
    static void InitializeButtonTitle(const TitleTexts& p_texts, std::string_view p_key);
    void StartChampionshipModeCampaign();

    engine::Handle<engine::Text> m_topTextCareer;
    engine::Handle<engine::Text> m_middleTextCareer;
    engine::Handle<engine::Text> m_bottomTextCareer;
    engine::Handle<engine::Text> m_topTextChampionship;
    engine::Handle<engine::Text> m_middleTextChampionship;
    engine::Handle<engine::Text> m_bottomTextChampionship;
    engine::Handle<engine::Image> m_logoTovan;
    std::shared_ptr<engine::Texture> m_spriteLogoPt;
    std::shared_ptr<engine::Texture> m_spriteLogoEn;
    engine::Handle<engine::Button> m_careerButton;
    engine::Handle<engine::Button> m_championshipButton;
    engine::Handle<engine::Button> m_tovanButton;
    engine::Handle<engine::Button> m_introButton;
    /// The button that opens the driver's page, hidden while the build names none.
    engine::Handle<engine::Object> m_driverPageButton;
};

/// One of the three pages that tell the driver's story on a first visit, or whenever its button is pressed.
class MarvekIntroPopupsView : public ViewController {
public:
    static constexpr int kPageCount = 3;

    static void Describe(engine::Schema<MarvekIntroPopupsView>& p_schema);

    /// On to the next page, and from the last back to the mode selection.
    void NextPopup();
    void RedirectToExternalLink();
    /// The back key leaves the story from any page, for the mode selection it lies over.
    void OnBackButtonClick() override;

    /// How many pages have been passed; it outlives the pages.
    static inline int NextState = 0;

private:
    void OnEnable() override;
    // The pages lie on the popup layer, which the base's own check leaves alone.
    void LateUpdate() override { CheckInput(); }

    engine::Handle<engine::Object> m_linkButton;
};

/// About the foundation named after the driver.
class MarvekTOVANPopupView : public ViewController {
public:
    static void Describe(engine::Schema<MarvekTOVANPopupView>& p_schema);

    void OpenMoreAboutIt();
    void OnBackButtonClick() override;

private:
    void OnEnable() override;
    void LateUpdate() override { CheckInput(); }

    engine::Handle<engine::Object> m_linkButton;
};

}  // namespace velmora
