/*
 * Turns a localization key into a text or a sprite on a display. `Translate` is the common way in,
 * from `OnAwake` or from a new key: it checks the manager and the key and leaves the rest to the
 * `DoTranslate` of the subclass. The sheet-based classes share one `DoTranslate`, which hands a
 * sprite resource to the target that each supplies through `display`.
 */
#include "ui/framework/labels/ui_localization.h"

#include "app/engine/reference_fields.h"
#include "core/log.h"
#include "localization/localization_manager.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {

// Returns the key's field so that a subclass can configure it further, as `UILocalizationText`
// does with `Names`.
Field& UILocalization::DescribeKeyFields(FieldList& fields) {
    fields.Add("translateOnEnabled", &UILocalization::_translateOnEnabled);
    return fields.Add("key", &UILocalization::_key);
}

// Translates at once, whatever `translateOnEnabled` says; that flag matters only to `OnAwake`.
void UILocalization::setCurrentKey(std::string key) {
    _key = std::move(key);
    Translate();
}

void UILocalization::Translate() {
    const Ref<ILocalizationManager> manager = LocalizationManager::instance();
    // Leaves quietly without a manager, and before the key is checked, so a missing key is not
    // reported in that case.
    if (!manager) {
        return;
    }
    if (_key.empty()) {
        ULog::Error("Missing currentKey (" + name() + ").");
        return;
    }
    DoTranslate(*manager);
}

void UILocalization::OnAwake() {
    if (_translateOnEnabled) {
        Translate();
    }
}

void UILocalizationText::DescribeFields(FieldList& fields) {
    DescribeKeyFields(fields).Names("text");
    fields.Add("textDisplay", &UILocalizationText::_textDisplay);
}

void UILocalizationText::DoTranslate(ILocalizationManager& manager) {
    // A label set in the fields wins; otherwise the one found here is kept for later translations.
    if (!_textDisplay) {
        _textDisplay = GetComponentInChildren<UIRichText>();
    }
    if (!_textDisplay) {
        ULog::Warn("Text component not found.");
        return;
    }
    _textDisplay->setText(manager.GetString(currentKey()));
}

void UILocalizationText::DoManagedDispose() {
    DisposeField(_textDisplay);
}

void UILocalizationFromSheet::DescribeFields(FieldList& fields) {
    DescribeKeyFields(fields);
    fields.Add("sheetDirPath", &UILocalizationFromSheet::_sheetDirPath);
    fields.Add("sheetName", &UILocalizationFromSheet::_sheetName);
    fields.Add("byVariant", &UILocalizationFromSheet::_byVariant);
}

// Only stores the names. They take effect at the next translation, so call this before
// `setCurrentKey`.
void UILocalizationFromSheet::SetSheet(std::string sheetName, std::string sheetDirPath) {
    _sheetName = std::move(sheetName);
    _sheetDirPath = std::move(sheetDirPath);
}

void UILocalizationFromSheet::DoTranslate(ILocalizationManager& manager) {
    // The path only has to be set, and may be empty, but the sheet name may not. Otherwise the
    // display stays as it is.
    if (_sheetDirPath && !_sheetName.empty()) {
        display().setResource(
            manager.GetSpriteResource(currentKey(), _sheetName, *_sheetDirPath, _byVariant, assetType()));
    }
}

void UILocalizationImage::DescribeFields(FieldList& fields) {
    UILocalizationFromSheet::DescribeFields(fields);
    fields.Add("imageDisplay", &UILocalizationImage::_imageDisplay);
}

// Adds the image if the object has none, so there is always one to refer to.
ResourceImage& UILocalizationImage::display() {
    if (!_imageDisplay) {
        _imageDisplay = object().GetOrAddComponent<UIImage>();
    }
    return *_imageDisplay;
}

void UILocalizationImage::DoManagedDispose() {
    DisposeField(_imageDisplay);
}

void LocalizationSprite::DescribeFields(FieldList& fields) {
    UILocalizationFromSheet::DescribeFields(fields);
    fields.Add("imageDisplay", &LocalizationSprite::_imageDisplay);
}

void LocalizationSprite::ShowSprite(Ref<Sprite> sprite) {
    // A sprite that arrives after the object is destroyed is dropped, before a renderer is looked
    // up or added on it.
    if (isDestroyed()) {
        return;
    }
    if (!_imageDisplay) {
        _imageDisplay = object().GetOrAddComponent<SpriteRenderer>();
    }
    _imageDisplay->setSprite(std::move(sprite));
}

}  // namespace calverin
