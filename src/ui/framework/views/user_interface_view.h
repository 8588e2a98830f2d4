// The root of the user interface: where everybody finds its layers, screens, preloaders and covers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/injection/container.h"
#include "ui/framework/components/ui_component.h"
#include "ui/framework/components/ui_views.h"

namespace platform {
class Camera;
}

namespace calverin {

class FillCover;
class IBlackPreloaderView;
class IGameTitlePreloaderView;
class IInvestigationLaunchPreloaderView;
class ILevelPreloaderView;
class ILocationLaunchPreloaderView;
class IMainPreloaderView;
class IPrefabController;
class IPreloaderView;
class IUIChapterTitle;
class IUIGamePanel;
class IUILocationTimeLabel;
class LocationScreenView;
class SolidFill;
class UIRaycastInterceptingArea;
class UISounds;
class UITutorialPopupLayer;
class VideoCover;

/// Lies in the start scene, before there is a root, with what the first frame needs.
/// Fields: cameraDisplay, mainPreloaderView.
class UserInterfaceViewContainer final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<Camera>& cameraDisplay() const { return _cameraDisplay; }
    const Ref<IMainPreloaderView>& mainPreloaderView() const { return _mainPreloaderView; }

private:
    void DoManagedDispose() override;

    Ref<Camera> _cameraDisplay;
    Ref<IMainPreloaderView> _mainPreloaderView;
};

/// The template "Prefabs/UI/UI" sets a field for each getter. The layers, the location screen, the covers and the
/// sounds are always there; a preloader or a caption may be absent.
class UserInterfaceView final : public CanvasView, public virtual IBoundsObject {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<Camera>& uiCamera() const { return _camera; }
    /// Also makes it the camera of the root's canvas.
    void setUiCamera(Ref<Camera> camera);
    const Ref<Camera>& videoCamera() const { return _videoCamera; }

    const Ref<SceneObject>& windowLayer() const { return _windowLayer; }
    const Ref<SceneObject>& windowLayerUnderCover() const { return _windowLayerUnderCover; }
    const Ref<SceneObject>& preloadersLayer() const { return _preloadersLayer; }
    const Ref<SceneObject>& hintLayer() const { return _hintLayer; }
    const Ref<UITutorialPopupLayer>& tutorialPopupLayer() const { return _tutorialPopupLayer; }

    const Ref<LocationScreenView>& locationScreen() const { return _locationScreen; }
    /// The game screen's, if there is one.
    Ref<IUIGamePanel> gamePanel() const;
    const Ref<IUILocationTimeLabel>& locationTimeLabel() const { return _locationTimeLabel; }
    const Ref<IUIChapterTitle>& chapterTitle() const { return _chapterTitle; }

    const Ref<IMainPreloaderView>& mainPreloaderTemp() const { return _mainPreloaderTemp; }
    const Ref<IBlackPreloaderView>& blackPreloader() const { return _blackPreloader; }
    const Ref<ILevelPreloaderView>& levelPreloader() const { return _levelPreloader; }
    const Ref<IGameTitlePreloaderView>& gameTitlePreloader() const { return _gameTitlePreloader; }
    const Ref<IPreloaderView>& locationChangePreloader() const { return _locationChangePreloader; }
    const Ref<IInvestigationLaunchPreloaderView>& investigationLaunchPreloader() const {
        return _investigationLaunchPreloader;
    }
    const Ref<ILocationLaunchPreloaderView>& locationLaunchPreloader() const { return _locationLaunchPreloader; }

    const Ref<UIRaycastInterceptingArea>& raycastInterceptingArea() const { return _raycastInterceptingArea; }
    const Ref<FillCover>& fillCover() const { return _fillCover; }
    const Ref<VideoCover>& videoCover() const { return _videoCover; }
    const Ref<SolidFill>& fadeFill() const { return _fadeFill; }
    const Ref<UISounds>& uiSounds() const { return _uiSounds; }

    Rect GetBounds() const override;

    // Searches, in hierarchy order. A name is an object's own or the alias of a view on it.

    template <class T>
    std::vector<Ref<T>> GetElements(Inactive inactive) const {
        return object().GetComponentsInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetElement(std::string_view elementName, Inactive inactive) const {
        return As<T>(FindByName(elementName, BoundType::Of<T>(), inactive));
    }
    /// Each node is searched at any depth below the one before; "Goal[2]" is the second match. A last node that has
    /// too few matches gives the last of them.
    template <class T>
    Ref<T> GetElement(const std::vector<std::string>& path, Inactive inactive) const {
        return As<T>(FindByPath(path, BoundType::Of<T>(), inactive));
    }

    std::string ToString() const override { return DefaultToString("UserInterfaceView"); }

private:
    Ref<Behaviour> FindByName(std::string_view name, const BoundType& type, Inactive inactive) const;
    Ref<Behaviour> FindByPath(const std::vector<std::string>& path, const BoundType& type, Inactive inactive) const;
    void DoManagedDispose() override;

    Ref<Camera> _camera;
    Ref<Camera> _videoCamera;
    Ref<SceneObject> _windowLayer;
    Ref<SceneObject> _windowLayerUnderCover;
    Ref<SceneObject> _preloadersLayer;
    Ref<SceneObject> _hintLayer;
    Ref<UITutorialPopupLayer> _tutorialPopupLayer;
    Ref<LocationScreenView> _locationScreen;
    Ref<IUILocationTimeLabel> _locationTimeLabel;
    Ref<IUIChapterTitle> _chapterTitle;
    Ref<IMainPreloaderView> _mainPreloaderTemp;
    Ref<IBlackPreloaderView> _blackPreloader;
    Ref<ILevelPreloaderView> _levelPreloader;
    Ref<IGameTitlePreloaderView> _gameTitlePreloader;
    Ref<IPreloaderView> _locationChangePreloader;
    Ref<IInvestigationLaunchPreloaderView> _investigationLaunchPreloader;
    Ref<ILocationLaunchPreloaderView> _locationLaunchPreloader;
    Ref<UIRaycastInterceptingArea> _raycastInterceptingArea;
    Ref<FillCover> _fillCover;
    Ref<VideoCover> _videoCover;
    Ref<SolidFill> _fadeFill;
    Ref<UISounds> _uiSounds;
};

/// Makes the root under the container, with the container's camera and main preloader, ready for `SetupUI`.
Ref<UserInterfaceView> CreateUserInterfaceView(IPrefabController& prefabController,
                                               const UserInterfaceViewContainer& container);

}  // namespace calverin
