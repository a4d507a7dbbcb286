#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Box;
class Font;
}  // namespace engine

namespace velmora {

/// Makes its box as wide as another, keeping its proportions.
class CroppedStretchHelper : public engine::Component {
public:
    static void Describe(engine::Schema<CroppedStretchHelper>& p_schema);

    /// A box without width has no proportions, and stays as it is.
    void UpdateStretch();

private:
    void OnStart() override { UpdateStretch(); }

    engine::Handle<engine::Box> m_referenceTransform;
};

/// Gives its text another font.
class ChangeFontOnStart : public engine::Component {
public:
    static void Describe(engine::Schema<ChangeFontOnStart>& p_schema);

private:
    void OnStart() override;

    std::shared_ptr<engine::Font> m_changeToFont;
};

/// Gives its image a picture from the bundles, if they have it.
class LoadImageFromBundle : public engine::Component {
public:
    static void Describe(engine::Schema<LoadImageFromBundle>& p_schema);

private:
    void OnStart() override { Start(Load()); }
    engine::Routine Load();

    std::string m_spriteName;
};

/// Moves its object to the left, over and over.
class TitleScroll : public engine::Component {
public:
    static void Describe(engine::Schema<TitleScroll>& p_schema);

private:
    void OnCreate() override { m_origin = GetObject().LocalPosition().x; }
    void OnDisable() override { MoveTo(m_origin); }
    void Update() override;
    void MoveTo(float p_x);

    float m_speed = 1.0f;  // canvas units a second
    float m_maxDistance = 100.0f;
    float m_origin = 0.0f;
};

/// Rolls its box up by its own height and `scroll_height` more, as a clip drives `scroll_progress` from 0 to 1.
class UICreditsScroll : public engine::Component {
public:
    static void Describe(engine::Schema<UICreditsScroll>& p_schema);

private:
    void LateUpdate() override;

    float m_scrollProgress = 0.0f;
    float m_scrollHeight = 0.0f;
};

}  // namespace velmora
