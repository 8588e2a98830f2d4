// The UI's intercepting area as the rules see it: while a booster is aimed, it catches the taps that miss the board.
#pragma once

#include "core/injection/container.h"
#include "match3/rules/input/field_surface.h"

namespace calverin {

class IUIController;
class UIRaycastInterceptingArea;

class FieldOutsideArea final : public IFieldOutsideArea {
public:
    using Inject = Deps<IUIController>;
    explicit FieldOutsideArea(IUIController& uiController) : _uiController(uiController) {}

    void InterceptOutside(IFieldSurface* field) override;
    void AddTriggerCallback(TriggerDidExecuteCallback callback) override;
    void RemoveTriggerCallback(const TriggerDidExecuteCallback& callback) override;

private:
    UIRaycastInterceptingArea& area() const;

    IUIController& _uiController;
};

}  // namespace calverin
