// The card that slides in at the top right of the location screen to announce a mission.
#pragma once

#include "resources/resource.h"
#include "ui/framework/hints/ui_hint.h"

namespace platform {
class Sprite;
}

namespace calverin {

class ITrigger;
class UIImage;
class UIRichText;

/// Fields: titleDisplay and, both optional, iconDisplay and clickableArea.
class UINewMissionHint final : public UIHint, public virtual IAlphaObject {
public:
    static void DescribeFields(FieldList& fields);

    void Setup(std::string localizedTitle, Ref<IResource<Sprite>> iconRes);
    const Ref<ITrigger>& clickTrigger() const { return _clickableArea; }

    /// The anchored one, which is what its animations move.
    Vec3 position() const override { return Vec3(anchoredPosition(), 0); }
    void setPosition(const Vec3& position) override { setAnchoredPosition(Vec2(position)); }
    float alpha() const override;
    void setAlpha(float alpha) override;

private:
    void DoManagedDispose() override;

    Ref<UIImage> _iconDisplay;
    Ref<UIRichText> _titleDisplay;
    Ref<ITrigger> _clickableArea;
};

}  // namespace calverin
