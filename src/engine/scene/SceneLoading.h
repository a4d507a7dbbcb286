#pragma once

namespace engine {

/// For the main loop: carries out the oldest waiting load or unload.
void FinishNextSceneRequest();
/// Destroys every scene, the one that is kept across loads included, and drops the waiting requests.
void DestroyAllScenes();

}  // namespace engine
