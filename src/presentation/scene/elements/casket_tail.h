// The coloured trail of what flies out of a casket.
#pragma once

#include "presentation/views/view.h"

namespace calverin {

class IStateObject;

namespace CasketTailState {
inline constexpr std::string_view kWhite = "White";
inline constexpr std::string_view kGreen = "Green";
inline constexpr std::string_view kBlue = "Blue";
}  // namespace CasketTailState

class ICasketTail : public virtual IView {
public:
    virtual void SetState(std::string_view state) = 0;
};

/// Field: stateObject, which has a look for each colour.
class CasketTail final : public View, public ICasketTail {
public:
    static void DescribeFields(FieldList& fields);

    void SetState(std::string_view state) override;

private:
    void DoManagedDispose() override;

    Ref<IStateObject> _stateObject;
};

}  // namespace calverin
