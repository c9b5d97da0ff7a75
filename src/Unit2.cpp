/*
 * Publishes the form's four labels by name under "TForm2", with an empty second list.
 */
#include "Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* Owner) : TForm(Owner)
{
}

TPublishedTable TForm2::Published()
{
    return {"TForm2",
            {Field("Label1", Label1), Field("Label2", Label2), Field("Label3", Label3), Field("Label4", Label4)},
            {}};
}
