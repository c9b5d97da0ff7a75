/*
 * Creates both forms on the first call, waits until the main one is exposed, and returns that same
 * form afterwards.
 */
#include "GameWindow.h"

#include <Unit1.h>
#include <Unit2.h>

#include <QTest>

TForm1& ShownGame()
{
    if (!Form1) {
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Form1->Show();
        if (!QTest::qWaitForWindowExposed(Form1->Handle()))
            throw Exception("the main window was never shown");
    }
    return *Form1;
}
