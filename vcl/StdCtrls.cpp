// The label, the entry, the button and the check box over their Qt widgets.
#include "StdCtrls.h"

#include "FormReader.h"
#include "QtBridge.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <cmath>

namespace {

// The classes of this unit that form descriptions may name.
const TRegisteredClass<TButton> ButtonClass("TButton");
const TRegisteredClass<TCheckBox> CheckBoxClass("TCheckBox");
const TRegisteredClass<TEdit> EditClass("TEdit");
const TRegisteredClass<TLabel> LabelClass("TLabel");

} // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, new QLabel)
{
    SetParentColor(true);
    // Captions are shown as typed, never interpreted as markup.
    Widget()->setTextFormat(Qt::PlainText);
    Widget()->setTextInteractionFlags(Qt::NoTextInteraction);
    Widget()->setMargin(0);
    Widget()->setIndent(0);
    Widget()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AdjustSize();
}

QLabel* TLabel::Widget() const
{
    return static_cast<QLabel*>(Handle());
}

void TLabel::CaptionChanged()
{
    Widget()->setText(ToQString(GetCaption()));
    AdjustSize();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustSize();
}

void TLabel::CanAutoSize(int& NewWidth, int& NewHeight)
{
    // While its description is read the label has not got its own font yet.
    if (Loading())
        return;
    // Rounded up, not to the nearest pixel: a descender must not lose its last row.
    const QFontMetricsF Metrics(Widget()->font());
    NewWidth = static_cast<int>(std::ceil(Metrics.horizontalAdvance(Widget()->text())));
    NewHeight = static_cast<int>(std::ceil(Metrics.height()));
}

void TLabel::AdjustSize()
{
    SetBounds(Left(), Top(), Width(), Height());
}

void TLabel::Loaded()
{
    TControl::Loaded();
    AdjustSize();
}

TWinControl* TLabel::GetFocusControl() const
{
    // Qt forgets the buddy when its widget goes, so asking it never finds a destroyed control.
    const QWidget* Buddy = Widget()->buddy();
    if (!Buddy || !Owner())
        return nullptr;
    for (TComponent* Component : Owner()->Components())
        if (auto* Control = dynamic_cast<TWinControl*>(Component); Control && Control->Handle() == Buddy)
            return Control;
    return nullptr;
}

void TLabel::SetFocusControl(TWinControl* const& Value)
{
    // Qt names the buddy after a label beside it in the same parent and relates the two. A
    // shortcut would come only from an '&' in the caption.
    Widget()->setBuddy(Value ? Value->Handle() : nullptr);
}

bool TLabel::ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    if (PropertyName == "FocusControl")
        Reader.Reference(Value, [this, &Reader, Where = Value.Where](TComponent* Component) {
            auto* Control = dynamic_cast<TWinControl*>(Component);
            if (!Control)
                Reader.Fail(Where, "FocusControl must name a control that takes input, such as an edit, "
                                   "not a label or a menu");
            SetFocusControl(Control);
        });
    else
        return TControl::ReadProperty(PropertyName, Value, Reader);
    return true;
}

namespace {

// Cutting a paste at the entry's bound can split a character outside the Basic Multilingual
// Plane, an emoji say, in two; the half left behind is no character and is dropped.
class TWholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& Input, int& Position) const override
    {
        for (qsizetype I = 0; I < Input.size();) {
            const bool Paired = Input[I].isHighSurrogate() ? I + 1 < Input.size() && Input[I + 1].isLowSurrogate()
                                                           : !Input[I].isLowSurrogate();
            if (Paired) {
                I += Input[I].isHighSurrogate() ? 2 : 1;
                continue;
            }
            Input.remove(I, 1);
            if (Position > I)
                --Position;
        }
        return Acceptable;
    }
};

} // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, new QLineEdit)
{
    Widget()->setMaxLength(MaxEditLength);
    Widget()->setValidator(new TWholeCharacters(Widget()));
    // What does not fit is never dropped unnoticed: a paste cut short, or a key, rings the bell.
    QObject::connect(Widget(), &QLineEdit::inputRejected, [] { QApplication::beep(); });
}

QLineEdit* TEdit::Widget() const
{
    return static_cast<QLineEdit*>(Handle());
}

String TEdit::GetText() const
{
    return FromQString(Widget()->text());
}

void TEdit::SetText(const String& Value)
{
    Widget()->setText(ToQString(Value));
}

void TEdit::FontChanged()
{
    TWinControl::FontChanged();
    QFont Font = Widget()->font();
    Font.setStyleStrategy(QFont::PreferNoShaping);
    Widget()->setFont(Font);
    SetBounds(Left(), Top(), Width(), Widget()->sizeHint().height());
}

QColor TEdit::Paper() const
{
    // The entry keeps the scheme's own field colour, whatever the window around it.
    return QApplication::palette().color(QPalette::Base);
}

void TEdit::SetInk(QPalette& Palette, const QColor& Ink) const
{
    Palette.setColor(QPalette::Text, Ink);
}

bool TEdit::ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    if (PropertyName == "Text")
        SetText(Reader.Text(Value));
    else
        return TWinControl::ReadProperty(PropertyName, Value, Reader);
    return true;
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new QPushButton)
{
    // Outside a dialog this only lets Enter press the button that has the focus.
    Widget()->setAutoDefault(true);
    Widget()->setDefault(false);
    QObject::connect(Widget(), &QPushButton::clicked, [this] { Click(); });
}

QPushButton* TButton::Widget() const
{
    return static_cast<QPushButton*>(Handle());
}

void TButton::Click()
{
    if (OnClick)
        DispatchEvent(OnClick);
}

void TButton::CaptionChanged()
{
    Widget()->setText(ToQString(GetCaption()));
}

QColor TButton::Paper() const
{
    return QApplication::palette().color(QPalette::Button);
}

void TButton::SetInk(QPalette& Palette, const QColor& Ink) const
{
    Palette.setColor(QPalette::ButtonText, Ink);
}

bool TButton::ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    if (PropertyName == "OnClick")
        OnClick = Reader.Method(Value);
    else
        return TWinControl::ReadProperty(PropertyName, Value, Reader);
    return true;
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, new QCheckBox)
{
}

QCheckBox* TCheckBox::Widget() const
{
    return static_cast<QCheckBox*>(Handle());
}

bool TCheckBox::GetChecked() const
{
    return Widget()->isChecked();
}

void TCheckBox::SetChecked(const bool& Value)
{
    Widget()->setChecked(Value);
}

void TCheckBox::CaptionChanged()
{
    Widget()->setText(ToQString(GetCaption()));
}

bool TCheckBox::ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    if (PropertyName == "Checked")
        SetChecked(Reader.Boolean(Value));
    else
        return TWinControl::ReadProperty(PropertyName, Value, Reader);
    return true;
}
