/*
 * Gives routines a host object when the caller has none that lasts. FireCoroutine shares one host
 * that is kept across scenes, whereas Invoke and the InvokeLater without an owner make a new proxy
 * object for each call. That proxy runs two routines: the work itself, and one that waits for it
 * and then destroys the object.
 */
#include "core/util/CoroutineHelper.h"

#include "framework/events/EventProxy.h"

namespace velmora {

engine::Operation CoroutineHelper::FireCoroutine(engine::Routine p_coroutine) {
    Initialize();
    return s_instance->Start(std::move(p_coroutine));
}

void CoroutineHelper::Initialize() {
    // Tests the handle, so a host that no longer exists is made anew.
    if (!s_instance) {
        s_instance = engine::Object::Create("CoroutineHelper").Add<CoroutineHelper>();
        engine::KeepAcrossScenes(s_instance->GetObject());
    }
}

}  // namespace velmora

namespace Fenwold::Utilities::CoroutineTools {
namespace {

class CoroutineProxy : public engine::Component {
public:
    static CoroutineProxy& Make() {
        return engine::Object::Create("__CoroutineTools proxy object").Add<CoroutineProxy>();
    }

    engine::Operation DestroyAfter(engine::Operation p_work) {
        Start(ExecuteAndDestroyMeRoutine(p_work));
        // The caller gets the work's own operation, not that of the clean-up.
        return p_work;
    }

private:
    engine::Routine ExecuteAndDestroyMeRoutine(engine::Operation p_work) {
        co_await p_work;
        engine::Destroy(GetObject());
    }
};

}  // namespace

engine::Operation Invoke(engine::Routine p_coroutine) {
    CoroutineProxy& proxy = CoroutineProxy::Make();
    return proxy.DestroyAfter(proxy.Start(std::move(p_coroutine)));
}

engine::Operation InvokeLater(float p_time, engine::Callback<> p_command) {
    CoroutineProxy& proxy = CoroutineProxy::Make();
    // The proxy is passed as the owner, which selects the overload below and ties the delay to the
    // proxy's object.
    return proxy.DestroyAfter(InvokeLater(proxy, p_time, std::move(p_command)));
}

engine::Operation InvokeLater(engine::Component& p_owner, float p_time, engine::Callback<> p_command) {
    return Util::EventProxy::InvokeLater(p_owner, p_time, std::move(p_command));
}

}  // namespace Fenwold::Utilities::CoroutineTools
