#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace velmora {

/// Base of the components that show a picture with words in it, in the selected language.
/// A language without a picture of its own shows that of "en".
class LanguageDependentComponent : public engine::Component {
public:
    static void Describe(engine::Schema<LanguageDependentComponent>& p_schema);

    /// Shows the selected language's picture, unless it is shown already.
    void ValidateCurrentLanguage();
    void HandleLanguageChange(const std::string& p_newLanguage);
    /// Shows the picture again, for a material that something else has changed.
    void ForceLanguageChange() { HandleLanguageChange(m_currentLanguage.value_or("")); }

protected:
    void OnCreate() override;
    virtual void SetTexture(const std::shared_ptr<engine::Texture>& p_texture) = 0;

private:
    /// By language code.
    std::map<std::string, std::shared_ptr<engine::Texture>> m_textures;
    std::optional<std::string> m_currentLanguage;
};

/// Sets a texture of the shared material of its object's mesh.
class LanguageDependentMaterialTexture : public LanguageDependentComponent {
public:
    static void Describe(engine::Schema<LanguageDependentMaterialTexture>& p_schema);

protected:
    void OnCreate() override;
    void SetTexture(const std::shared_ptr<engine::Texture>& p_texture) override;

private:
    std::string m_targetTextureName;
};

/// Sets the picture of its object's image.
class LanguageDependentRawImage : public LanguageDependentComponent {
protected:
    void OnCreate() override;
    void SetTexture(const std::shared_ptr<engine::Texture>& p_texture) override;
};

/// Makes another component show its language's picture again whenever this one is enabled.
class ForceValidateLanguageChange : public engine::Component {
public:
    static void Describe(engine::Schema<ForceValidateLanguageChange>& p_schema);

protected:
    void OnEnable() override;

private:
    engine::Handle<LanguageDependentComponent> m_languageDependentComponent;
};

}  // namespace velmora
