#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/navigation/UINavContextId.h"

namespace engine {
class ClipPlayer;
class EventTrigger;
class Image;
class Text;
class Texture;
}  // namespace engine

namespace velmora {

/// The queue of a scene's dialogs, shown one at a time, lowest priority first. Posting without one does nothing.
class ModalManager : public engine::Component {
public:
    static constexpr int CupUnlockedPriority = std::numeric_limits<int>::min();
    static constexpr int GamepadFoundPriority = -10;
    static constexpr int GamepadConnectedPriority = -9;
    static constexpr int NormalPriority = 1;
    static constexpr int TutorialPriority = 2;
    static constexpr int RatePriority = 100;
    static constexpr int PromotionPriority = 200;
    /// It is this priority, not the message's type, that chooses the layout with the picture.
    static constexpr int CallToActionPriority = std::numeric_limits<int>::max();

    static void Describe(engine::Schema<ModalManager>& p_schema);

    /// A notice with an OK button. With `p_onBeforeShow`, the dialog waits for `Acknowledge` after that call.
    static void AddModal(std::string p_title, std::string p_description, engine::Callback<> p_onClick, int p_priority,
                         engine::Callback<> p_onBeforeShow = nullptr);
    /// A question.
    static void AddModal(std::string p_title, std::string p_description, engine::Callback<> p_onYes,
                         engine::Callback<> p_onNo, int p_priority, engine::Callback<> p_onBeforeShow = nullptr);
    static void AddCallToActionModal(std::string p_title, std::string p_description, std::string p_buttonText,
                                     engine::Callback<> p_onButton, engine::Callback<> p_onClose, int p_priority,
                                     engine::Callback<> p_onBeforeShow, std::shared_ptr<engine::Texture> p_picture);
    /// For a dialog with a look of its own: when its turn comes it is called and its context gets the focus, until it
    /// calls `Acknowledge`.
    static void AddOwnDialog(UINavContextId p_context, int p_priority, engine::Callback<> p_onShow);
    static void Acknowledge();
    /// Messages may show from ten frames after this call.
    static void ActivateSystem();

private:
    enum class ModalType { YesNo, Ok, CallToAction, Own };

    struct ModalMessage {
        int Priority = 0;
        ModalType Type = ModalType::Ok;
        std::string Title;
        std::string Description;
        engine::Callback<> OnBeforeMessage;
        engine::Callback<> OnYes;
        engine::Callback<> OnNo{};
        std::string ButtonText{};
        std::shared_ptr<engine::Texture> ImageTexture{};
        UINavContextId OwnContext = UINavContextId::None;
    };

    /// What the two layouts have in common. Their clip players have the clips "pop_up_in" and "pop_up_bg_in".
    struct Layout {
        static void Describe(engine::Schema<Layout>& p_schema);

        engine::Handle<engine::Object> Root;
        engine::Handle<engine::Text> Title;
        engine::Handle<engine::Text> Description;
        engine::Handle<engine::ClipPlayer> Animation;
    };

    static void AddMessageToList(ModalMessage p_message);

    void OnCreate() override;
    void OnStart() override;

    engine::Routine RunQueue();
    engine::Routine Present(ModalMessage p_message);
    engine::Routine GiveTurn(ModalMessage p_message);
    engine::Routine AwaitAcknowledgement(engine::Callback<> p_call);
    engine::Routine AwaitAnswer(ModalMessage p_message);
    engine::Routine HoldFocus(UINavContextId p_id);
    engine::Routine ShowBackground();
    const Layout& SwitchLayoutOn(bool p_callToAction);
    void SwitchOff();
    void ReleaseFocus();
    void Fill(const Layout& p_layout, const ModalMessage& p_message);
    void Arm(engine::EventTrigger& p_button, engine::Callback<> p_answer);

    static inline engine::Handle<ModalManager> s_instance;

    Layout m_dialog;
    Layout m_callToAction;
    engine::Handle<engine::EventTrigger> m_yesTrigger;
    engine::Handle<engine::EventTrigger> m_noTrigger;
    engine::Handle<engine::EventTrigger> m_okTrigger;
    engine::Handle<engine::EventTrigger> m_callToActionButtonTrigger;
    engine::Handle<engine::EventTrigger> m_closeTrigger;
    engine::Handle<engine::Text> m_callToActionButtonText;
    engine::Handle<engine::Image> m_callToActionImage;

    bool m_activateOnStart = false;  // for a scene in which no code activates it

    std::vector<ModalMessage> m_messages;  // by rising priority
    const Layout* m_shownLayout = nullptr;
    engine::Operation m_queue;
    engine::Operation m_focus;
    engine::Operation m_backgroundDelay;
    bool m_receivedMessage = false;
    bool m_isArmed = false;
    bool m_showingBackground = false;
};

}  // namespace velmora
