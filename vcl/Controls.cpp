// Controls over their Qt widgets: placement, caption, colour and font, and the controls they hold.
#include "Controls.h"

#include "Announcement.h"
#include "FormReader.h"
#include "QtBridge.h"
#include "QtGraphics.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace {

// Qt's own limit of a widget's size; with places kept as far, no place plus size overflows an int.
constexpr int MaxExtent = QWIDGETSIZE_MAX;

// Unlike an extent, a place may be negative, which puts the control partly or wholly beyond its
// parent's left or top edge.
int Place(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    const std::int32_t Number = Reader.Integer(Value);
    if (Number < -MaxExtent || Number > MaxExtent)
        Reader.Fail(Value.Where, PropertyName + " must be from -" + std::to_string(MaxExtent) + " to " +
                                     std::to_string(MaxExtent) + " pixels");
    return Number;
}

int Extent(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    const std::int32_t Number = Reader.Integer(Value);
    if (Number < 0 || Number > MaxExtent)
        Reader.Fail(Value.Where, PropertyName + " must be from 0 to " + std::to_string(MaxExtent) +
                                     " pixels, the largest size Qt gives a widget");
    return Number;
}

} // namespace

TControl::TControl(TComponent* AOwner, QWidget* AHandle) : TComponent(AOwner), FHandle(AHandle)
{
    TrackLifetime(FHandle);
}

TControl::~TControl()
{
    // The widget goes straight from its parent: no point in making it a window of its own first.
    if (FParent)
        std::erase(FParent->FControls, this);
    delete FHandle;
}

// FParent must be set before the font and colour steps, which read it. Bounds set while there was
// no parent reach the widget only now, and visibility comes last because Qt hides a widget when
// its parent changes. A null parent leaves the control detached, with its bounds and visibility
// kept in the fields for the next parent.
void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == FParent)
        return;
    if (FParent)
        FParent->RemoveControl(this);
    FParent = AParent;
    if (!FParent)
        return;
    FParent->InsertControl(this);
    if (FParentFont)
        ParentFontChanged();
    if (FParentColor)
        ParentColorChanged();
    BoundsChanged();
    FHandle->setVisible(FVisible);
}

// The cast gives null for a null argument too, so this throws where SetParent(nullptr) would
// detach the control.
void TControl::SetParentComponent(TComponent* AParent)
{
    auto* Container = dynamic_cast<TWinControl*>(AParent);
    if (!Container)
        throw Exception("a control can only be placed on a form or a panel");
    SetParent(Container);
}

TComponent* TControl::GetParentComponent() const
{
    return FParent;
}

// A width or height still below 0 after CanAutoSize is stored as 0. The fields are updated even
// without a parent; BoundsChanged then leaves the widget alone until SetParent calls it again.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    CanAutoSize(AWidth, AHeight);
    FLeft = ALeft;
    FTop = ATop;
    FWidth = std::max(AWidth, 0);
    FHeight = std::max(AHeight, 0);
    BoundsChanged();
}

