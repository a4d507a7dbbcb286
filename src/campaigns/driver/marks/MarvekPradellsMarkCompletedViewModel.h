#pragma once

#include <string>
#include <vector>

#include "ui/screens/ViewController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

/// The banner that announces each newly achieved mark in turn. Its animator makes the three calls.
class MarvekPradellsMarkCompletedViewModel : public ViewController {
public:
    static void Describe(engine::Schema<MarvekPradellsMarkCompletedViewModel>& p_schema);
    /// Empty in a race without the banner.
    static engine::Handle<MarvekPradellsMarkCompletedViewModel> Instance();

    void PlayPradellsMarkSfx();
    void OnTextAnimationEnd();
    void OnOutAnimationEnd();

protected:
    void OnEnable() override;

private:
    void Update() override;
    /// Answers whether a mark was waiting.
    bool ShowNextMark();
    void PublishWaitingCount() const;

    engine::Handle<engine::Text> m_markText;
    engine::Handle<engine::Image> m_boxImage;
    engine::Handle<engine::Image> m_bottomBoxImage;
    std::vector<engine::Color> m_chapterPrimaryColors;
    std::vector<engine::Color> m_chapterSecondaryColors;
    std::string m_currentLocalization;
};

}  // namespace velmora
