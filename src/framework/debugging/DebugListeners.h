#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Fenwold::Debugging {

/// Who listens to a type of message, and how many times that was registered.
struct DebugListenerItem {
    std::string MessageType;
    std::string ClassName;
    std::string Method;
    int Count = 1;
};

/// A record of registrations, for inspection. Only an item's three names are read when it is added or removed.
class IDebugListenersStrategy {
public:
    virtual ~IDebugListenersStrategy() = default;

    virtual void AddListener(const DebugListenerItem& p_listener) = 0;
    virtual void RemoveListener(const DebugListenerItem& p_listener) = 0;
    virtual void Clear() = 0;
    /// The live list, or null when nothing is recorded.
    virtual const std::vector<DebugListenerItem>* GetItems() const = 0;
};

/// Records nothing.
class DebugListenersEmptyStrategy final : public IDebugListenersStrategy {
public:
    void AddListener(const DebugListenerItem&) override {}
    void RemoveListener(const DebugListenerItem&) override {}
    void Clear() override {}
    const std::vector<DebugListenerItem>* GetItems() const override { return nullptr; }
};

/// Counts registrations, not distinct listeners: it is not told whether a signal accepted one.
class DebugListenersEditorStrategy final : public IDebugListenersStrategy {
public:
    void AddListener(const DebugListenerItem& p_listener) override;
    void RemoveListener(const DebugListenerItem& p_listener) override;
    void Clear() override { m_items.clear(); }
    const std::vector<DebugListenerItem>* GetItems() const override { return &m_items; }

private:
    std::vector<DebugListenerItem>::iterator Find(const DebugListenerItem& p_listener);

    std::vector<DebugListenerItem> m_items;
};

/// The recording strategy in a development build (one with assertions), else the empty one.
std::unique_ptr<IDebugListenersStrategy> MakeDebugListenersStrategy();

}  // namespace Fenwold::Debugging
