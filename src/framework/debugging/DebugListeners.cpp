/*
 * Keeps one entry for each distinct set of message type, class and method, with a count of its
 * registrations. The build type decides whether the recording strategy or the empty one is made.
 */
#include "framework/debugging/DebugListeners.h"

#include <algorithm>

namespace Fenwold::Debugging {

void DebugListenersEditorStrategy::AddListener(const DebugListenerItem& p_listener) {
    if (const auto item = Find(p_listener); item != m_items.end()) {
        ++item->Count;
    } else {
        m_items.push_back({p_listener.MessageType, p_listener.ClassName, p_listener.Method});
    }
}

void DebugListenersEditorStrategy::RemoveListener(const DebugListenerItem& p_listener) {
    // The end test guards the decrement, so removing an unknown listener does nothing. After two
    // adds the count is 2: the first removal leaves 1, and the second erases the entry.
    if (const auto item = Find(p_listener); item != m_items.end() && --item->Count <= 0) {
        m_items.erase(item);
    }
}

std::vector<DebugListenerItem>::iterator DebugListenersEditorStrategy::Find(const DebugListenerItem& p_listener) {
    return std::ranges::find_if(m_items, [&](const DebugListenerItem& p_item) {
        return p_item.MessageType == p_listener.MessageType && p_item.ClassName == p_listener.ClassName &&
               p_item.Method == p_listener.Method;
    });
}

std::unique_ptr<IDebugListenersStrategy> MakeDebugListenersStrategy() {
#ifdef NDEBUG
    return std::make_unique<DebugListenersEmptyStrategy>();
#else
    return std::make_unique<DebugListenersEditorStrategy>();
#endif
}

}  // namespace Fenwold::Debugging