void TControl::BoundsChanged()
{
    if (FHandle && FParent)
        FHandle->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetVisible(const bool& Value)
{
    FVisible = Value;
    VisibleChanged();
}

void TControl::VisibleChanged()
{
    // A control with no parent would show as a window of its own.
    if (FHandle && FParent)
        FHandle->setVisible(FVisible);
}

// There is no early return for an equal caption: a line of text given the same caption again is
// still announced, and TAnnouncement decides that from the old and new values. The old one is
// copied first because the assignment overwrites it.
void TControl::SetCaption(const String& Value)
{
    const String Old = FCaption;
    FCaption = Value;
    CaptionChanged();
    TAnnouncement::CaptionChanged(Handle(), Old, FCaption);
}

void TControl::SetColor(TColor Value)
{
    FColor = Value;
    FParentColor = false;
    ApplyColor();
}

void TControl::SetFont(const TFont& Value)
{
    FFont = Value;
    FParentFont = false;
    ApplyFont();
}

// Writes FFont directly instead of calling SetFont, which would clear FParentFont and cut the
// control off from later changes of its parent's font. ParentColorChanged does the same for the
// colour.
void TControl::ParentFontChanged()
{
    FFont = FParent->Font();
    ApplyFont();
}

void TControl::ParentColorChanged()
{
    FColor = FParent->Color();
    ApplyColor();
}

// While the control is loading, the change is only marked as pending. A description that sets
// Font.Name, Font.Height and Font.Color thus calls SetFont three times but leads to one
// FontChanged, from Loaded.
void TControl::ApplyFont()
{
    FFontPending = Loading();
    if (!FFontPending)
        FontChanged();
}

void TControl::ApplyColor()
{
    FColorPending = Loading();
    if (!FColorPending)
        ColorChanged();
}

// Loading() must already be false here, or ApplyFont and ApplyColor would only mark the change as
// pending again.
void TControl::Loaded()
{
    if (FFontPending)
        ApplyFont();
    if (FColorPending)
        ApplyColor();
}

void TControl::FontChanged()
{
    QWidget* Surface = SurfaceHandle();
    if (!Surface)
        return;
    Surface->setFont(ToQFont(FFont));
    ColoursChanged();
}

// Until this has run once, ApplyColours sets the ink only and leaves the widget's background as it
// is.
void TControl::ColorChanged()
{
    FColorShown = true;
    ColoursChanged();
}

// Recolours the whole tree from its topmost control, not just this one. A ground is worked out
// from the inks on it, so a new font colour on a label can change its parent's ground, and with it
// that of the siblings which share it.
void TControl::ColoursChanged()
{
    TControl* Top = this;
    while (Top->FParent)
        Top = Top->FParent;
    Top->ApplyColours();
}

// Climbs to the nearest control that has its own colour or no parent, and uses the ground of that
// one. A label that follows a panel that follows a form gets the form's ground, worked out with
// the form's inks.
QColor TControl::Paper() const
{
    if (FParentColor && FParent)
        return FParent->Paper();
    return PaperUnder(FColor, InksOnPaper());
}

void TControl::SetInk(QPalette& Palette, const QColor& Ink) const
{
    Palette.setColor(QPalette::WindowText, Ink);
}

std::vector<TColor> TControl::InksOnPaper() const
{
    return {FFont.Color};
}

void TControl::ApplyColours()
{
    QWidget* Surface = SurfaceHandle();
    if (!Surface)
        return;
    // Starts from the widget's current palette so that the roles not set here keep their colours.
    QPalette Palette = Surface->palette();
    const QColor Ground = Paper();
    if (FColorShown) {
        Palette.setColor(QPalette::Window, Ground);
        Surface->setBackgroundRole(QPalette::Window); // a check box would fill with the button colour
        Surface->setAutoFillBackground(true);
    }
    SetInk(Palette, InkOn(FFont.Color, Ground));
    Surface->setPalette(Palette);
}

// The four bounds arrive one at a time, so each is set with the other three as they stand. "Font."
// is five characters long, so "Font.Height" goes on as "Height". A name unknown here ends in
// TComponent, whose false says that there is no such property.
bool TControl::ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    if (PropertyName == "Left")
        SetBounds(Place(PropertyName, Value, Reader), FTop, FWidth, FHeight);
    else if (PropertyName == "Top")
        SetBounds(FLeft, Place(PropertyName, Value, Reader), FWidth, FHeight);
    else if (PropertyName == "Width")
        SetBounds(FLeft, FTop, Extent(PropertyName, Value, Reader), FHeight);
    else if (PropertyName == "Height")
        SetBounds(FLeft, FTop, FWidth, Extent(PropertyName, Value, Reader));
    else if (PropertyName == "Caption")
        SetCaption(Reader.Text(Value));
    else if (PropertyName == "Visible")
        SetVisible(Reader.Boolean(Value));
    else if (PropertyName == "Color")
        SetColor(Reader.Color(Value));
    else if (PropertyName.starts_with("Font."))
        return ReadFontProperty(PropertyName.substr(5), Value, Reader);
    else
        return TComponent::ReadProperty(PropertyName, Value, Reader);
    return true;
}

