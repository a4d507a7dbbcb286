#pragma once

#include <string>

#include "ui/screens/ViewController.h"

namespace velmora {

/// A chapter's story splash, with its music and sting. Next leads to its timeline.
class MarvekCareerChapterSplashView : public ViewController {
public:
    static void Describe(engine::Schema<MarvekCareerChapterSplashView>& p_schema);

    void OnNextButtonClick() override;
    void OnBackButtonClick() override;

private:
    void OnEnable() override;

    static inline std::string s_currentSfxId;
};

/// The story's timeline after a splash: on to the chapter's end when it is due, else back to the races.
class MarvekCareerTimelineView : public ViewController {
public:
    static void Describe(engine::Schema<MarvekCareerTimelineView>& p_schema);

    void OnNextButtonClick() override;
    void OnBackButtonClick() override;
};

}  // namespace velmora
