/*
 * Compares a live form with its compiled description, walking the described objects depth first.
 * Check finds each object's component by name, compares what it shows, then calls itself for the
 * children. Containers holds the path from the form down to the current object's parent, and the
 * inherited values, the visibility and the expected parent widget are worked out from it.
 * Described collects the components that were reached, so that a last pass over the form can
 * report those the description does not mention.
 */
#include "Described.h"
#include "support/Description.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// The Qt widget each described class is shown as.
const std::map<String, const char*> QtClasses = {
    {"TLabel", "QLabel"}, {"TEdit", "QLineEdit"}, {"TButton", "QPushButton"},
    {"TPanel", "QFrame"}, {"TCheckBox", "QCheckBox"},
};

// A fixed colour as it is drawn. The system's colours follow the scheme and give way where a fixed
// one would not read on them: the colour and contrast tests check those, not this.
std::optional<QColor> Shade(const String& Name)
{
    // No value tells the caller to skip the comparison, unlike an unknown name, which throws
    // below.
    if (Name == "clWindowText" || Name == "clBtnFace")
        return std::nullopt;
    const std::map<String, QColor> Fixed = {
        {"clWhite", QColor(0xFF, 0xFF, 0xFF)}, {"clPurple", QColor(0x80, 0x00, 0x80)},
        {"clSilver", QColor(0xC0, 0xC0, 0xC0)}, {"clGreen", QColor(0x00, 0x80, 0x00)},
    };
    const auto Found = Fixed.find(Name);
    // Throwing keeps a colour newly used on a form from passing unchecked.
    if (Found == Fixed.end())
        throw std::invalid_argument("no shade known here for the colour " + Name + "; add it");
    return Found->second;
}

// The role each widget draws its text in.
QPalette::ColorRole InkRole(const QWidget* Widget)
{
    // Qt paints these classes from different palette roles, so reading WindowText for an edit
    // would compare a colour it does not draw with.
    if (qobject_cast<const QLineEdit*>(Widget))
        return QPalette::Text;
    if (qobject_cast<const QPushButton*>(Widget))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

// The value an object shows for a property: its own, or for fonts, and for a label's colour,
// that of the nearest control it is in that gives one.
const TDfmValue& Inherited(const TDfmObject& Object, const std::vector<const TDfmObject*>& Containers,
                           const char* Name)
{
    if (const TDfmValue* Own = FindProperty(Object, Name))
        return *Own;
    // The path runs from the form inwards, so it is searched backwards: for a label on a panel,
    // the panel is asked before the form.
    for (auto Container = Containers.rbegin(); Container != Containers.rend(); ++Container)
        if (const TDfmValue* Given = FindProperty(**Container, Name))
            return *Given;
    throw std::invalid_argument(Object.Name + " inherits " + Name + " from nothing described; describe it on the form");
}

// Hidden when it or one it is in is described hidden.
bool DescribedVisible(const TDfmObject& Object, const std::vector<const TDfmObject*>& Containers)
{
    // A missing Visible counts as visible; only the text "False" hides.
    const auto Hidden = [](const TDfmObject& O) {
        const TDfmValue* Visible = FindProperty(O, "Visible");
        return Visible && Visible->Text == "False";
    };
    return !Hidden(Object) && std::none_of(Containers.begin(), Containers.end(),
                                           [&](const TDfmObject* Container) { return Hidden(*Container); });
}

// What each described property is checked against here, or the test that checks it.
const std::set<String> ShownHere = {"Caption", "Checked", "Color", "FocusControl", "Font.Color",
                                    "Font.Height", "Font.Name", "Font.Style", "Visible"};
// The code looks only at the keys; the text beside each tells the reader where the property is
// covered. An entry here silences the complaint in Check, so it should name a real check or say
// why there is none.
const std::map<String, const char*> CheckedElsewhere = {
    {"Left", "Layout.EveryControlStandsWhereItsDescriptionPutsIt"},
    {"Top", "Layout.EveryControlStandsWhereItsDescriptionPutsIt"},
    {"Width", "Layout.EveryControlStandsWhereItsDescriptionPutsIt"},
    {"Height", "Layout.EveryControlStandsWhereItsDescriptionPutsIt"},
    {"TabOrder", "Game.TabOrderRunsFromTheEntryToTheButton"},
    {"Menu", "Game.TheMenuBarHoldsTwoCommandsWithoutShortcuts"},
    {"OnClick", "the tests that press buttons and choose commands"},
    {"Font.Charset", "nothing: text is Unicode, every face gets its Cyrillic anyway"},
    {"PixelsPerInch", "nothing: places are pixels at 96 dpi"},
};

} // namespace

