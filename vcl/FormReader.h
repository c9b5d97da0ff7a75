// Builds a form's controls from its description and binds them to the form's fields and methods.
#pragma once

#include "Classes.h"
#include "FormDescription.h"
#include "Graphics.h"

#include <functional>
#include <set>

// Reads into a form, or any component that publishes its class name, fields and handlers.
class TFormReader {
public:
    TFormReader(TComponent& Form, String Source);

    // Reads the description compiled into the program under the form class's upper-cased name.
    static void ReadResource(TComponent& Form);
    static void ReadText(TComponent& Form, std::string_view Text, const String& Source);

    // For ReadProperty: each converts a value or fails with its location.
    std::int32_t Integer(const TDfmValue& Value) const;
    String Text(const TDfmValue& Value) const;
    bool Boolean(const TDfmValue& Value) const;
    TColor Color(const TDfmValue& Value) const;
    TFontStyles FontStyles(const TDfmValue& Value) const;
    TFontCharset Charset(const TDfmValue& Value) const;
    TNotifyEvent Method(const TDfmValue& Value) const;
    // A component named by the value, looked up once the whole description is read.
    void Reference(const TDfmValue& Value, std::function<void(TComponent*)> Assign);

    [[noreturn]] void Fail(TDfmLocation Where, const String& What) const;

private:
    template <class TComponentClass>
    friend class TRegisteredClass;
    using TFactory = TComponent* (*)(TComponent* Owner);
    static void RegisterClass(const String& ClassName, TFactory Create);

    void Read(const TDfmObject& Root);
    void ReadProperties(TComponent& Component, const TDfmObject& Object);
    void ReadChildren(TComponent& Container, const TDfmObject& Object);
    const String& Identifier(const TDfmValue& Value, const char* Expected) const;

    struct TFixup {
        TDfmValue Value;
        std::function<void(TComponent*)> Assign;
    };

    TComponent& FForm;
    String FSource;
    TPublishedTable FTable;
    std::set<String> FBound;
    std::vector<TFixup> FFixups;
    std::vector<TComponent*> FLoaded;
};

// Lets descriptions name a class: each unit registers the classes it defines once, with a constant
// of this type apiece in its source (`const TRegisteredClass<TButton> ButtonClass("TButton");`),
// so that every program that uses the unit knows them before main begins.
template <class TComponentClass>
class TRegisteredClass {
public:
    explicit TRegisteredClass(const String& ClassName)
    {
        TFormReader::RegisterClass(ClassName,
                                   [](TComponent* Owner) -> TComponent* { return new TComponentClass(Owner); });
    }
};
