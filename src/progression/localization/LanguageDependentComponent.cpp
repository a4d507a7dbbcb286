/*
 * Shows a picture that depends on the selected language. The base class listens to
 * TextLocalization::OnLocalize, finds the texture for the current language and passes it to
 * SetTexture, which each derived class implements for its own target. The derived OnCreate methods
 * first check that the target exists and only then let the base subscribe.
 */
#include "progression/localization/LanguageDependentComponent.h"

#include "engine/canvas/Image.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

void LanguageDependentComponent::Describe(engine::Schema<LanguageDependentComponent>& p_schema) {
    p_schema.Field("textures", &LanguageDependentComponent::m_textures).Required();
}

void LanguageDependentComponent::OnCreate() {
    TextLocalization::OnLocalize.Add(this, &LanguageDependentComponent::ValidateCurrentLanguage);
    // Shows the first picture without waiting for an event. m_currentLanguage is still unset here
    // and so differs from any string, even an empty one.
    ValidateCurrentLanguage();
}

void LanguageDependentComponent::ValidateCurrentLanguage() {
    if (m_currentLanguage != TextLocalization::CurrentLanguage()) {
        m_currentLanguage = TextLocalization::CurrentLanguage();
        HandleLanguageChange(*m_currentLanguage);
    }
}

void LanguageDependentComponent::HandleLanguageChange(const std::string& p_newLanguage) {
    const auto picture = m_textures.find(m_textures.contains(p_newLanguage) ? p_newLanguage : "en");
    // With neither a picture for the language nor one for "en", or with a null texture, the target
    // keeps what it shows.
    if (picture != m_textures.end() && picture->second) {
        SetTexture(picture->second);
    }
}

void LanguageDependentMaterialTexture::Describe(engine::Schema<LanguageDependentMaterialTexture>& p_schema) {
    p_schema.Base<LanguageDependentComponent>();
    p_schema.Field("target_texture_name", &LanguageDependentMaterialTexture::m_targetTextureName).Required();
}

void LanguageDependentMaterialTexture::OnCreate() {
    const engine::Handle<engine::MeshRenderer> renderer = Get<engine::MeshRenderer>();
    // Checked before the base's OnCreate, because that may call SetTexture at once, and SetTexture
    // uses the renderer without a test. On failure the component is destroyed without having
    // subscribed.
    if (renderer && renderer->SharedMaterial()->Has(engine::ParameterId(m_targetTextureName))) {
        LanguageDependentComponent::OnCreate();
        return;
    }
    engine::LogWarning(
        "[LanguageDependentMaterial] Awake(): Invalid material configuration. No MeshRenderer found our property [{}] "
        "is missing from shader.",
        m_targetTextureName);
    engine::Destroy(*this);
}

void LanguageDependentMaterialTexture::SetTexture(const std::shared_ptr<engine::Texture>& p_texture) {
    Get<engine::MeshRenderer>()->SharedMaterial()->SetTexture(engine::ParameterId(m_targetTextureName), p_texture);
}

void LanguageDependentRawImage::OnCreate() {
    if (Get<engine::Image>()) {
        LanguageDependentComponent::OnCreate();
        return;
    }
    engine::LogWarning("[LanguageDependentRawImage] Awake(): Invalid configuration. RawImage component was not found.");
    engine::Destroy(*this);
}

void LanguageDependentRawImage::SetTexture(const std::shared_ptr<engine::Texture>& p_texture) {
    if (const engine::Handle<engine::Image> image = Get<engine::Image>()) {
        image->SetTexture(p_texture);
    }
}

void ForceValidateLanguageChange::Describe(engine::Schema<ForceValidateLanguageChange>& p_schema) {
    p_schema.Field("language_dependent_component", &ForceValidateLanguageChange::m_languageDependentComponent);
}

void ForceValidateLanguageChange::OnEnable() {
    // The field is optional, so the handle may be empty. ForceLanguageChange skips the comparison
    // with the current language, which would otherwise stop a repeated assignment.
    if (m_languageDependentComponent) {
        m_languageDependentComponent->ForceLanguageChange();
    }
}

}  // namespace velmora
