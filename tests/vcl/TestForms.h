// Small forms for testing the layer, described in tests/vcl/forms.
#pragma once

#include "support/Printing.h"

#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/Menus.h>
#include <vcl/StdCtrls.h>

#include <gtest/gtest.h>

#include <functional>

class TTestForm : public TForm {
public:
    TLabel* Title = nullptr;
    TLabel* Plain = nullptr;
    TEdit* Entry = nullptr;
    TButton* Go = nullptr;
    TPanel* Box = nullptr;
    TButton* Inner = nullptr;
    TCheckBox* Option = nullptr;
    TMainMenu* Menu1 = nullptr;
    TMenuItem* Command = nullptr;

    int GoClicks = 0;
    int InnerClicks = 0;
    int CommandClicks = 0;
    // What a press of Go or a choice of Command does besides being counted; tests make it throw.
    std::function<void()> OnGo;
    std::function<void()> OnCommand;

    void GoClick(TObject*)
    {
        ++GoClicks;
        if (OnGo)
            OnGo();
    }
    void InnerClick(TObject*) { ++InnerClicks; }
    void CommandClick(TObject*)
    {
        ++CommandClicks;
        if (OnCommand)
            OnCommand();
    }

    explicit TTestForm(TComponent* Owner) : TForm(Owner) {}

    TPublishedTable Published() override
    {
        return {"TTestForm",
                {Field("Title", Title), Field("Plain", Plain), Field("Entry", Entry), Field("Go", Go),
                 Field("Box", Box), Field("Inner", Inner), Field("Option", Option), Field("Menu1", Menu1),
                 Field("Command", Command)},
                {Method("GoClick", &TTestForm::GoClick), Method("InnerClick", &TTestForm::InnerClick),
                 Method("CommandClick", &TTestForm::CommandClick)}};
    }
};

class TDialogForm : public TForm {
public:
    TLabel* Note = nullptr;

    explicit TDialogForm(TComponent* Owner) : TForm(Owner) {}

    TPublishedTable Published() override { return {"TDialogForm", {Field("Note", Note)}, {}}; }
};

// A test form shown on the screen and a dialog form kept hidden, made anew for each test.
class WithTestForm : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TTestForm* Form = nullptr;
    TDialogForm* Dialog = nullptr;
};
