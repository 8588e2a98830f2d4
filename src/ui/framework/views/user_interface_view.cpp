/*
 * Builds the root of the user interface and searches its hierarchy. `CreateUserInterfaceView`
 * instantiates the root under the start scene's container, then gives it the container's camera
 * and moves the main preloader into its layer. Lookups by name and by path both rest on
 * `FindNamed`, which returns at most one behaviour per object; the templates in the header cast
 * what they find to the wanted type. Disposal goes through the field lists of the container and
 * the root separately.
 */
#include "ui/framework/views/user_interface_view.h"

#include "app/engine/reference_fields.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas.h"
#include "resources/asset.h"
#include "support/prefab/prefab_controller.h"
#include "support/text/component_path.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/components/ui_sounds.h"
#include "ui/framework/covers/fill_cover.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/screen_views.h"

namespace calverin {
namespace {

/// One behaviour for each object that matches, however many of its behaviours do.
std::vector<Ref<Behaviour>> FindNamed(const SceneObject& parent, std::string_view name, const BoundType& type,
                                      Inactive inactive) {
    std::vector<Ref<Behaviour>> matches;
    for (const Ref<Behaviour>& candidate : parent.GetComponentsInChildren<Behaviour>(inactive)) {
        // The alias is read from the candidate itself, so it names only the behaviour that carries
        // it, while the object's name counts for each behaviour on the object.
        const Ref<IViewAlias> aliased = TryAs<IViewAlias>(candidate);
        const bool isNamed = candidate->object().name() == name || (aliased && aliased->alias() == name);
        // Compares with the last match only, which is enough as long as the behaviours of one
        // object come one after another in the list.
        const bool isNewObject = matches.empty() || &matches.back()->object() != &candidate->object();
        // The type is tested per behaviour, so an object whose first behaviour has the wrong type
        // can still match through a later one.
        if (isNamed && isNewObject && type.cast(candidate.get())) {
            matches.push_back(candidate);
        }
    }
    return matches;
}

}  // namespace

void UserInterfaceViewContainer::DescribeFields(FieldList& fields) {
    UIComponent::DescribeFields(fields);
    fields.Add("cameraDisplay", &UserInterfaceViewContainer::_cameraDisplay).Required();
    fields.Add("mainPreloaderView", &UserInterfaceViewContainer::_mainPreloaderView).Required();
}

void UserInterfaceViewContainer::DoManagedDispose() {
    DisposeFields(_cameraDisplay, _mainPreloaderView);
}

void UserInterfaceView::DescribeFields(FieldList& fields) {
    CanvasView::DescribeFields(fields);
    fields.Add("windowLayer", &UserInterfaceView::_windowLayer).Required();
    fields.Add("windowLayerUnderCover", &UserInterfaceView::_windowLayerUnderCover).Required();
    fields.Add("preloadersLayer", &UserInterfaceView::_preloadersLayer).Required();
    fields.Add("hintLayer", &UserInterfaceView::_hintLayer).Required();
    fields.Add("tutorialPopupLayer", &UserInterfaceView::_tutorialPopupLayer).Required();
    fields.Add("locationScreen", &UserInterfaceView::_locationScreen).Required();
    fields.Add("raycastInterceptingArea", &UserInterfaceView::_raycastInterceptingArea).Required();
    fields.Add("fillCover", &UserInterfaceView::_fillCover).Required();
    fields.Add("videoCover", &UserInterfaceView::_videoCover).Required();
    fields.Add("fadeFill", &UserInterfaceView::_fadeFill).Required();
    fields.Add("uiSounds", &UserInterfaceView::_uiSounds).Required();
    fields.Add("videoCamera", &UserInterfaceView::_videoCamera).Required();
    fields.Add("locationTimeLabel", &UserInterfaceView::_locationTimeLabel);
    fields.Add("chapterTitle", &UserInterfaceView::_chapterTitle);
    fields.Add("mainPreloaderTemp", &UserInterfaceView::_mainPreloaderTemp);
    fields.Add("blackPreloader", &UserInterfaceView::_blackPreloader);
    fields.Add("levelPreloader", &UserInterfaceView::_levelPreloader);
    fields.Add("gameTitlePreloader", &UserInterfaceView::_gameTitlePreloader);
    fields.Add("locationChangePreloader", &UserInterfaceView::_locationChangePreloader);
    fields.Add("investigationLaunchPreloader", &UserInterfaceView::_investigationLaunchPreloader);
    fields.Add("locationLaunchPreloader", &UserInterfaceView::_locationLaunchPreloader);
}

void UserInterfaceView::setUiCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    // The root object must carry a `Canvas`; the result is used without a check.
    GetComponent<Canvas>()->setWorldCamera(_camera);
}

