/*
 * Turns data set in a scene into calls of `MessageRouter`. An info struct holds one message, with
 * or without a parameter, and its `Raise` picks the matching router overload. The dispatchers hold
 * such infos and decide when to raise them: on a call by name, or when a collider is entered or
 * left. Raising is immediate, so the listeners run inside the dispatcher's call, which must
 * therefore come on the main thread.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "framework/events/MessageRouter.h"

// Components that let a scene raise the router's messages without any code.
namespace Fenwold::Messaging {

// The flag is off by default, so a collision dispatcher stays silent until its data turns it on,
// while the dispatchers that work by name raise without looking at it.
struct BaseMessageInfo {
    /// Only the conditional dispatchers look at this.
    bool DispatchMessage = false;
};

template <class Message>
struct MessageInfoNoParam : BaseMessageInfo {
    static void Describe(engine::Schema<MessageInfoNoParam>& p_schema) {
        p_schema.Field("dispatch_message", &MessageInfoNoParam::DispatchMessage);
        p_schema.Field("message_to_send", &MessageInfoNoParam::MessageToSend);
    }

    // Not virtual: the struct with a parameter hides this one. Called through a reference to this
    // base, `Raise` would drop the parameter and reach other listeners, so the dispatchers keep
    // the exact `Info` type.
    void Raise() const { MessageRouter::RaiseMessage(MessageToSend); }

    // An info whose message is never set still raises the type's default, such as an empty string
    // or 0.
    Message MessageToSend{};
};

template <class Message, class Parameter>
struct MessageInfoWithParam : MessageInfoNoParam<Message> {
    static void Describe(engine::Schema<MessageInfoWithParam>& p_schema) {
        p_schema.template Base<MessageInfoNoParam<Message>>();
        p_schema.Field("param", &MessageInfoWithParam::Param);
    }

    // Heard only by listeners of this value with exactly this parameter type: an `int` 3 does not
    // reach those added for `float`, nor the type's or the global listeners.
    void Raise() const { MessageRouter::RaiseMessage(this->MessageToSend, Param); }

    Parameter Param{};
};

using StringMessageInfo = MessageInfoNoParam<std::string>;
using StringMessageInfoWithIntParam = MessageInfoWithParam<std::string, int>;
using StringMessageInfoWithStringParam = MessageInfoWithParam<std::string, std::string>;

/// Raises its messages when it is called by their names. The two lists run in parallel.
template <class Info>
class BaseMessageDispatcher : public engine::Component {
public:
    static void Describe(engine::Schema<BaseMessageDispatcher>& p_schema) {
        p_schema.Field("message_names", &BaseMessageDispatcher::MessageNames);
        p_schema.Field("messages_to_send", &BaseMessageDispatcher::MessagesToSend);
        p_schema.Method("DispatchMessage", &BaseMessageDispatcher::DispatchMessage);
    }

    /// Every message of this name, in any case. A name that has no message is passed over.
    void DispatchMessage(const std::string& p_messageName) const {
        // The shorter list sets the end: with three names and two messages, the third name is
        // ignored. There is no early exit, as a name may stand in the list several times.
        for (std::size_t index = 0; index < std::min(MessageNames.size(), MessagesToSend.size()); ++index) {
            if (engine::EqualsIgnoringCase(MessageNames[index], p_messageName)) {
                MessagesToSend[index].Raise();
            }
        }
    }

    std::vector<std::string> MessageNames;
    std::vector<Info> MessagesToSend;
};

template <class Message>
class MessageDispatcher : public BaseMessageDispatcher<MessageInfoNoParam<Message>> {
public:
    // Bypasses both lists and raises the caller's own value, which need not occur in them.
    void DispatchValue(const Message& p_message) const { MessageRouter::RaiseMessage(p_message); }
};

template <class Message, class Parameter>
class MessageDispatcherWithParam : public BaseMessageDispatcher<MessageInfoWithParam<Message, Parameter>> {
public:
    void DispatchValue(const Message& p_message) const { MessageRouter::RaiseMessage(p_message); }
    void DispatchMessageWithParam(const Message& p_message, const Parameter& p_param) const {
        MessageRouter::RaiseMessage(p_message, p_param);
    }
};

class StringMessageDispatcher : public MessageDispatcher<std::string> {};

/// Raises a message when anything enters or leaves its object's collider, if that message's flag is set.
template <class Info>
class MessageDispatcherOnCollision : public engine::Component {
public:
    static void Describe(engine::Schema<MessageDispatcherOnCollision>& p_schema) {
        p_schema.Field("message_on_trigger_enter", &MessageDispatcherOnCollision::MessageOnTriggerEnter);
        p_schema.Field("message_on_trigger_exit", &MessageDispatcherOnCollision::MessageOnTriggerExit);
    }

    static void CheckDispatchMessage(const Info& p_messageInfo) {
        if (p_messageInfo.DispatchMessage) {
            p_messageInfo.Raise();
        }
    }

    Info MessageOnTriggerEnter;
    Info MessageOnTriggerExit;

private:
    // The other collider is not passed on, so listeners learn that something entered but not what.
    void OnTriggerEnter(engine::Collider& /*p_other*/) override { CheckDispatchMessage(MessageOnTriggerEnter); }
    void OnTriggerExit(engine::Collider& /*p_other*/) override { CheckDispatchMessage(MessageOnTriggerExit); }
};

class StringMessageDispatcherOnCollision : public MessageDispatcherOnCollision<StringMessageInfo> {};
class StringMessageDispatcherOnCollisionWithIntParam
    : public MessageDispatcherOnCollision<StringMessageInfoWithIntParam> {};
class StringMessageDispatcherOnCollisionWithStringParam
    : public MessageDispatcherOnCollision<StringMessageInfoWithStringParam> {};

}  // namespace Fenwold::Messaging
