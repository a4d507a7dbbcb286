#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

namespace velmora {

/// One toggle for each language. A choice takes effect at once, and leaving after one goes by way of the title.
class LanguageView : public engine::Component {
public:
    static void Describe(engine::Schema<LanguageView>& p_schema);

    void SetLanguage(const std::string& p_code);
    /// Does nothing unless the language has changed.
    void OnButtonBack() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowWayBack() const;

    std::map<std::string, engine::Handle<engine::Toggle>> m_toggles;  // by language code
    engine::Handle<engine::Object> m_backButton;
    engine::Handle<engine::Object> m_backToTitleButton;
    bool m_languageChanged = false;
    std::string m_startingLanguage;
};

}  // namespace velmora
