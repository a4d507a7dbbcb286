#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps the text on its object in the selected language. Without a key, an authored text that is a key serves as one,
/// and any other text is left to the code that sets it.
class TextLocalize : public engine::Component {
public:
    static void Describe(engine::Schema<TextLocalize>& p_schema);

    const std::string& Key() const { return m_key; }
    /// Shows the new key's text at once.
    void SetKey(std::string p_key);
    /// The label's text.
    const std::string& Value() const;
    /// An empty text is ignored.
    void SetValue(const std::string& p_text);

    void OnLocalize();

    void Check(engine::CheckReport& p_report) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { OnLocalize(); }
    void OnDisable() override;

private:
    std::string m_key;
    bool m_enclose = false;
    std::string m_encloseText;
    bool m_forceUpperCase = false;
};

}  // namespace velmora
