#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class UINavContextManager;

/// The root of a scene whose focus navigation starts at once, without waiting for a `UIInitializer`.
class GxScene : public engine::Component {
public:
    /// The one created last; destroying any of them empties it.
    static engine::Handle<GxScene> Instance() { return s_instance; }

    engine::Handle<UINavContextManager> UIContextManager() const { return m_uiContextManager; }

private:
    void OnCreate() override;
    void OnDestroy() override { s_instance.Reset(); }

    engine::Handle<UINavContextManager> m_uiContextManager;

    static inline engine::Handle<GxScene> s_instance;
};

}  // namespace velmora
