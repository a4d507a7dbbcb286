/*
 * Queues dialogs posted through static calls and plays them one after another in a single endless
 * routine. RunQueue takes the first message and waits for its whole turn: Present shows it in one
 * of two shared layouts and waits for a click, while GiveTurn hands the focus to a dialog drawn
 * elsewhere and waits for Acknowledge. A layout stays on between messages that both use it;
 * SwitchOff hides it and gives the focus back when the list is empty or another dialog's turn
 * comes. Messages may be posted before ActivateSystem, but show only after it.
 */
#include "ui/modals/ModalManager.h"

#include "core/sound/Sonvale.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiEvents.h"
#include "engine/scene/Schema.h"
#include "ui/navigation/UINavContextManager.h"

namespace velmora {

namespace {

constexpr std::string_view MODAL_ANIM = "pop_up_in";
constexpr std::string_view BG_ANIM = "pop_up_bg_in";
constexpr int kActivationFrames = 10;
constexpr float kBackgroundDelaySeconds = 0.5f;
constexpr float kFocusRetrySeconds = 0.2f;

}  // namespace

void ModalManager::Layout::Describe(engine::Schema<Layout>& p_schema) {
    p_schema.Field("root", &Layout::Root).Required();
    p_schema.Field("title", &Layout::Title).Required();
    p_schema.Field("description", &Layout::Description).Required();
    p_schema.Field("animation", &Layout::Animation).Required();
}

void ModalManager::Describe(engine::Schema<ModalManager>& p_schema) {
    p_schema.Field("dialog", &ModalManager::m_dialog).Required();
    p_schema.Field("call_to_action", &ModalManager::m_callToAction).Required();
    p_schema.Field("yes_trigger", &ModalManager::m_yesTrigger).Required();
    p_schema.Field("no_trigger", &ModalManager::m_noTrigger).Required();
    p_schema.Field("ok_trigger", &ModalManager::m_okTrigger).Required();
    p_schema.Field("call_to_action_button_trigger", &ModalManager::m_callToActionButtonTrigger).Required();
    p_schema.Field("close_trigger", &ModalManager::m_closeTrigger).Required();
    p_schema.Field("call_to_action_button_text", &ModalManager::m_callToActionButtonText).Required();
    p_schema.Field("call_to_action_image", &ModalManager::m_callToActionImage).Required();
    p_schema.Field("activate_on_start", &ModalManager::m_activateOnStart);
}

void ModalManager::OnCreate() {
    if (s_instance) {
        engine::Destroy(*this);
        return;
    }
    s_instance = this;
    for (const Layout* layout : {&m_dialog, &m_callToAction}) {
        // On a layer of its own, so that it plays together with the background's clip.
        if (engine::ClipState* dialogClip = layout->Animation->Find(MODAL_ANIM)) {
            dialogClip->SetLayer(1);
        }
    }
}

void ModalManager::OnStart() {
    if (m_activateOnStart) {
        ActivateSystem();
    }
}

void ModalManager::AddModal(std::string p_title, std::string p_description, engine::Callback<> p_onClick,
                            int p_priority, engine::Callback<> p_onBeforeShow) {
    // The click goes into OnYes, which is what AwaitAnswer arms the OK button with; OnNo stays
    // empty.
    AddMessageToList({p_priority, ModalType::Ok, std::move(p_title), std::move(p_description),
                      std::move(p_onBeforeShow), std::move(p_onClick)});
}

void ModalManager::AddModal(std::string p_title, std::string p_description, engine::Callback<> p_onYes,
                            engine::Callback<> p_onNo, int p_priority, engine::Callback<> p_onBeforeShow) {
    AddMessageToList({p_priority, ModalType::YesNo, std::move(p_title), std::move(p_description),
                      std::move(p_onBeforeShow), std::move(p_onYes), std::move(p_onNo)});
}

void ModalManager::AddCallToActionModal(std::string p_title, std::string p_description, std::string p_buttonText,
                                        engine::Callback<> p_onButton, engine::Callback<> p_onClose, int p_priority,
                                        engine::Callback<> p_onBeforeShow, std::shared_ptr<engine::Texture> p_picture) {
    AddMessageToList({p_priority, ModalType::CallToAction, std::move(p_title), std::move(p_description),
                      std::move(p_onBeforeShow), std::move(p_onButton), std::move(p_onClose), std::move(p_buttonText),
                      std::move(p_picture)});
}

void ModalManager::AddOwnDialog(UINavContextId p_context, int p_priority, engine::Callback<> p_onShow) {
    // p_onShow travels as OnBeforeMessage, which GiveTurn calls when the turn comes.
    AddMessageToList({.Priority = p_priority,
                      .Type = ModalType::Own,
                      .OnBeforeMessage = std::move(p_onShow),
                      .OwnContext = p_context});
}

void ModalManager::AddMessageToList(ModalMessage p_message) {
    if (s_instance) {
        std::vector<ModalMessage>& messages = s_instance->m_messages;
        // Equal priorities keep the order of posting: with 1, 2 and 100 waiting, a new 2 goes in
        // just before the 100. The message on screen has already left the list, so a more urgent
        // one waits until it is answered.
        const auto place = std::ranges::upper_bound(messages, p_message.Priority, {}, &ModalMessage::Priority);
        messages.insert(place, std::move(p_message));
    }
}

void ModalManager::Acknowledge() {
    if (s_instance) {
        s_instance->m_receivedMessage = true;
    }
}

void ModalManager::ActivateSystem() {
    // RunQueue never returns, so without this test a further call would start a second queue over
    // the same list.
    if (s_instance && s_instance->m_queue.IsDone()) {
        s_instance->m_queue = s_instance->Start(s_instance->RunQueue());
    }
}

engine::Routine ModalManager::RunQueue() {
    for (int frame = 0; frame < kActivationFrames; ++frame) {
        co_await engine::NextFrame();
    }
    while (true) {
        while (!m_messages.empty()) {
            // Taken out before its turn, so that Present finds in m_messages.front() what comes
            // next.
            ModalMessage next = std::move(m_messages.front());
            m_messages.erase(m_messages.begin());
            engine::Routine turn = next.Type == ModalType::Own ? GiveTurn(next) : Present(next);
            co_await std::move(turn);
        }
        // Runs each frame while the list is empty, but does its work only the first time:
        // m_shownLayout is null after that.
        SwitchOff();
        co_await engine::NextFrame();
    }
}

engine::Routine ModalManager::Present(ModalMessage p_message) {
    const Layout& layout = SwitchLayoutOn(p_message.Priority == CallToActionPriority);
    // The buttons are set before the wait: the focus arrives meanwhile, and keeps only those that are showing.
    Fill(layout, p_message);
    m_focus.Stop();
    m_focus = Start(HoldFocus(&layout == &m_dialog ? UINavContextId::PopupGeneric : UINavContextId::CallToActionPopUp));

    if (p_message.OnBeforeMessage) {
        co_await AwaitAcknowledgement(p_message.OnBeforeMessage);
    }

    // Still true when the last dialog left the background up for this one; then it isn't started
    // again.
    if (!std::exchange(m_showingBackground, true)) {
        m_backgroundDelay = Start(ShowBackground());
    }
    layout.Animation->PlayForward(MODAL_ANIM);
    Sonvale::Play("sfx_ui_buttonupgrades");
    co_await AwaitAnswer(p_message);

    layout.Animation->PlayBackward(MODAL_ANIM);
    // The background leaves only if no dialog of these layouts comes next. If the answer came 0.3
    // seconds in, the 0.5 second delay is still running: it is stopped, and there is no background
    // clip to play backward.
    if (m_messages.empty() || m_messages.front().Type == ModalType::Own) {
        if (m_backgroundDelay.IsDone()) {
            layout.Animation->PlayBackward(BG_ANIM);
        }
        m_backgroundDelay.Stop();
        m_showingBackground = false;
    }
    // The layout must stay on until its clips have run out; a background that is staying isn't
    // waited for.
    while (layout.Animation->IsPlaying(MODAL_ANIM) || (!m_showingBackground && layout.Animation->IsPlaying(BG_ANIM))) {
        co_await engine::NextFrame();
    }
}

engine::Routine ModalManager::GiveTurn(ModalMessage p_message) {
    SwitchOff();
    m_focus = Start(HoldFocus(p_message.OwnContext));
    co_await AwaitAcknowledgement(p_message.OnBeforeMessage);
    ReleaseFocus();
}

engine::Routine ModalManager::AwaitAcknowledgement(engine::Callback<> p_call) {
    // Cleared before the call, since the call itself may already Acknowledge.
    m_receivedMessage = false;
    p_call();
    // p_call is tested each frame too, so the wait also ends if the callback becomes empty.
    while (!m_receivedMessage && p_call) {
        co_await engine::NextFrame();
    }
}

engine::Routine ModalManager::AwaitAnswer(ModalMessage p_message) {
    Arm(*m_yesTrigger, p_message.OnYes);
    Arm(*m_okTrigger, p_message.OnYes);
    Arm(*m_callToActionButtonTrigger, p_message.OnYes);
    Arm(*m_noTrigger, p_message.OnNo);
    Arm(*m_closeTrigger, p_message.OnNo);
    m_isArmed = true;
    while (m_isArmed) {
        co_await engine::NextFrame();
    }
}

void ModalManager::Arm(engine::EventTrigger& p_button, engine::Callback<> p_answer) {
    engine::Event<>& click = p_button.On(engine::UiEvent::PointerClick);
    // Without this the answers of earlier messages would run as well.
    click.RemoveAll(*this);
    click.Add(this, [this, p_answer] {
        // The first click takes the flag, so a double click or a second button can't answer again,
        // and a click while the dialog is leaving does nothing. Clearing it also lets AwaitAnswer
        // return.
        if (std::exchange(m_isArmed, false)) {
            p_answer();
        }
    });
}

engine::Routine ModalManager::ShowBackground() {
    co_await engine::Seconds(kBackgroundDelaySeconds);
    m_shownLayout->Animation->PlayForward(BG_ANIM);
}

// Runs until it is stopped or the navigation manager is gone. It looks again every 0.2 seconds
// because other code may change the context while a dialog is up.
engine::Routine ModalManager::HoldFocus(UINavContextId p_id) {
    const engine::Handle<UINavContextManager> navigation = UINavContextManager::Instance();
    if (navigation) {
        navigation->ChangeContext(p_id);
    }
    while (navigation) {
        if (navigation->ActiveContext() && navigation->ActiveContextId() != p_id) {
            navigation->ChangeContext(p_id);
        }
        co_await engine::Seconds(kFocusRetrySeconds);
    }
}

const ModalManager::Layout& ModalManager::SwitchLayoutOn(bool p_callToAction) {
    const Layout& wanted = p_callToAction ? m_callToAction : m_dialog;
    // For the same layout nothing is touched, so a background that is up stays up. After SwitchOff
    // the pointer is null, and the layout is set up anew.
    if (m_shownLayout != &wanted) {
        m_backgroundDelay.Stop();
        m_showingBackground = false;
        m_dialog.Root->SetActive(!p_callToAction);
        m_callToAction.Root->SetActive(p_callToAction);
        m_shownLayout = &wanted;
        // Left as they were last seen, the parts would show before their clips have brought them in.
        for (const std::string_view clip : {MODAL_ANIM, BG_ANIM}) {
            wanted.Animation->PlayForward(clip);
            wanted.Animation->Stop(clip);
        }
    }
    return wanted;
}

void ModalManager::SwitchOff() {
    // Swapping in null keeps later calls from reverting the context again.
    if (const Layout* shown = std::exchange(m_shownLayout, nullptr)) {
        shown->Root->SetActive(false);
        ReleaseFocus();
    }
}

void ModalManager::ReleaseFocus() {
    // Stopped before the revert, or HoldFocus would take the focus back at its next look.
    m_focus.Stop();
    if (const engine::Handle<UINavContextManager> navigation = UINavContextManager::Instance()) {
        navigation->RevertContext();
    }
}

void ModalManager::Fill(const Layout& p_layout, const ModalMessage& p_message) {
    p_layout.Title->SetText(p_message.Title);
    p_layout.Description->SetText(p_message.Description);
    m_callToActionButtonText->SetText(p_message.ButtonText);
    if (p_message.ImageTexture) {
        m_callToActionImage->SetTexture(p_message.ImageTexture);
    }
    // A call to action counts as two answers here too; an Own message never gets this far.
    const bool hasTwoAnswers = p_message.Type != ModalType::Ok;
    m_yesTrigger->GetObject().SetActive(hasTwoAnswers);
    m_noTrigger->GetObject().SetActive(hasTwoAnswers);
    m_okTrigger->GetObject().SetActive(!hasTwoAnswers);
}

}  // namespace velmora
