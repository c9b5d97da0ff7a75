// Builds a form's controls from its description and binds them to the form's fields and methods.
#pragma once

#include "Classes.h"
#include "FormDescription.h"
#include "Graphics.h"
#include "Published.h"

#include <functional>
#include <set>

class TForm;

class TFormReader {
public:
    TFormReader(TForm& Form, String Source);

    // Reads the description compiled into the program under the form class's upper-cased name.
    static void ReadResource(TForm& Form);
    static void ReadText(TForm& Form, std::string_view Text, const String& Source);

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
    void Read(const TDfmObject& Root);
    void ReadProperties(TComponent& Component, const TDfmObject& Object);
    void ReadChildren(TComponent& Container, const TDfmObject& Object);
    const String& Identifier(const TDfmValue& Value, const char* Expected) const;

    struct TFixup {
        TDfmValue Value;
        std::function<void(TComponent*)> Assign;
    };

    TForm& FForm;
    String FSource;
    TPublishedTable FTable;
    std::set<String> FBound;
    std::vector<TFixup> FFixups;
    std::vector<TComponent*> FLoaded;
};
