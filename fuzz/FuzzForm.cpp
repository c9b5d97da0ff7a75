/*
 * Walks the description tree once, during construction, and fills the table that the form later
 * publishes. Nested objects become fields and the identifiers given to "On" properties become
 * handlers. One table serves the whole recursion, so a name repeated at any depth is entered once.
 */
#include "FuzzForm.h"

#include <algorithm>

TFuzzForm::TFuzzForm(TComponent* AOwner, const TDfmObject& Description) : TForm(AOwner)
{
    FTable.ClassName = Description.ClassName;
    Collect(Description);
}

void TFuzzForm::Collect(const TDfmObject& Object)
{
    for (const TDfmProperty& Property : Object.Properties) {
        // OnClick = Foo publishes Foo, but a string or number given to OnClick publishes nothing.
        const bool NamesHandler = Property.Name.starts_with("On") &&
                                  Property.Value.Kind == TDfmValue::TKind::Identifier;
        const bool Known = std::any_of(FTable.Methods.begin(), FTable.Methods.end(),
                                       [&](const TPublishedMethod& M) { return M.Name == Property.Value.Text; });
        if (NamesHandler && !Known)
            FTable.Methods.push_back(Method(Property.Value.Text.c_str(), &TFuzzForm::Handler));
    }
    for (const TDfmObject& Child : Object.Children) {
        const bool Known = std::any_of(FTable.Fields.begin(), FTable.Fields.end(),
                                       [&](const TPublishedField& F) { return F.Name == Child.Name; });
        // Any class fits: the reader's own class table decides what can be built.
        if (!Known)
            FTable.Fields.push_back({Child.Name, [](TComponent*) { return true; }});
        Collect(Child);
    }
}
