#pragma once

#include "engine/ui/immediate.hpp"
#include "sdk/language/language.hpp"

#include <string>

struct ElementStyle;
struct ResponsiveValues;
struct RuntimeAssets;

/// A box or a button. It has no text and no look until its module is first localized.
struct OverlayElement {
    std::string text;
    /// The face that the language asks for. The interface has one face for now, and draws everything in that.
    std::string font;
    Immediate::Style style;
    Immediate::Area rect;

    void DrawBox() const { Immediate::Box(rect, text, style); }
    bool DrawButton() const { return Immediate::Button(rect, text, style); }
};

/// Something that the overlay can draw.
class OverlayModule {
public:
    bool Visible = false;

    explicit OverlayModule(const RuntimeAssets& assets) : runtimeAssets(assets) {}
    virtual ~OverlayModule() = default;

    virtual void Localize(LanguageType language) = 0;
    virtual void Recalculate(const ResponsiveValues& values) = 0;
    /// Called only while the module is visible.
    virtual void Draw() = 0;

protected:
    /// Gives the element its look and the SDK's text for the key, and leaves its layout as it is.
    void Dress(OverlayElement& element, std::string_view key, const ElementStyle& look, LanguageType language) const;

    const RuntimeAssets& runtimeAssets;
};

/// One box over the whole screen.
class ShadowMessage : public OverlayModule {
public:
    OverlayElement shadow;

    ShadowMessage(const RuntimeAssets& assets, std::string key) : OverlayModule(assets), textKey(std::move(key)) {}

    void Localize(LanguageType language) override;
    void Recalculate(const ResponsiveValues& values) override;
    void Draw() override { shadow.DrawBox(); }

private:
    std::string textKey;
};

class PopupOneButton : public OverlayModule {
public:
    OverlayElement message;
    OverlayElement button;

    PopupOneButton(const RuntimeAssets& assets, std::string forMessage, std::string forButton)
        : OverlayModule(assets), messageKey(std::move(forMessage)), buttonKey(std::move(forButton))
    {}

    void Localize(LanguageType language) override;
    void Recalculate(const ResponsiveValues& values) override;
    void Draw() override;

private:
    virtual void OnButtonClick() {}

    std::string messageKey;
    std::string buttonKey;
};

class PopupTwoButtons : public OverlayModule {
public:
    OverlayElement message;
    OverlayElement firstButton;
    OverlayElement secondButton;

    using OverlayModule::OverlayModule;

    void Recalculate(const ResponsiveValues& values) override;
    void Draw() override;

private:
    virtual void OnFirstButtonClick() = 0;
    virtual void OnSecondButtonClick() = 0;
};

/// A header over a turning circle.
class LoadingMessage : public OverlayModule {
public:
    OverlayElement header;
    Immediate::Area circleRect;
    /// Radians.
    float rotationAngle = 0;

    using OverlayModule::OverlayModule;

    /// Also turns the circle by one frame.
    void Recalculate(const ResponsiveValues& values) override;
    void Draw() override;
};
