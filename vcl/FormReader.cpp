// How the objects of a description are made, placed and bound.
#include "FormReader.h"

#include "QtBridge.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

using TFactory = TComponent* (*)(TComponent* Owner);

// The classes a description may name for the objects inside a form, as their units registered
// them. Made on first use, so that it is there for the first unit to start, whichever that is.
std::map<String, TFactory>& ComponentClasses()
{
    static std::map<String, TFactory> Classes;
    return Classes;
}

const std::map<String, TColor> ColorNames = {
    {"clBtnFace", clBtnFace}, {"clGreen", clGreen},   {"clPurple", clPurple},
    {"clSilver", clSilver},   {"clWhite", clWhite},   {"clWindowText", clWindowText},
};

// Adding a pair here makes the name readable and also lists it in the error text, since Charset
// uses this one table for both.
const std::map<String, TFontCharset> CharsetNames = {
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
};

const std::map<String, TFontStyle> FontStyleNames = {{"fsBold", fsBold}};

template <class TValue>
String Names(const std::map<String, TValue>& Table)
{
    // The separator goes in only once something has been added, so CharsetNames gives
    // "DEFAULT_CHARSET, RUSSIAN_CHARSET", and an empty table gives an empty string.
    String Result;
    for (const auto& [Name, Value] : Table)
        Result += (Result.empty() ? "" : ", ") + Name;
    return Result;
}

} // namespace

void TFormReader::RegisterClass(const String& ClassName, TFactory Create)
{
    // emplace leaves an existing entry alone and reports false in second, so a repeated name is
    // refused rather than quietly replacing the first factory.
    if (!ComponentClasses().emplace(ClassName, Create).second)
        throw Exception("the class " + ClassName + " is registered twice for form descriptions");
}

TFormReader::TFormReader(TComponent& Form, String Source) : FForm(Form), FSource(std::move(Source))
{
}

void TFormReader::ReadResource(TComponent& Form)
{
    // Published is asked of the form itself, so the resource is chosen by the class the form
    // reports, not by its Name.
    const String ClassName = Form.Published().ClassName;
    String ResourceName;
    // Only a to z are changed, whatever the locale: TMainForm is looked for as :/TMAINFORM.
    std::transform(ClassName.begin(), ClassName.end(), std::back_inserter(ResourceName),
                   [](char C) { return static_cast<char>(C >= 'a' && C <= 'z' ? C - 'a' + 'A' : C); });
    QFile Resource(ToQString(":/" + ResourceName));
    if (!Resource.open(QIODevice::ReadOnly))
        throw Exception("the form description " + ResourceName + " of " + ClassName +
                        " is not compiled into the program: add it to the resources");
    const QByteArray Text = Resource.readAll();
    // The view points into Text's own bytes without copying them, so Text must stay alive until
    // ReadText returns.
    ReadText(Form, std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())), ResourceName);
}

void TFormReader::ReadText(TComponent& Form, std::string_view Text, const String& Source)
{
    TFormReader Reader(Form, Source);
    // The whole text is parsed before Read starts, so a syntax error is thrown while the form is
    // still untouched. The parsed tree is a temporary that lasts until Read returns.
    Reader.Read(ParseFormDescription(Text, Source));
}

void TFormReader::Read(const TDfmObject& Root)
{
    // Taken before anything else is read: Method looks handlers up in this table and ReadChildren
    // looks up fields.
    FTable = FForm.Published();
    if (Root.ClassName != FTable.ClassName)
        Fail(Root.Where, "this description is of class " + Root.ClassName + ", not of " + FTable.ClassName);
    FForm.Name = Root.Name;
    FForm.ComponentState.insert(csLoading);
    ReadProperties(FForm, Root);
    ReadChildren(FForm, Root);

    // References wait until every object exists, so a property may name one described further
    // down. A form's Menu is read before any of its children has been made. They are assigned
    // before any Loaded runs.
    for (const TFixup& Fixup : FFixups) {
        TComponent* Target = FForm.FindComponent(Fixup.Value.Text);
        if (!Target)
            Fail(Fixup.Value.Where, "there is no object named " + Fixup.Value.Text + " in this form");
        Fixup.Assign(Target);
    }
    // The counterpart of the field check in ReadChildren: there an object without a field is
    // refused, here a field without an object. After both, fields and objects match by name.
    for (const TPublishedField& Field : FTable.Fields)
        if (!FBound.contains(Field.Name))
            Fail(Root.Where, FTable.ClassName + " has a field " + Field.Name +
                                 " but the description has no object of that name");

    // ReadChildren adds a component after its own children, and the form comes last. A panel
    // holding a button, followed by a label, gives button, panel, label, form. A container's
    // Loaded can therefore rely on its children's having run, as TForm's does when it sets the tab
    // order.
    FLoaded.push_back(&FForm);
    for (TComponent* Component : FLoaded) {
        Component->ComponentState.erase(csLoading);
        Component->Loaded();
    }
}

void TFormReader::ReadProperties(TComponent& Component, const TDfmObject& Object)
{
    for (const TDfmProperty& Property : Object.Properties) {
        // Needs no initial value: both handlers below leave by throwing, so the test after them is
        // reached only once ReadProperty has returned.
        bool Known;
        try {
            Known = Component.ReadProperty(Property.Name, Property.Value, *this);
        } catch (const EReadError&) {
            // Already carries its location. EReadError is itself an Exception, so without this
            // clause first the next one would catch it and report it a second time.
            throw;
        } catch (const Exception& E) {
            // A plain Exception knows nothing of the description; it is reported at the value that
            // caused it.
            Fail(Property.Value.Where, E.Message);
        }
        if (!Known)
            Fail(Property.Where, Object.ClassName + " has no property " + Property.Name);
    }
}

