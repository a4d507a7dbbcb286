#include "ui/Register.h"

#include "engine/scene/Registry.h"
#include "ui/modals/ConnectionFeedbackManager.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/FlowActions.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavContextManager.h"
#include "ui/navigation/WidgetActions.h"
#include "ui/screens/GamepadInputNav.h"
#include "ui/screens/ViewController.h"
#include "ui/state/AbstractView.h"
#include "ui/state/UIConfiguration.h"
#include "ui/state/ViewAnimatorComponent.h"
#include "ui/widgets/ScreenOrientation.h"
#include "ui/widgets/ScrollRectSnap.h"
#include "ui/widgets/UIAnimationComponent.h"

namespace velmora {

namespace {

void RegisterStateFramework(engine::Registry& p_registry) {
    using namespace Fenwold::UI;
    using namespace Base::Components;
    p_registry.Add<Base::Config::UIConfiguration, Base::Config::ViewConfiguration, View::EmptyView>();
    p_registry.Add<ViewAnimatorComponent>();
}

void RegisterNavigation(engine::Registry& p_registry) {
    p_registry.Add<UINavContextManager, UINavContext, UINavScrollContext, UINavContextTable>();
    p_registry.Add<UINavControl, UINavControlButton, UINavControlToggle, UINavControlTrigger, UINavControlImgToggler>();
    p_registry.Add<UINavActivateObjectAction, UINavAndroidCheckerAction, UINavImageTogglerAction, UINavSetToggleAction,
                   UINavTriggerAction, UINavTriggerListAction, UINavActionComposite, UINavActionExecuter>();
    p_registry.Add<UINavChangeContextAction, UINavRevertContextAction, UINavSetActiveControlAction,
                   UINavListSetActiveControlAction, UINavChangeSceneAction, UINavQuitApplicationAction>();
}

void RegisterWidgets(engine::Registry& p_registry) {
    p_registry.Add<ScrollRectSnap, UIAnimationComponent>();
    p_registry.Add<ScreenOrientationRectSwitcher, ScreenOrientationToggler, ScreenOrientationScaleSwitcher>();
}

}  // namespace

void RegisterUI(engine::Registry& p_registry) {
    RegisterStateFramework(p_registry);
    RegisterNavigation(p_registry);
    RegisterWidgets(p_registry);
    p_registry.Add<ViewController, PopUpViewController, GamepadInputNav, LoadUIScene>();
    p_registry.Add<ModalManager, ConnectionFeedbackManager>();
}

}  // namespace velmora
