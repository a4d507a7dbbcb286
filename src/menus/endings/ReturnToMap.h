#pragma once

#include "core/flow/LoadingManager.h"

namespace velmora {

/// Asks for the map once the load that brought this scene has ended; the loader would drop an earlier request.
inline engine::Routine ReturnToMap(float p_delay) {
    while (LoadingManager::IsLoading()) {
        co_await engine::NextFrame();
    }
    LoadingManager::LoadScene(EProjectScene::Map, p_delay, false);
}

}  // namespace velmora
