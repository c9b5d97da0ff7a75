/*
 * Plays the guessing game from the button handlers: a press reads the entry, compares it with the
 * secret number and writes the answer into the labels. The state lives in variables outside the
 * form, so it carries over from press to press. The remaining handlers show and hide the settings
 * controls and open the second form.
 */
#include "Unit1.h"

#include "Unit2.h"

TForm1* Form1 = nullptr;

// Set to 1 by a winning press; the next press sees it, blanks the result labels and clears it.
std::int32_t Won = 0;
std::int32_t Secret = 0;
std::int32_t Attempts = 0;
std::int32_t Guess = 0;
std::int32_t Started = 0;

TForm1::TForm1(TComponent* Owner) : TForm(Owner)
{
}

TPublishedTable TForm1::Published()
{
    return {"TForm1",
            {Field("Label1", Label1), Field("Label2", Label2), Field("Edit1", Edit1), Field("Label3", Label3),
             Field("Label4", Label4), Field("Button1", Button1), Field("Label5", Label5), Field("Label6", Label6),
             Field("MainMenu1", MainMenu1), Field("N1", N1), Field("N2", N2), Field("Panel1", Panel1),
             Field("CheckBox1", CheckBox1), Field("Button2", Button2)},
            {Method("Button1Click", &TForm1::Button1Click), Method("N1Click", &TForm1::N1Click),
             Method("Button2Click", &TForm1::Button2Click), Method("N2Click", &TForm1::N2Click)}};
}

static void DrawSecret()
{
    Randomize();
    Secret = Random(100);
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    if (Won == 1) {
        Label4->Caption = "  ";
        Label5->Caption = " ";
        Label6->Caption = " ";
    }
    Won = 0;
    Button1->Caption = "ОК";
    // Started is set only after a successful conversion. If the first entry is refused, the next
    // press therefore draws again.
    if (!Started)
        DrawSecret();

    // An entry that is not a number ends the press here; the application reports it.
    Guess = StrToInt(Edit1->Text);

    if (Guess < Secret)
        Label4->Caption = "Мое число больше, чем " + IntToStr(Guess);
    if (Guess > Secret)
        Label4->Caption = "Мое число меньше, чем " + IntToStr(Guess);
    // This test has to stay last: it replaces Secret, and a comparison after it would measure the
    // old guess against the new number.
    if (Guess == Secret) {
        Label4->Caption = "       Ты угадал!";
        Label5->Caption = "Использованных тобой попыток:";
        Label6->Caption = IntToStr(Attempts + 1);
        DrawSecret();
        Button1->Caption = "Сыграть еще!";
        Won = 1;
    }
    Attempts = Attempts + 1;
    Started = 1;
    // Reached only with a valid number, so a refused entry stays in place for correction.
    if (CheckBox1->Checked)
        Edit1->Text = "";
}

void TForm1::N1Click(TObject* /*Sender*/)
{
    Panel1->Visible = true;
    CheckBox1->Visible = true;
    Button2->Visible = true;
}

void TForm1::Button2Click(TObject* /*Sender*/)
{
    Panel1->Visible = false;
    CheckBox1->Visible = false;
    Button2->Visible = false;
}

void TForm1::N2Click(TObject* /*Sender*/)
{
    Form2->ShowModal();
}
