#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

#include "framework/util/GameObjectUtils.h"

namespace Fenwold::Patterns::ObjectPool {

/// Marks a copy in a `PoolableList`.
class PoolableComponent : public engine::Component {
public:
    bool IsUsing = false;
};

/// Copies of one component's object, which are switched on and off instead of being made and destroyed.
template <class T = engine::Component>
class PoolableList {
public:
    virtual ~PoolableList() = default;

    /// Hands out exactly the first so many items, making copies as needed.
    void SetActiveCount(int p_desiredCount) {
        if (p_desiredCount < 0) {
            throw std::invalid_argument(fmt::format("{} is not a valid value for desiredCount", p_desiredCount));
        }
        for (int index = 0; index < std::ssize(Items); ++index) {
            if (index < p_desiredCount) {
                Use(*Items[index]);
            } else {
                Dispose(*Items[index]);
            }
        }
        while (std::ssize(Items) < p_desiredCount) {
            Instantiate();
        }
    }

    /// The first idle item, or a new copy.
    engine::Handle<T> Instantiate() {
        for (const engine::Handle<T>& item : Items) {
            if (!item->template Get<PoolableComponent>()->IsUsing) {
                Use(*item);
                return item;
            }
        }
        const engine::Handle<T> copy = engine::Instantiate(*Template, Parent);
        if (WorldPositionStaysWhenInstantiating) {
            copy->GetObject().SetPosition(Template->GetObject().Position());
            copy->GetObject().SetRotation(Template->GetObject().Rotation());
        }
        Util::GameObjectUtils::AddRequiredComponent<PoolableComponent>(copy->GetObject());
        Use(*copy);
        return Items.emplace_back(copy);
    }

    virtual void Use(T& p_item) { SetUsing(p_item, true); }
    virtual void Dispose(T& p_item) { SetUsing(p_item, false); }

    std::vector<engine::Handle<T>> Items;
    engine::Handle<engine::Object> Parent;
    engine::Handle<T> Template;
    bool WorldPositionStaysWhenInstantiating = false;

private:
    static void SetUsing(T& p_item, bool p_using) {
        p_item.template Get<PoolableComponent>()->IsUsing = p_using;
        p_item.GetObject().SetActive(p_using);
    }
};

}  // namespace Fenwold::Patterns::ObjectPool
