// Components that fill a label or an image with what a key stands for in the player's language.
#pragma once

#include <optional>
#include <string>

#include "resources/asset_type.h"
#include "ui/framework/controls/ui_image.h"

namespace platform {
class Field;
class SpriteRenderer;
}

namespace calverin {

class ILocalizationManager;
class UIRichText;

/// Translates when it is created and when it is given a key; before the texts are there, not at all.
/// Fields: key, translateOnEnabled (true; when false, the translation step of the start-up does it instead).
class UILocalization : public UIComponent {
public:
    bool translateOnEnabled() const { return _translateOnEnabled; }
    const std::string& currentKey() const { return _key; }
    void setCurrentKey(std::string key);
    void Translate();

protected:
    /// Returns the field of the key.
    static Field& DescribeKeyFields(FieldList& fields);

    virtual void DoTranslate(ILocalizationManager& manager) = 0;
    void OnAwake() override;

private:
    std::string _key;
    bool _translateOnEnabled = true;
};

/// Fields: textDisplay (by default the first label at or below its object).
class UILocalizationText final : public UILocalization {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<UIRichText>& textDisplay() const { return _textDisplay; }

private:
    void DoTranslate(ILocalizationManager& manager) override;
    void DoManagedDispose() override;

    Ref<UIRichText> _textDisplay;
};

/// Its key names a sprite of a sheet that exists in each language. Fields: sheetDirPath, sheetName, byVariant.
class UILocalizationFromSheet : public UILocalization {
public:
    static void DescribeFields(FieldList& fields);

    /// Does not translate.
    void SetSheet(std::string sheetName, std::string sheetDirPath);

protected:
    virtual ResourceImage& display() = 0;
    virtual AssetType assetType() const = 0;

private:
    void DoTranslate(ILocalizationManager& manager) final;

    std::optional<std::string> _sheetDirPath;
    std::string _sheetName;
    bool _byVariant = false;
};

/// Fields: imageDisplay (by default the image on its object, which is added if need be).
class UILocalizationImage final : public UILocalizationFromSheet {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<UIImage>& imageDisplay() const { return _imageDisplay; }

private:
    ResourceImage& display() override;
    AssetType assetType() const override { return AssetType::UILocalizedImage; }
    void DoManagedDispose() override;

    Ref<UIImage> _imageDisplay;
};

/// The same in a scene, with a sprite renderer as its imageDisplay.
class LocalizationSprite final : public UILocalizationFromSheet, public ResourceImage {
public:
    static void DescribeFields(FieldList& fields);

private:
    ResourceImage& display() override { return *this; }
    AssetType assetType() const override { return AssetType::LocalizedSprite; }
    void ShowSprite(Ref<Sprite> sprite) override;
    void DoManagedDispose() override { DisposeResource(); }

    Ref<SpriteRenderer> _imageDisplay;
};

}  // namespace calverin
