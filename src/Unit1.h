// The main window: the guessing game and its settings panel.
#pragma once

#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/Menus.h>
#include <vcl/StdCtrls.h>

#include <cstdint>

class TForm1 : public TForm {
public:
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* Edit1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TButton* Button1 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* N2 = nullptr;
    TPanel* Panel1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TButton* Button2 = nullptr;

    void Button1Click(TObject* Sender);
    void N1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void N2Click(TObject* Sender);

    explicit TForm1(TComponent* Owner);
    TPublishedTable Published() override;
};

extern TForm1* Form1;

// The game's state, alive for the whole run.
extern std::int32_t Won;      // 1 while a won game's result is on show
extern std::int32_t Secret;   // the number to guess, 0 to 99
extern std::int32_t Attempts; // guesses converted since the program started
extern std::int32_t Guess;    // this press's guess
extern std::int32_t Started;  // set once a guess has been converted
