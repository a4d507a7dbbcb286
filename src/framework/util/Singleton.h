#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace Fenwold::Pattern::Singleton {

/// Base of a plain class that has one instance. `T` befriends this base and hides its constructor.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "A private or protected constructor is missing.");
        if (!s_instance) {
            s_instance.reset(new T());
        }
        return *s_instance;
    }

    /// The next `Instance` makes a new one.
    static void Release() { s_instance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> s_instance;
};

/// Base of a component that is made on a new object at its first use. That object goes with the active scene, and is
/// not made again.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static engine::Handle<T> Instance() {
        static const engine::Handle<T> instance =
            engine::Object::Create(std::string(engine::QualifiedTypeName(typeid(T)))).template Add<T>();
        return instance;
    }
};

/// Base of a component that stores itself in `s_instance`. Until one has, the sleeping template named after `T`
/// stands in for it.
template <class T>
class SingletonResourceBehaviour : public engine::Component {
public:
    static engine::Handle<T> Instance() {
        if (s_instance) {
            return s_instance;
        }
        const std::string name(engine::ShortTypeName(typeid(T)));
        if (engine::Assets::HasTemplate(name)) {
            s_instance = engine::Assets::LoadTemplate(name)->template Get<T>();
        }
        if (!s_instance) {
            engine::LogError("[SingletonResourceBehaviour] Could not find resource called {}!", name);
        }
        return s_instance;
    }

protected:
    static inline engine::Handle<T> s_instance;
};

/// Base of a data asset of which there is one, in the file named after `T`.
template <class T>
class SingletonResourceScriptableObject : public engine::Asset {
public:
    static std::shared_ptr<T> Instance() {
        if (s_instance) {
            return s_instance;
        }
        const std::string name(engine::ShortTypeName(typeid(T)));
        s_instance = engine::Assets::TryLoad<T>(name);
        if (!s_instance) {
            engine::LogError("[SingletonResourceScriptableObject] Could not find resource called {}!", name);
        }
        return s_instance;
    }

protected:
    static inline std::shared_ptr<T> s_instance;
};

}  // namespace Fenwold::Pattern::Singleton
