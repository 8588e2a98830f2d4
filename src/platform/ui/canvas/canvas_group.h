// Fades, disables or makes untouchable everything on and below its object. Nested groups combine.
//
// Template fields: alpha (1), interactable (true), blocksRaycasts (true).
#pragma once

#include "platform/ui/canvas/ui_behaviour.h"

namespace platform {

class CanvasGroup final : public UIBehaviour, public IRaycastFilter {
public:
    static void DescribeFields(FieldList& fields);

    /// A transparent group still catches the pointer.
    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// False disables the controls below, which still catch the pointer.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    /// False lets the pointer through.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    bool IsRaycastLocationValid(Vec2, const Camera*) override { return _blocksRaycasts; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshControls() const;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace platform
