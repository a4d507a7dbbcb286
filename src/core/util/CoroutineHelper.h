#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Runs routines that must outlive the screen, or the scene, that starts them.
class CoroutineHelper : public engine::Component {
public:
    static engine::Operation FireCoroutine(engine::Routine p_coroutine);
    /// Makes the host, unless it exists.
    static void Initialize();

private:
    static inline engine::Handle<CoroutineHelper> s_instance;
};

}  // namespace velmora

/// Runs work on an object of its own in the active scene, which removes itself afterwards.
namespace Fenwold::Utilities::CoroutineTools {

engine::Operation Invoke(engine::Routine p_coroutine);
engine::Operation InvokeLater(float p_time, engine::Callback<> p_command);
/// On the owner instead, so that it is dropped when the owner's object is switched off.
engine::Operation InvokeLater(engine::Component& p_owner, float p_time, engine::Callback<> p_command);

}  // namespace Fenwold::Utilities::CoroutineTools
