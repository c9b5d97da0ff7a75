/*
 * Parses a form description out of the Qt resources and looks things up in the resulting tree of
 * objects, properties and children.
 */
#include "Description.h"

#include <QFile>

TDfmObject CompiledDescription(const char* ResourceName)
{
    QFile Resource(QStringLiteral(":/") + ResourceName);
    if (!Resource.open(QIODevice::ReadOnly))
        throw Exception(String("the description ") + ResourceName + " is not compiled in");
    const QByteArray Text = Resource.readAll();
    return ParseFormDescription(std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())),
                                ResourceName);
}

// The pointer leads into Object, so it is valid only while Object and its property list stay
// unchanged.
const TDfmValue* FindProperty(const TDfmObject& Object, const char* Name)
{
    for (const TDfmProperty& P : Object.Properties)
        if (P.Name == Name)
            return &P.Value;
    return nullptr;
}

std::optional<int> IntegerProperty(const TDfmObject& Object, const char* Name)
{
    const TDfmValue* Value = FindProperty(Object, Name);
    // A missing property and one of another kind both give nullopt, so a caller cannot tell them
    // apart here.
    if (!Value || Value->Kind != TDfmValue::TKind::Integer)
        return std::nullopt;
    return Value->Integer;
}

void ForEachDescribed(const TDfmObject& Object, const std::function<void(const TDfmObject&)>& Visit)
{
    for (const TDfmObject& Child : Object.Children) {
        Visit(Child);
        ForEachDescribed(Child, Visit);
    }
}
