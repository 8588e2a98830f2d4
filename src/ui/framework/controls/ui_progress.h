// Bars that show a share from 0 to 1.
#pragma once

#include "platform/ui/controls/slider.h"
#include "ui/framework/controls/ui_image.h"

namespace calverin {

class IProgress : public virtual Object {
public:
    virtual float progress() const = 0;
    virtual void setProgress(float value) = 0;
};

class UISlider final : public UIControl<Slider> {};

/// Fields: progress (to start with).
class UIProgress : public UIComponent, public virtual IProgress {
public:
    static constexpr float kMinProgress = 0;
    static constexpr float kMaxProgress = 1;

    static void DescribeFields(FieldList& fields);

    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }

    float progress() const override { return _progress; }
    /// Refuses a value outside the range, and ignores a change too small to see.
    void setProgress(float value) override;

    std::string ToString() const override;

protected:
    virtual void ProgressDidChange(float value) = 0;

    void OnStart() override { ProgressDidChange(_progress); }
    void DoManagedDispose() override { _progress = 0; }

private:
    float _progress = 0;
};

/// Drives a slider whose range is 0 to 100. Fields: sliderDisplay (by default the one on its object).
class UIProgressBar final : public UIProgress {
public:
    static void DescribeFields(FieldList& fields);

private:
    void ProgressDidChange(float value) override;
    void DoManagedDispose() override;

    Ref<UISlider> _sliderDisplay;
};

/// Fields, both optional: scaleView (a filled image), iconView.
class UIAccumulativeProgressBar : public UIProgress {
public:
    static void DescribeFields(FieldList& fields);

    void SetIcon(Ref<Sprite> sprite);
    void SetIcon(Ref<IResource<Sprite>> resource);

protected:
    void ProgressDidChange(float value) override;
    void DoManagedDispose() override;

private:
    Ref<UIImage> _scaleView;
    Ref<UIImage> _iconView;
};

}  // namespace calverin
