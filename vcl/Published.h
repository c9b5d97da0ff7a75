// What the form reader may fill in or bind on a form: its fields and handlers, by name.
#pragma once

#include "Classes.h"

#include <functional>
#include <vector>

struct TPublishedField {
    String Name;
    // Stores the component in the field; false when it is not of the field's type.
    std::function<bool(TComponent*)> Assign;
};

struct TPublishedMethod {
    String Name;
    TNotifyEvent Handler;
};

struct TPublishedTable {
    String ClassName;
    std::vector<TPublishedField> Fields;
    std::vector<TPublishedMethod> Methods;
};

