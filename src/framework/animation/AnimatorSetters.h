/*
 * Connects messages from the router to animator parameters. A base template listens for one
 * message, decides which value to apply and leaves the typed animator call to a subclass for bool,
 * float, int or trigger. OnCreate finds the animator, OnEnable and OnDisable add and remove the
 * listeners, and both listeners end in ApplyParameter. The classes at the end fix the message type
 * to std::string.
 */
#pragma once

#include <any>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "framework/events/MessageRouter.h"

namespace Fenwold::Messaging::Animation {

/// While enabled, sets a parameter of the animator on its object whenever one message is raised, alone or with a
/// parameter of exactly this type.
template <class MessageType, class Parameter>
class SetAnimatorParameterOnMessage : public engine::Component {
public:
    static void Describe(engine::Schema<SetAnimatorParameterOnMessage>& p_schema) {
        p_schema.Field("message", &SetAnimatorParameterOnMessage::Message);
        p_schema.Field("parameter_to_set", &SetAnimatorParameterOnMessage::ParameterToSet).Required();
        // std::any is not arithmetic, so the trigger setter offers neither field: it has no value
        // to choose.
        if constexpr (std::is_arithmetic_v<Parameter>) {
            p_schema.Field("value_to_set", &SetAnimatorParameterOnMessage::ValueToSet);
            p_schema.Field("get_value_from_message", &SetAnimatorParameterOnMessage::GetValueFromMessage);
        }
    }

    // With ValueToSet at 5, a message carrying 3 applies 5 while GetValueFromMessage is off and 3
    // while it is on. With it on, a message without a parameter applies {}, which is 0 or false
    // for the arithmetic types.
    Parameter GetValueToApply(const Parameter& p_param = {}) const {
        return GetValueFromMessage ? p_param : ValueToSet;
    }

    MessageType Message{};
    std::string ParameterToSet;
    Parameter ValueToSet{};
    bool GetValueFromMessage = false;

protected:
    virtual void ApplyParameter(const Parameter& p_value) = 0;

    void OnCreate() override { m_animator = Get<engine::Animator>(); }

    void OnEnable() override {
        // Two listeners are needed because each is registered under its own list of types: one for
        // the bare message, one for the message with a Parameter.
        MessageRouter::AddListener<MessageType>(Message, {this, &SetAnimatorParameterOnMessage::OnMessage});
        MessageRouter::AddListener<MessageType, Parameter>(Message,
                                                           {this, &SetAnimatorParameterOnMessage::OnMessageParam});
    }

    void OnDisable() override {
        // Has to name the same message and methods as OnEnable, so Message should keep its value
        // while the component is enabled.
        MessageRouter::RemoveListener<MessageType>(Message, {this, &SetAnimatorParameterOnMessage::OnMessage});
        MessageRouter::RemoveListener<MessageType, Parameter>(Message,
                                                              {this, &SetAnimatorParameterOnMessage::OnMessageParam});
    }

    engine::Handle<engine::Animator> m_animator;

private:
    void OnMessage(const MessageType& p_message) { OnMessageParam(p_message, {}); }

    void OnMessageParam(const MessageType& p_message, const Parameter& p_param) {
        if (p_message == Message) {
            ApplyParameter(GetValueToApply(p_param));
        }
    }
};

template <class Message>
class SetAnimatorBoolOnMessage : public SetAnimatorParameterOnMessage<Message, bool> {
    // The this-> is required: the base class depends on a template parameter, so its members are
    // not found by plain name.
    void ApplyParameter(const bool& p_value) override { this->m_animator->SetBool(this->ParameterToSet, p_value); }
};

template <class Message>
class SetAnimatorFloatOnMessage : public SetAnimatorParameterOnMessage<Message, float> {
    void ApplyParameter(const float& p_value) override { this->m_animator->SetFloat(this->ParameterToSet, p_value); }
};

template <class Message>
class SetAnimatorIntOnMessage : public SetAnimatorParameterOnMessage<Message, int> {
    void ApplyParameter(const int& p_value) override { this->m_animator->SetInteger(this->ParameterToSet, p_value); }
};

template <class Message>
class SetAnimatorTriggerOnMessage : public SetAnimatorParameterOnMessage<Message, std::any> {
    void ApplyParameter(const std::any& /*p_value*/) override { this->m_animator->SetTrigger(this->ParameterToSet); }
};

class SetAnimatorBoolOnStringMessage : public SetAnimatorBoolOnMessage<std::string> {};
class SetAnimatorFloatOnStringMessage : public SetAnimatorFloatOnMessage<std::string> {};
class SetAnimatorIntOnStringMessage : public SetAnimatorIntOnMessage<std::string> {};
class SetAnimatorTriggerOnStringMessage : public SetAnimatorTriggerOnMessage<std::string> {};

}  // namespace Fenwold::Messaging::Animation
