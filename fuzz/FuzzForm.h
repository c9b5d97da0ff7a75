// A form that publishes whatever fields and handlers a parsed description names, so that fuzzed
// descriptions get past binding and exercise every property reader and control.
#pragma once

#include <vcl/Forms.h>

class TFuzzForm : public TForm {
public:
    TFuzzForm(TComponent* AOwner, const TDfmObject& Description);

    TPublishedTable Published() override { return FTable; }

private:
    void Handler(TObject*) {}
    void Collect(const TDfmObject& Object);

    TPublishedTable FTable;
};