// The form must already be built, but it need not be shown. ResourceName selects the description,
// whose root has to give a Caption and a Color.
void ExpectBuiltAsDescribed(TForm* Form, const char* ResourceName)
{
    SCOPED_TRACE(ResourceName);
    QWidget* Window = Form->Handle();
    const TDfmObject Root = CompiledDescription(ResourceName);
    EXPECT_EQ(Window->windowTitle().toStdString(), FindProperty(Root, "Caption")->Text);
    // A form in a system colour such as clBtnFace yields no shade, and its ground is not compared.
    if (const auto Ground = Shade(FindProperty(Root, "Color")->Text)) {
        EXPECT_EQ(Form->ClientHandle()->palette().color(QPalette::Window), *Ground);
    }

    std::set<const TComponent*> Described;
    // The form itself is the first container, so a size of 1 means that the object stands directly
    // on the form.
    std::vector<const TDfmObject*> Containers{&Root};
    // A std::function rather than auto, because the lambda has to call itself by name.
    const std::function<void(const TDfmObject&)> Check = [&](const TDfmObject& Object) {
        SCOPED_TRACE(Object.Name);
        for (const TDfmProperty& Property : Object.Properties) {
            // Fails for a property in neither list, so that a new one in a description cannot go
            // unnoticed.
            EXPECT_TRUE(ShownHere.contains(Property.Name) || CheckedElsewhere.contains(Property.Name))
                << "nothing checks what " << Property.Name << " shows: add a check";
        }
        TComponent* Component = Form->FindComponent(Object.Name);
        // A failed ASSERT leaves only this call of Check, skipping the object's children. It does
        // so before the push below, so Containers stays right for the siblings.
        ASSERT_NE(Component, nullptr) << "the window has no control of the described name";
        if (auto* Control = dynamic_cast<TControl*>(Component)) {
            QWidget* Widget = Control->Handle();
            const auto QtClass = QtClasses.find(Object.ClassName);
            ASSERT_NE(QtClass, QtClasses.end()) << "no Qt class known here for " << Object.ClassName << "; add it";
            EXPECT_STREQ(Widget->metaObject()->className(), QtClass->second);
            // Controls directly on the form are children of its client widget, not of the window
            // that Handle gives; deeper ones are children of their container's widget.
            QWidget* Parent = Containers.size() == 1
                                  ? Form->ClientHandle()
                                  : dynamic_cast<TControl*>(Form->FindComponent(Containers.back()->Name))->Handle();
            EXPECT_EQ(Widget->parentWidget(), Parent);

            const QFont Font = Widget->font();
            EXPECT_EQ(Font.family().toStdString(), Inherited(Object, Containers, "Font.Name").Text);
            const int Height = Inherited(Object, Containers, "Font.Height").Integer;
            ASSERT_LT(Height, 0) << "only a character height, which is negative, is checked here";
            // The sign only marks the kind of height: a described -16 must give a font of 16
            // pixels.
            EXPECT_EQ(Font.pixelSize(), -Height);
            const std::vector<String>& Style = Inherited(Object, Containers, "Font.Style").Items;
            // Compared both ways, so a bold font fails where fsBold is not described.
            EXPECT_EQ(Font.bold(), std::find(Style.begin(), Style.end(), "fsBold") != Style.end());
            // Only an object's own Font.Color is compared, and only when it is a fixed colour;
            // clWindowText gives no shade and is passed over.
            if (const TDfmValue* Ink = FindProperty(Object, "Font.Color"); Ink && Shade(Ink->Text)) {
                EXPECT_EQ(Widget->palette().color(InkRole(Widget)), *Shade(Ink->Text));
            }
            // A label takes the colour of what it is on unless it is given its own.
            const TDfmValue* Colour = Object.ClassName == "TLabel" ? &Inherited(Object, Containers, "Color")
                                                                   : FindProperty(Object, "Color");
            // Null for a control other than a label that describes no Color; its background is
            // then left unchecked.
            if (Colour) {
                // Without this flag Qt does not fill the widget with its palette's background, so
                // a right palette alone would prove little. It is required for system colours too.
                EXPECT_TRUE(Widget->autoFillBackground());
                if (const auto Ground = Shade(Colour->Text)) {
                    EXPECT_EQ(Widget->palette().color(QPalette::Window), *Ground);
                }
            }
            // isVisibleTo leaves aside whether the window itself is shown, so this works for a
            // form still hidden.
            EXPECT_EQ(Widget->isVisibleTo(Window), DescribedVisible(Object, Containers));
            const TDfmValue* Caption = FindProperty(Object, "Caption");
            // Without a Caption, a button or a check box must show empty text. Edits and frames
            // are let off, and labels with them, since QLabel derives from QFrame.
            if (Caption || (!qobject_cast<QLineEdit*>(Widget) && !qobject_cast<QFrame*>(Widget))) {
                EXPECT_EQ(Shown(Control).toStdString(), Caption ? Caption->Text : String());
            }
            if (const TDfmValue* Checked = FindProperty(Object, "Checked")) {
                EXPECT_EQ(qobject_cast<QCheckBox*>(Widget)->isChecked(), Checked->Text == "True");
            }
            // FocusControl holds a component's name, which is resolved through the form to the
            // widget expected as the label's buddy.
            if (const TDfmValue* Buddy = FindProperty(Object, "FocusControl")) {
                EXPECT_EQ(qobject_cast<QLabel*>(Widget)->buddy(),
                          dynamic_cast<TControl*>(Form->FindComponent(Buddy->Text))->Handle());
            }
        } else if (auto* Item = dynamic_cast<TMenuItem*>(Component)) {
            EXPECT_EQ(Item->Handle()->text().toStdString(), FindProperty(Object, "Caption")->Text);
        }
        // Reached also by components that are neither controls nor menu items: they only have to
        // exist, and their children are still walked.
        Described.insert(Component);
        // Pushed only for the time the children are checked; without the matching pop the next
        // sibling would seem to stand inside this object.
        Containers.push_back(&Object);
        for (const TDfmObject& Child : Object.Children)
            Check(Child);
        Containers.pop_back();
    };
    for (const TDfmObject& Object : Root.Children)
        Check(Object);
    // The opposite direction: a component on the form that the walk did not reach is reported by
    // name.
    for (const TComponent* Component : Form->Components()) {
        EXPECT_TRUE(Described.contains(Component)) << Component->Name << " is not described";
    }
}