void TFormReader::ReadChildren(TComponent& Container, const TDfmObject& Object)
{
    for (const TDfmObject& Child : Object.Children) {
        const auto Class = ComponentClasses().find(Child.ClassName);
        if (Class == ComponentClasses().end())
            Fail(Child.Where,
                 "unknown class " + Child.ClassName + "; a form can hold " + Names(ComponentClasses()));
        if (FForm.FindComponent(Child.Name))
            Fail(Child.Where, "a second object named " + Child.Name + "; each name must be unique in the form");
        const auto Field = std::find_if(FTable.Fields.begin(), FTable.Fields.end(),
                                        [&](const TPublishedField& F) { return F.Name == Child.Name; });
        if (Field == FTable.Fields.end())
            Fail(Child.Where, FTable.ClassName + " has no field " + Child.Name +
                                  ": declare it in the class and in its published table");

        // The owner is the form at every depth, not the container, which is what lets the
        // FindComponent calls here search the form alone. The container becomes the parent further
        // down.
        TComponent* Component = Class->second(&FForm);
        Component->Name = Child.Name;
        Component->ComponentState.insert(csLoading);
        if (!Field->Assign(Component))
            Fail(Child.Where, "the field " + Child.Name + " of " + FTable.ClassName + " is not of class " +
                                  Child.ClassName);
        FBound.insert(Child.Name);
        try {
            Component->SetParentComponent(&Container);
        } catch (const Exception& E) {
            // A refusal by the container has no location either, so it is given the child's.
            Fail(Child.Where, E.Message);
        }
        ReadProperties(*Component, Child);
        ReadChildren(*Component, Child);
        FLoaded.push_back(Component);
    }
}

void TFormReader::Fail(TDfmLocation Where, const String& What) const
{
    // Never returns, and the callers count on it: they use an iterator straight after the check
    // that it was found.
    throw EReadError(FSource, Where, What);
}

std::int32_t TFormReader::Integer(const TDfmValue& Value) const
{
    if (Value.Kind != TDfmValue::TKind::Integer)
        Fail(Value.Where, "expected a whole number");
    return Value.Integer;
}

String TFormReader::Text(const TDfmValue& Value) const
{
    if (Value.Kind != TDfmValue::TKind::String)
        Fail(Value.Where, "expected a quoted string");
    return Value.Text;
}

const String& TFormReader::Identifier(const TDfmValue& Value, const char* Expected) const
{
    // Expected completes the message, as in "expected a colour". The result refers into Value and
    // is good only as long as Value is.
    if (Value.Kind != TDfmValue::TKind::Identifier)
        Fail(Value.Where, String("expected ") + Expected);
    return Value.Text;
}

bool TFormReader::Boolean(const TDfmValue& Value) const
{
    const String& Name = Identifier(Value, "True or False");
    if (Name != "True" && Name != "False")
        Fail(Value.Where, "expected True or False, not " + Name);
    return Name == "True";
}

TColor TFormReader::Color(const TDfmValue& Value) const
{
    if (Value.Kind == TDfmValue::TKind::Integer) {
        // Blue is the high byte: 16711680, $FF0000, is pure blue, and 255 is pure red.
        if (Value.Integer < 0 || Value.Integer > 0xFFFFFF)
            Fail(Value.Where, "a colour number is $BBGGRR, from 0 to 16777215");
        return static_cast<TColor>(Value.Integer);
    }
    const String& Name = Identifier(Value, "a colour");
    const auto Found = ColorNames.find(Name);
    if (Found == ColorNames.end())
        Fail(Value.Where, "unknown colour " + Name + "; known colours are " + Names(ColorNames));
    return Found->second;
}

TFontStyles TFormReader::FontStyles(const TDfmValue& Value) const
{
    if (Value.Kind != TDfmValue::TKind::Set)
        Fail(Value.Where, "expected a set of font styles, as in [fsBold]");
    TFontStyles Styles;
    // Items have no locations of their own, so an unknown style is reported at the set. An empty
    // set gives no styles.
    for (const String& Name : Value.Items) {
        const auto Found = FontStyleNames.find(Name);
        if (Found == FontStyleNames.end())
            Fail(Value.Where, "unknown font style " + Name + "; known styles are " + Names(FontStyleNames));
        Styles.insert(Found->second);
    }
    return Styles;
}

TFontCharset TFormReader::Charset(const TDfmValue& Value) const
{
    const String& Name = Identifier(Value, "a character set");
    const auto Found = CharsetNames.find(Name);
    if (Found == CharsetNames.end())
        Fail(Value.Where, "unknown character set " + Name + "; known ones are " + Names(CharsetNames));
    return Found->second;
}

TNotifyEvent TFormReader::Method(const TDfmValue& Value) const
{
    const String& Name = Identifier(Value, "the name of a handler");
    // Looked up at once, unlike an object reference, because the handlers are in the table before
    // the first property is read.
    const auto Found = std::find_if(FTable.Methods.begin(), FTable.Methods.end(),
                                    [&](const TPublishedMethod& M) { return M.Name == Name; });
    if (Found == FTable.Methods.end())
        Fail(Value.Where, FTable.ClassName + " has no handler " + Name +
                              ": declare it in the class and in its published table");
    return Found->Handler;
}

void TFormReader::Reference(const TDfmValue& Value, std::function<void(TComponent*)> Assign)
{
    // Called only for its check, so a value of the wrong kind fails now rather than after the
    // whole tree is built.
    Identifier(Value, "the name of an object in this form");
    // The value is copied, for its name and location are needed later in Read. Assign is never
    // given null, but must check the component's class itself, as TForm does for Menu.
    FFixups.push_back({Value, std::move(Assign)});
}
