// The standard controls: label, single-line entry, push button, check box.
#pragma once

#include "Controls.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Drawn on its parent's surface and always as large as its text (the platform's AutoSize).
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    // The control this label names for assistive technology. It gives no keyboard shortcut.
    TWinControl* GetFocusControl() const;
    void SetFocusControl(TWinControl* const& Value);
    TProperty<TLabel, TWinControl*, &TLabel::GetFocusControl, &TLabel::SetFocusControl> FocusControl{this};

    bool IsWindowed() const override { return false; }
    void Loaded() override;
    bool ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader) override;

protected:
    void CanAutoSize(int& NewWidth, int& NewHeight) override;
    void CaptionChanged() override;
    void FontChanged() override;

private:
    void AdjustSize();
    QLabel* Widget() const;
};

// The most UTF-16 code units an entry holds: the classic bound of a single-line entry. The
// entry lays out and draws its whole line, so a longer one would hold the window up for seconds.
inline constexpr int MaxEditLength = 32767;

// A single-line entry of at most MaxEditLength units; its height follows its font.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    String GetText() const;
    void SetText(const String& Value);
    TProperty<TEdit, String, &TEdit::GetText, &TEdit::SetText> Text{this};

    bool ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader) override;

protected:
    void FontChanged() override;
    QColor Paper() const override;
    void SetInk(QPalette& Palette, const QColor& Ink) const override;

private:
    QLineEdit* Widget() const;
};

// Pressed by mouse, or by Space or Enter while it has the focus; never a default button.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    TNotifyEvent OnClick;
    void Click();

    bool ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader) override;

protected:
    void CaptionChanged() override;
    QColor Paper() const override;
    void SetInk(QPalette& Palette, const QColor& Ink) const override;

private:
    QPushButton* Widget() const;
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    bool GetChecked() const;
    void SetChecked(const bool& Value);
    TProperty<TCheckBox, bool, &TCheckBox::GetChecked, &TCheckBox::SetChecked> Checked{this};

    bool ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader) override;

protected:
    void CaptionChanged() override;

private:
    QCheckBox* Widget() const;
};
