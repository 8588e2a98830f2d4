// What the start scene hands to the application.
#pragma once

#include "app/engine/entity_behaviour.h"

namespace platform {
class Template;
}

namespace calverin {

class IInputView;
class IOptionsObject;

class InitReferenceProvider final : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<IInputView>& inputView() const { return _inputView; }
    Ref<IOptionsObject> optionsObject() const;
    /// The object that has the UI's view container.
    const Ref<SceneObject>& uiContainer() const { return _uiContainer; }
    /// The parent of the scene objects that all scenes share.
    const Ref<SceneObject>& commonContainer() const { return _commonContainer; }

    std::string ToString() const override { return "InitReferenceProvider{}"; }

private:
    /// Lets go of the references, which belong to the scene.
    void DoManagedDispose() override;

    Ref<IInputView> _inputView;
    Ref<Template> _optionsObject;
    Ref<SceneObject> _uiContainer;
    Ref<SceneObject> _commonContainer;
};

}  // namespace calverin
