// The form descriptions compiled into the program, read with the layer's own reader, so that a
// test compares the windows with what is described rather than with a copy of it.
#pragma once

#include <vcl/FormDescription.h>

#include <functional>
#include <optional>

// The description compiled in under ResourceName (TFORM1, ...), parsed.
TDfmObject CompiledDescription(const char* ResourceName);

// The object's own value of the property, if it gives one.
const TDfmValue* FindProperty(const TDfmObject& Object, const char* Name);
std::optional<int> IntegerProperty(const TDfmObject& Object, const char* Name);

// Visits every object nested in Object, each before its own children.
void ForEachDescribed(const TDfmObject& Object, const std::function<void(const TDfmObject&)>& Visit);