Ref<IUIGamePanel> UserInterfaceView::gamePanel() const {
    // Only the location screen is checked for null; once it is there, its game view must be there
    // too.
    return _locationScreen ? _locationScreen->gameUiView()->gamePanelView() : nullptr;
}

Rect UserInterfaceView::GetBounds() const {
    return GetWorldBounds(object());
}

Ref<Behaviour> UserInterfaceView::FindByName(std::string_view name, const BoundType& type, Inactive inactive) const {
    const std::vector<Ref<Behaviour>> matches = FindNamed(object(), name, type, inactive);
    return matches.empty() ? nullptr : matches.front();
}

Ref<Behaviour> UserInterfaceView::FindByPath(const std::vector<std::string>& path, const BoundType& type,
                                             Inactive inactive) const {
    // Stays null for an empty path, which therefore finds nothing.
    Ref<Behaviour> found;
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        const bool isLast = depth + 1 == path.size();
        const PathNode node = ComponentPathUtil::ParsePathNode(path[depth]);
        // Each step searches below the one object chosen before it. There is no going back to try
        // another match, so a path fails if its chosen "Goal" lacks the next node, even when a
        // second "Goal" has it.
        const std::vector<Ref<Behaviour>> matches = FindNamed(found ? found->object() : object(), node.name,
                                                              isLast ? type : BoundType::Of<Behaviour>(), inactive);
        const int count = static_cast<int>(matches.size());
        // With two matches, a last node "Goal[3]" becomes min(3, 2) = 2 and gives the second. The
        // same node earlier in the path keeps its 3, which exceeds 2, and the search returns null.
        // With no matches the last node's number becomes 0 and is rejected below as well.
        const int number = isLast ? std::min(node.number, count) : node.number;
        if (number < 1 || number > count) {
            return nullptr;
        }
        // Node numbers start at 1, the vector's indices at 0.
        found = matches[number - 1];
    }
    return found;
}

void UserInterfaceView::DoManagedDispose() {
    CanvasView::DoManagedDispose();
    // The list leaves out the camera given to `setUiCamera`: it comes from the container, which
    // disposes its own field for it.
    DisposeFields(_tutorialPopupLayer, _locationScreen, _raycastInterceptingArea, _fillCover, _videoCover, _fadeFill,
                  _uiSounds, _locationTimeLabel, _chapterTitle, _mainPreloaderTemp, _blackPreloader, _levelPreloader,
                  _gameTitlePreloader, _locationChangePreloader, _investigationLaunchPreloader,
                  _locationLaunchPreloader);
}

Ref<UserInterfaceView> CreateUserInterfaceView(IPrefabController& prefabController,
                                               const UserInterfaceViewContainer& container) {
    const Ref<UserInterfaceView> view =
        prefabController.Instantiate<UserInterfaceView>(Asset::Prefab("Prefabs/UI/UI", true), container);
    view->setUiCamera(container.cameraDisplay());
    SceneObject& mainPreloader = *container.mainPreloaderView()->gameObject();
    // `Keep::Local` carries the preloader's local values over from its old parent, so the scale
    // and the stretch are set afresh right after to make it fill the layer.
    mainPreloader.SetParent(view->preloadersLayer().get(), Keep::Local);
    mainPreloader.setLocalScale(Vec3(1));
    RectTransform::Of(mainPreloader).StretchOverParent();
    view->locationScreen()->SetActive(true);
    return view;
}

}  // namespace calverin
