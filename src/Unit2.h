// The window about the program's author.
#pragma once

#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>

// The label pointers start null and are offered by name through Published, so reading a
// description can fill them.
class TForm2 : public TForm {
public:
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;

    explicit TForm2(TComponent* Owner);
    TPublishedTable Published() override;
};

extern TForm2* Form2;