// Changes one part of a copy of the current font, which may have come from the parent. SetFont
// then makes it the control's own, so a single Font.Color is enough to stop it following the
// parent's font. A height of -13 passes; 0 and 13 are refused.
bool TControl::ReadFontProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    TFont NewFont = FFont;
    if (PropertyName == "Name")
        NewFont.Name = Reader.Text(Value);
    else if (PropertyName == "Height")
        NewFont.Height = Reader.Integer(Value);
    else if (PropertyName == "Style")
        NewFont.Style = Reader.FontStyles(Value);
    else if (PropertyName == "Color")
        NewFont.Color = Reader.Color(Value);
    else if (PropertyName == "Charset")
        NewFont.Charset = Reader.Charset(Value);
    else
        return false;
    if (NewFont.Height >= 0 || NewFont.Height < -MaxFontPixelHeight)
        Reader.Fail(Value.Where, "Font.Height must be from -" + std::to_string(MaxFontPixelHeight) +
                                     " to -1: minus the character height in pixels");
    SetFont(NewFont);
    return true;
}

// Runs before the TControl destructor deletes the widget, which would take the child widgets still
// in it along. Each SetParent(nullptr) removes the control from FControls through RemoveControl,
// so the loop ends.
TWinControl::~TWinControl()
{
    // Children placed here but owned elsewhere must not keep a dangling parent.
    while (!FControls.empty())
        FControls.back()->SetParent(nullptr);
}

QWidget* TWinControl::ClientHandle() const
{
    return Handle();
}

// Keeps windowed controls above the others. Each windowed one is raised as it is added, so the
// first in the list is the lowest of them, and a control that is not windowed goes right under it.
// Adding label A, button B, label C and button D stacks them, from the bottom, as A, C, B, D.
void TWinControl::InsertControl(TControl* Control)
{
    FControls.push_back(Control);
    QWidget* Widget = Control->Handle();
    Widget->setParent(ClientHandle());
    if (Control->IsWindowed()) {
        Widget->raise();
        return;
    }
    const auto FirstWindowed = std::find_if(FControls.begin(), FControls.end(),
                                            [](const TControl* C) { return C->IsWindowed(); });
    if (FirstWindowed != FControls.end())
        Widget->stackUnder((*FirstWindowed)->Handle());
}

void TWinControl::RemoveControl(TControl* Control)
{
    std::erase(FControls, Control);
    if (QWidget* Widget = Control->Handle())
        Widget->setParent(nullptr);
}

// A child that follows the parent's font passes it on through its own FontChanged; one with its
// own font stops it there, for everything it holds too.
void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl* Child : FControls)
        if (Child->FParentFont)
            Child->ParentFontChanged();
}

void TWinControl::ColorChanged()
{
    TControl::ColorChanged();
    for (TControl* Child : FControls)
        if (Child->FParentColor)
            Child->ParentColorChanged();
}

// On a form with a black font, a red label that takes the form's colour and a blue label with its
// own colour give black and red: the blue one lies on its own ground.
std::vector<TColor> TWinControl::InksOnPaper() const
{
    // A label is drawn straight on its parent's ground when it takes the parent's colour.
    std::vector<TColor> Inks = TControl::InksOnPaper();
    for (const TControl* Child : FControls)
        if (!Child->IsWindowed() && Child->FParentColor)
            Inks.push_back(Child->FFont.Color);
    return Inks;
}

// Goes to children with their own colour too. ColoursChanged starts at the top, so skipping them
// would keep a change from reaching a label on a panel that has its own colour.
void TWinControl::ApplyColours()
{
    TControl::ApplyColours();
    for (TControl* Child : FControls)
        Child->ApplyColours();
}

bool TWinControl::ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    if (PropertyName == "TabOrder")
        TabOrder = Reader.Integer(Value);
    else
        return TControl::ReadProperty(PropertyName, Value, Reader);
    return true;
}
