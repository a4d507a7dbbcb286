/*
 * Adds the UI's component types to the engine's registry that the caller passes in. RegisterUI is
 * the way in: it runs three file-local helpers, for the state framework, navigation and widgets,
 * and then adds the screens and modals itself. The helpers share nothing but the registry, which
 * they fill in place. The types are template arguments, so a name that no longer exists stops the
 * build and not the running game.
 */
#include "ui/Register.h"

#include "engine/scene/Registry.h"
#include "ui/bus/PointerEvents.h"
#include "ui/bus/ToggleEvents.h"
#include "ui/debugger/StateDebugger.h"
#include "ui/modals/ClosingNotice.h"
#include "ui/modals/ConnectionFeedbackManager.h"
#include "ui/modals/ModalManager.h"
#include "ui/modals/PromoPopup.h"
#include "ui/modals/SaveNotice.h"
#include "ui/navigation/FocusCheck.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavContextManager.h"
#include "ui/navigation/actions/FlowActions.h"
#include "ui/navigation/actions/ScreenActions.h"
#include "ui/navigation/actions/WidgetActions.h"
#include "ui/screens/GamepadInputNav.h"
#include "ui/screens/ViewController.h"
#include "ui/state/AbstractView.h"
#include "ui/state/StateComponents.h"
#include "ui/state/UIConfiguration.h"
#include "ui/state/ViewAnimatorComponent.h"
#include "ui/widgets/ButtonHelpers.h"
#include "ui/widgets/GraphicHelpers.h"
#include "ui/widgets/Markers.h"
#include "ui/widgets/ModelWindow.h"
#include "ui/widgets/ObjectHelpers.h"
#include "ui/widgets/ScreenOrientation.h"
#include "ui/widgets/ScrollRectSnap.h"
#include "ui/widgets/SkewModifier.h"
#include "ui/widgets/UIAnimationComponent.h"
#include "ui/widgets/UISetMesh.h"

namespace velmora {

namespace {

// The using directives build on each other: Extension and Debugger, like Base, are found through
// Fenwold::UI, so the first directive has to stay ahead of the rest. They end with the function,
// which keeps these names out of the other helpers.
void RegisterStateFramework(engine::Registry& p_registry) {
    using namespace Fenwold::UI;
    using namespace Base::Components;
    p_registry.Add<Base::Config::UIConfiguration, Base::Config::ViewConfiguration, View::EmptyView>();
    p_registry.Add<ViewAnimatorComponent, ChangeStateComponent, DisableLayerComponent, StateFlowComponent,
                   StateStackComponent>();

    using namespace Extension;
    p_registry.Add<PointerEventDispatcher, PointerEventListener, DropdownAnimatorTrigger, SkewModifier>();
    // The two listeners are added by their concrete classes. Their common base is a template with
    // a pure virtual ExecuteBehaviour, so no object of it can exist.
    p_registry.Add<ToggleEventDispatcher, ToggleEventListenerOnAnimator, ToggleEventListenerOnToggle, ToggleTrigger>();

    using namespace Debugger;
    // StateDebugComponent is left out for the same reason: its OnPressed is pure virtual, and the
    // two toggles derived from it stand here instead.
    p_registry.Add<StateDebuggerView, LayerDebugComponent, ChangeStateDebugComponent, DisableLayerDebugComponent>();
}

void RegisterNavigation(engine::Registry& p_registry) {
    p_registry.Add<UINavContextManager, UINavContext, UINavScrollContext, UINavContextTable>();
    p_registry.Add<UINavControl, UINavControlButton, UINavControlToggle, UINavControlTrigger, UINavControlImgToggler>();
    p_registry.Add<UINavActivateObjectAction, UINavAndroidCheckerAction, UINavImageTogglerAction, UINavSetToggleAction,
                   UINavTriggerAction, UINavTriggerListAction, UINavActionComposite, UINavActionExecuter>();
    p_registry.Add<UINavChangeContextAction, UINavRevertContextAction, UINavSetActiveControlAction,
                   UINavListSetActiveControlAction, UINavChangeSceneAction, UINavQuitApplicationAction>();
    p_registry.Add<UINavMapNextCupAction, UINavMapPrevCupAction>();
    // CheckFocusReach is handed over as a function pointer through a call of its own, as it is no
    // component type that Add could take.
    p_registry.AddSceneCheck(&CheckFocusReach);
}

void RegisterWidgets(engine::Registry& p_registry) {
    p_registry.Add<ScrollRectSnap, UIAnimationComponent, UISetMesh, AspectRatioScaler>();
    p_registry.Add<OldButtonToKestrixButton, ToggleHighlightHelper, ControllerPressToStart, PressToLeaveShareFrame>();
    p_registry
        .Add<CroppedStretchHelper, ModelWindow, ChangeFontOnStart, LoadImageFromBundle, TitleScroll, UICreditsScroll>();
    p_registry.Add<RaceToggleHelper, PS4IconHelper, CloseApp, TimedDeactivatableObject>();
    p_registry.Add<ScreenOrientationRectSwitcher, ScreenOrientationToggler, ScreenOrientationScaleSwitcher,
                   CameraAspectFollower>();
    p_registry.Add<EnableOnlyIfBrennix, DisableIfBrennix, BrennixScenes, BrennixUINavActionGroupOverride>();
    p_registry.Add<ConsoleManager, DisableIfDisableGamepad, DeletePreferences, GeometryForceUpdater, OnlineRemover,
                   TakeScreenshot>();
}

}  // namespace

// Adds to whatever the registry already holds and returns nothing, so the caller sees the result
// in the registry itself.
void RegisterUI(engine::Registry& p_registry) {
    RegisterStateFramework(p_registry);
    RegisterNavigation(p_registry);
    RegisterWidgets(p_registry);
    p_registry.Add<ViewController, PopUpViewController, GamepadInputNav, LoadUIScene>();
    p_registry.Add<ModalManager, ConnectionFeedbackManager, SaveNotice, ClosingNotice, PromoPopup>();
}

}  // namespace velmora
