/*
 * Puts the text of a key on the Text of the same object. OnLocalize does the work: it runs when
 * the component is enabled or started, when the key is set, and on each language change while the
 * component is enabled.
 */
#include "progression/localization/TextLocalize.h"

#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

void TextLocalize::Describe(engine::Schema<TextLocalize>& p_schema) {
    p_schema.Field("key", &TextLocalize::m_key);
    p_schema.Field("enclose", &TextLocalize::m_enclose);
    p_schema.Field("enclose_text", &TextLocalize::m_encloseText);
    p_schema.Field("force_upper_case", &TextLocalize::m_forceUpperCase);
    p_schema.Method("OnLocalize", &TextLocalize::OnLocalize);
    p_schema.Method("SetKey", &TextLocalize::SetKey);
}

void TextLocalize::Check(engine::CheckReport& p_report) const {
    if (!Get<engine::Text>()) {
        p_report.Add(Where(), "TextLocalize needs a Text on its object");
    }
    if (!m_key.empty()) {
        TextLocalization::CheckKey(m_key, Where(), p_report);
    }
}

void TextLocalize::OnCreate() {
    // An authored text that isn't a key leaves m_key empty, and OnLocalize then does nothing.
    if (m_key.empty() && TextLocalization::Exists(Value())) {
        m_key = Value();
    }
}

void TextLocalize::OnEnable() {
    // The component isn't subscribed while disabled, so it has to catch up with a language
    // selected in the meantime.
    OnLocalize();
    TextLocalization::OnLocalize.Add(this, &TextLocalize::OnLocalize);
}

void TextLocalize::OnDisable() {
    TextLocalization::OnLocalize.Remove(this, &TextLocalize::OnLocalize);
}

void TextLocalize::SetKey(std::string p_key) {
    m_key = std::move(p_key);
    OnLocalize();
}

const std::string& TextLocalize::Value() const {
    return Get<engine::Text>()->GetText();
}

void TextLocalize::SetValue(const std::string& p_text) {
    if (!p_text.empty()) {
        Get<engine::Text>()->SetText(p_text);
    }
}

void TextLocalize::OnLocalize() {
    if (m_key.empty()) {
        return;
    }
    std::string text = TextLocalization::Localize(m_key);
    // Localize answers a missing key with the key between asterisks. That is logged and still
    // shown.
    if (text == '*' + m_key + '*') {
        engine::LogWarning("[TextLocalization] Localization key not found: '{}' Object: {}", text, Name());
    }
    if (m_enclose) {
        // Done before the upper case, which therefore covers the enclosing text too: "Start"
        // within "x" becomes "XSTARTX".
        text = m_encloseText + text + m_encloseText;
    }
    SetValue(m_forceUpperCase ? engine::ToUpper(text) : text);
}

}  // namespace velmora
