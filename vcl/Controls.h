// Controls: what is placed on a form, and what can hold other controls.
#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <vector>

class QColor;
class QPalette;
class QWidget;
class TWinControl;

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* AParent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    bool GetVisible() const { return FVisible; }
    void SetVisible(const bool& Value);
    TProperty<TControl, bool, &TControl::GetVisible, &TControl::SetVisible> Visible{this};

    String GetCaption() const { return FCaption; }
    void SetCaption(const String& Value);
    TProperty<TControl, String, &TControl::GetCaption, &TControl::SetCaption> Caption{this};

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value);

    // The Qt widget that shows this control.
    QWidget* Handle() const { return FHandle; }
    // Labels are drawn on their parent's surface, beneath every windowed control.
    virtual bool IsWindowed() const { return true; }
    // The widget that takes the control's colour and font.
    virtual QWidget* SurfaceHandle() const { return FHandle; }

    bool ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader) override;
    void SetParentComponent(TComponent* AParent) override;
    TComponent* GetParentComponent() const override;
    void Loaded() override;

protected:
    TControl(TComponent* AOwner, QWidget* AHandle);
    bool Loading() const { return ComponentState.contains(csLoading); }

    // Lets a control that sizes itself replace the size asked for.
    virtual void CanAutoSize(int& /*NewWidth*/, int& /*NewHeight*/) {}
    virtual void CaptionChanged() {}
    virtual void VisibleChanged();
    virtual void BoundsChanged();
    virtual void FontChanged();
    virtual void ColorChanged();

    // What the control's text is drawn on, as shown under the desktop's scheme.
    virtual QColor Paper() const;
    // Sets the palette role that the control's widget draws its text with.
    virtual void SetInk(QPalette& Palette, const QColor& Ink) const;
    // The font colours drawn straight on this control's ground.
    virtual std::vector<TColor> InksOnPaper() const;
    // Resolves the control's system colours against the fixed ones they meet (see Graphics.cpp).
    virtual void ApplyColours();

private:
    friend class TWinControl;
    bool ReadFontProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader);
    void ParentFontChanged();
    void ParentColorChanged();
    // A description sets a font a property at a time: it is applied once, when reading ends.
    void ApplyFont();
    void ApplyColor();
    // A system colour depends on the fixed colours around it, so a change re-resolves the window.
    void ColoursChanged();

    QWidget* FHandle;
    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FVisible = true;
    String FCaption;
    TColor FColor = clBtnFace;
    TFont FFont;
    bool FParentColor = false;
    bool FParentFont = true;
    bool FFontPending = false;
    bool FColorPending = false;
    bool FColorShown = false;

protected:
    void SetParentColor(bool Value) { FParentColor = Value; }
};

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int TabOrder = -1;
    const std::vector<TControl*>& Controls() const { return FControls; }

    // The widget that this control's children are placed in.
    virtual QWidget* ClientHandle() const;

    bool ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader) override;

protected:
    using TControl::TControl;

    void FontChanged() override;
    void ColorChanged() override;
    std::vector<TColor> InksOnPaper() const override;
    void ApplyColours() override;

private:
    friend class TControl;
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);

    std::vector<TControl*> FControls;
};
