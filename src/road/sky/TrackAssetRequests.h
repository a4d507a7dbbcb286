#pragma once

#include <memory>
#include <string>

#include "core/bundles/AssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Routine.h"

namespace velmora {

/// Several requests to the track bundle that a routine waits for together. Answers that come after its end are dropped.
class TrackAssetRequests : public engine::Tracked {
public:
    /// The slot must live as long as this does. An empty key leaves it empty, and is no failure.
    template <class T>
    void Request(const std::string& p_key, std::shared_ptr<T>& p_slot) {
        if (p_key.empty()) {
            return;
        }
        ++m_pending;
        const auto store = [this, p_key, &p_slot](bool p_success, std::shared_ptr<T> p_asset) {
            --m_pending;
            p_slot = std::move(p_asset);
            if (!p_success) {
                m_allSucceeded = false;
                engine::LogError("Problem loading key {}", p_key);
            }
        };
        AssetBundleManager::Instance()->GetTrackAssetsFromBundle<T>(p_key, {this, store});
    }

    engine::Routine WaitForAnswers() const {
        while (m_pending > 0) {
            co_await engine::NextFrame();
        }
    }

    bool AllSucceeded() const { return m_allSucceeded; }

private:
    int m_pending = 0;
    bool m_allSucceeded = true;
};

}  // namespace velmora
